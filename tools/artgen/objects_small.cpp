#include "art.h"
#include "objects_small_kit.h"

namespace art {

// The one-cell objects, by group; every group draws in its own file.
QImage SmallObject(int index) {
    using namespace small;
    if ((index >= 0 && index <= 12) || (index >= 25 && index <= 27) || (index >= 29 && index <= 31)) return Tree(index);
    if ((index >= 13 && index <= 24) || index == 28 || index == 52 || index == 53 || index == 113) return Plant(index);
    if (index >= 32 && index <= 51) return Crystal(index);
    if (index >= 97 && index <= 112) return Building(index);
    return Blank(ObjectSize(index));
}

}  // namespace art
