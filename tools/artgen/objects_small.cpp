/*
 * Picks the drawing for each one-cell object by its index: the group drawers are tried in turn by
 * range, then single indices go to Furniture or Thing, and any index that no group claims,
 * negative ones included, gets Blank(ObjectSize(index)).
 */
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
    if (index >= 149 && index <= 154) return Person(index);
    switch (index) {
        case 114: case 115: case 121: case 123: case 124: case 125: case 126: case 127:
        case 134: case 135: case 155:
            return Furniture(index);
        case 89: case 90: case 128: case 130: case 131: case 136: case 137: case 139: case 156:
            return Thing(index);
        default:
            // Indices no group takes, such as 54..88 here, end up in this default.
            return Blank(ObjectSize(index));
    }
}

}  // namespace art
