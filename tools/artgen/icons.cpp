#include "art.h"
#include "icons_kit.h"

namespace art {

namespace {

using namespace icon_kit;

QImage Painted(int index) {
    if (index <= 3) return Flask(index);
    if (index <= 6) return Crest(index);
    if (index <= 11) return Crystal(index);
    if (index <= 14) return Key(index);
    if (index <= 18) return Skull(index);
    if (index <= 23) return Timber(index);
    if (index <= 30) return Heap(index);
    if (index <= 35) return Ore(index);
    if (index <= 41) return Shield(index);
    if (index <= 48) return Headgear(index);
    if (index <= 54) return BodyArmour(index);
    if (index <= 59) return Garment(index);
    if (index <= 67 || index == 72 || index == 73) return Jewel(index);
    if (index <= 75) return Relic(index);
    return Weapon(index);
}

// The first icon of the kind that `index` belongs to, when the kind shares one
// silhouette; -1 for icons with a shape of their own.
int KindLeader(int index) {
    struct Kind {
        int first, last;
    };
    static const Kind kinds[] = {{0, 3}, {4, 6}, {7, 11}, {12, 14}, {15, 17}, {20, 23}, {24, 28}, {31, 35},
                                 {36, 41}, {50, 53}, {60, 62}, {63, 67}};
    for (const Kind& k : kinds)
        if (index >= k.first && index <= k.last) return k.first;
    if (index == 44 || index == 45) return 42;  // the three helmets
    return -1;
}

}  // namespace

// Item icon `index`: one drawer per kind of item. Icons of one kind share a
// silhouette and differ by material: their figure is cut to the first one's,
// so that the details painted over antialiased edges cannot change the shape.
QImage Icon(int index) {
    if (index < 0 || index >= kIconCount) return Blank(IconSize(index));
    const int leader = KindLeader(index);
    if (leader < 0) return Painted(index);
    return OneSilhouette(Painted(index), Painted(leader));
}

}  // namespace art
