#include "art.h"

namespace art {

// Not drawn yet.
QImage SmallObject(int index) {
    return Blank(ObjectSize(index));
}

}  // namespace art
