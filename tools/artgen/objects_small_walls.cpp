// Stone walls and the wooden floor's frame. These pieces are put together
// into buildings on the map, so their shapes are fixed by where they meet:
//
//  * An upright wall piece (97, 98) is a north-south run of wall seen from
//    above: its top is columns 10..24 on every row, so pieces stack.
//  * A lying piece (99, 100, 36 × 35) is an east-west run: its top is rows
//    6..12 and its front face rows 13..33 on every column, so pieces join
//    side by side; the last row stays free.
//  * Corners: 101 top-left, 102 top-right, 103 bottom-left, 104 bottom-right
//    (as in a rectangle of wall); each has an upright arm (columns 10..24) and
//    a lying arm (rows 6..33) that meet the pieces above.
//  * Floor frame: 105 top, 106 right, 107 bottom, 108 left edge, then the
//    corners 109 top-left, 110 top-right, 111 bottom-right, 112 bottom-left.
//    Each is a beam seven pixels wide lying along the named sides of the
//    cell, on the floor of planks (terrain 19 or 20) it frames.
#include "art.h"
#include "objects_small_kit.h"

namespace art::small {

namespace {

constexpr int kWallLeft = 10, kWallRight = 24;    // upright run, columns
constexpr int kCapTop = 6, kCapBottom = 12;       // lying run, top surface
constexpr int kFaceBottom = 33;                   // lying run, front face
constexpr int kBeam = 7;                          // floor frame beam width

const Tones kStone = MakeTones(QColor(86, 84, 82), QColor(140, 136, 128), QColor(188, 184, 174));
const QColor kMortar(72, 70, 66);

// Where two pieces meet, the finishing pass darkens the picture's last row or
// column like any edge of a figure. The stonework is laid out so that those
// rows and columns are mortar joints anyway: the darkened edge then reads as
// the joint between two runs of wall instead of a seam.

// Stone blocks of an upright run seen from above, six rows a course; rows 0
// and 35 are joints.
QColor CapStone(int x, int y, bool rough) {
    const int course = (y + 1) / 6, row = (y + 1) % 6;
    const int col = (x + (course % 2) * 4) % 8;
    if (row == 0 || col == 7) return kMortar;
    if (row == 1 || col == 0) return kStone.light;
    if (rough && Hash((x + (course % 2) * 4) / 8, course, 98) < 0.45) return QColor(104, 126, 76);  // moss
    return Hash(x, y, 97) < 0.12 ? kStone.dark : kStone.base;
}

// A lying run: its top in two courses of long slabs, its front face in the
// shade below. Columns 0 and 35 are joints.
QColor LyingStone(int x, int y) {
    if (x == 0 || x == 35) return kMortar;
    if (y == kCapTop) return kStone.light;
    if (y <= kCapBottom) {
        const int course = y <= 9 ? 0 : 1;
        if (y == 9 || (x + course * 5) % 9 == 8) return kMortar;
        return (x + course * 5) % 9 == 0 || y == 10 ? kStone.light : kStone.base;
    }
    const int yy = y - kCapBottom - 1;
    const int course = yy / 5, row = yy % 5;
    const int col = (x + (course % 2) * 5) % 9;
    if (row == 4 || col == 8) return kMortar.darker(120);
    if (row == 0) return kStone.base;
    return Hash(x, y, 99) < 0.15 ? kStone.dark.darker(115) : kStone.dark;
}

void UprightArm(Pix& p, int top, int bottom, bool rough) {
    for (int y = top; y <= bottom; ++y)
        for (int x = kWallLeft; x <= kWallRight; ++x) {
            QColor c = CapStone(x, y, rough);
            if (x == kWallLeft) c = kStone.light;
            if (x == kWallRight) c = kStone.dark;
            p.Set(x, y, c);
        }
}

void LyingArm(Pix& p, int left, int right, bool window) {
    for (int x = left; x <= right; ++x)
        for (int y = kCapTop; y <= kFaceBottom; ++y) p.Set(x, y, LyingStone(x, y));
    if (window) {  // a small arched window, dark inside, with a lit sill
        const QColor dark(30, 28, 34);
        p.Rect(14, 18, 8, 10, dark);
        p.Rect(15, 17, 6, 1, dark);
        p.Rect(13, 28, 10, 1, kStone.light);
        p.Rect(17, 18, 2, 10, QColor(70, 60, 50));  // the mullion
    }
}

void Beam(Pix& p, int x0, int y0, int x1, int y1, bool along) {
    // A plank beam with its grain along its length and nail heads at the ends.
    const Tones wood = MakeTones(QColor(108, 70, 36), QColor(156, 108, 60), QColor(202, 156, 100));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int across = along ? y - y0 : x - x0;
            const int length = along ? x : y;
            QColor c = wood.base;
            if (across == 0) c = wood.light;
            else if (across == kBeam - 1) c = wood.dark;
            else if (across == 3 && Hash(length / 5, across, 105) < 0.7) c = wood.dark;  // grain
            if (across == 2 && length % 17 == 8) c = QColor(60, 56, 54);                 // nail
            p.Set(x, y, c);
        }
}

QImage Wall(int index) {
    Pix p(ObjectSize(index));
    const int far = kCellW - 1, low = kCellH - 1;
    switch (index) {
        case 97: UprightArm(p, 0, low, false); break;
        case 98: UprightArm(p, 0, low, true); break;
        case 99: LyingArm(p, 0, p.W() - 1, false); break;
        case 100: LyingArm(p, 0, p.W() - 1, true); break;
        case 101: LyingArm(p, kWallLeft, far, false); UprightArm(p, kCapTop, low, false); break;
        case 102: LyingArm(p, 0, kWallRight, false); UprightArm(p, kCapTop, low, false); break;
        case 103: UprightArm(p, 0, kCapTop - 1, false); LyingArm(p, kWallLeft, far, false); break;
        default: UprightArm(p, 0, kCapTop - 1, false); LyingArm(p, 0, kWallRight, false); break;  // 104
    }
    return p.Take();
}

QImage FloorEdge(int index) {
    Pix p({kCellW, kCellH});
    const int far = kCellW - 1, low = kCellH - 1;
    const bool top = index == 105 || index == 109 || index == 110;
    const bool right = index == 106 || index == 110 || index == 111;
    const bool bottom = index == 107 || index == 111 || index == 112;
    const bool left = index == 108 || index == 109 || index == 112;
    // Upright beams first: the lying ones are nailed over them at the corners.
    if (left) Beam(p, 0, 0, kBeam - 1, low, false);
    if (right) Beam(p, far - kBeam + 1, 0, far, low, false);
    if (top) Beam(p, 0, 0, far, kBeam - 1, true);
    if (bottom) Beam(p, 0, low - kBeam + 1, far, low, true);
    return p.Take();
}

}  // namespace

QImage Building(int index) { return index <= 104 ? Wall(index) : FloorEdge(index); }

}  // namespace art::small
