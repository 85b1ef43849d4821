// Great buildings: temples, halls, towers, fortresses, castles, palaces.
#include <algorithm>
#include <cmath>

#include "objects_large_kit.h"
#include "objects_large_parts.h"

namespace art::large {

namespace {

using namespace pal;

const Tones kMarble = MakeTones(QColor(170, 168, 160), QColor(218, 215, 205), QColor(242, 240, 232), QColor(255, 255, 250));

// A fluted column with a capital and a base.
void Column(QPainter& p, int x, int top, int bottom, int width, const Tones& t) {
    Slab(p, QRect(x - 1, top, width + 2, 3), t);
    Cylinder(p, QRect(x, top + 3, width, bottom - top - 5), t);
    for (int fx = x + 2; fx < x + width - 1; fx += 3) VLine(p, fx, top + 4, bottom - 4, t.dark);
    Slab(p, QRect(x - 1, bottom - 2, width + 2, 3), t);
}

void Steps(QPainter& p, int x, int y, int w, int count, const Tones& t) {
    for (int i = 0; i < count; ++i) {
        Box(p, x - i * 2, y + i * 3, w + i * 4, 3, t.base);
        HLine(p, x - i * 2, x + w + i * 2 - 1, y + i * 3, t.light);
        HLine(p, x - i * 2, x + w + i * 2 - 1, y + i * 3 + 2, t.dark);
    }
}

void Pediment(QPainter& p, int left, int right, int top, int bottom, const Tones& t, const Tones& roof) {
    const int cx = (left + right) / 2;
    TileRoof(p, QPolygon({QPoint(cx, top), QPoint(right, bottom), QPoint(left, bottom)}), roof, 3, 4);
    const QPolygon tympanum({QPoint(cx, top + 4), QPoint(right - 8, bottom - 1), QPoint(left + 8, bottom - 1)});
    Poly(p, tympanum, t.base);
    Line(p, cx, top + 4, left + 8, bottom - 1, t.light);
    Line(p, cx, top + 4, right - 8, bottom - 1, t.dark);
}

void TempleSteps(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones block = MakeTones(QColor(160, 115, 30), QColor(205, 155, 45), QColor(235, 195, 80), QColor(255, 240, 170));
    const int tierH[4] = {30, 27, 24, 21};
    int bottom = h - 1;
    for (int i = 0; i < 4; ++i) {
        const int inset = i * 15;
        const QRect face(inset, bottom - tierH[i] + 1, w - 2 * inset, tierH[i]);
        Stones(p, face, block, block.dark.darker(130), 56 + i, 6);
        // A band of gold relief along every tier, and its lit top edge.
        Box(p, face.x(), face.y(), face.width(), 4, kGold.light);
        HLine(p, face.left(), face.right(), face.y(), kGold.hi);
        for (int x = face.left() + 2; x < face.right() - 1; x += 4) Box(p, x, face.y() + 1, 2, 2, kGold.dark);
        bottom -= tierH[i];
    }
    // The sanctuary on top.
    const QRect shrine(w / 2 - 22, bottom - 24, 44, 25);
    Stones(p, shrine, block, block.dark.darker(130), 60, 5);
    DarkOpening(p, QRect(w / 2 - 6, bottom - 17, 12, 18), true, QColor(50, 25, 10));
    Ball(p, QRectF(w / 2 - 3, bottom - 12, 6, 6), kGold, true);
    TileRoof(p, QPolygon({QPoint(w / 2 - 26, bottom - 24), QPoint(w / 2 + 25, bottom - 24), QPoint(w / 2 + 14, bottom - 36),
                          QPoint(w / 2 - 15, bottom - 36)}),
             kGold, 3, 4);
    Ball(p, QRectF(w / 2 - 4, bottom - 44, 8, 9), kGold, true);
    // A stair runs straight up the middle.
    for (int y = bottom + 1; y < h; y += 3) {
        const int half = 8 + (y - bottom) / 12;
        Box(p, w / 2 - half, y, 2 * half, 3, block.light);
        HLine(p, w / 2 - half, w / 2 + half - 1, y + 2, block.dark);
        Px(p, w / 2 - half, y, kGold.hi);
    }
    VLine(p, w / 2 - 9, bottom + 1, h - 1, kGold.dark);
    VLine(p, w / 2 + 8, bottom + 1, h - 1, kGold.dark);
}

void ColumnedHall(QPainter& p, QSize s, const Tones& stone, const Tones& roof, int columns, bool wings) {
    const int w = s.width(), h = s.height();
    const int entTop = 22, colTop = 28, colBottom = h - 10;
    // Dark inner wall behind the colonnade, with a door.
    Box(p, 6, colTop, w - 12, colBottom - colTop, stone.dark);
    Door(p, QRect(w / 2 - 8, colBottom - 22, 16, 22), kDarkWood, true);
    if (wings) {
        Stones(p, QRect(2, colTop - 6, 24, colBottom - colTop + 6), stone, stone.dark, 96, 5);
        Stones(p, QRect(w - 26, colTop - 6, 24, colBottom - colTop + 6), stone, stone.dark, 97, 5);
        for (int side = 0; side < 2; ++side) {
            const int x = side ? w - 20 : 8;
            Window(p, QRect(x, colTop + 2, 12, 12), QColor(110, 90, 60), kGlass);
            Window(p, QRect(x, colTop + 20, 12, 12), QColor(110, 90, 60), kGlass);
        }
        // Balustrade on the flat roof.
        Box(p, 2, colTop - 10, w - 4, 4, stone.light);
        for (int x = 4; x < w - 4; x += 4) Box(p, x, colTop - 12, 2, 3, stone.base);
        HLine(p, 2, w - 3, colTop - 13, stone.light);
        Pediment(p, 26, w - 27, 0, entTop + 1, stone, roof);
    } else {
        Pediment(p, 0, w - 1, 0, entTop + 1, stone, roof);
    }
    // Entablature with a frieze of small blocks.
    const int l = wings ? 26 : 0, r = wings ? w - 27 : w - 1;
    Box(p, l, entTop, r - l + 1, colTop - entTop, stone.base);
    HLine(p, l, r, entTop, stone.light);
    HLine(p, l, r, colTop - 1, stone.dark);
    for (int x = l + 2; x < r; x += 5) Box(p, x, entTop + 2, 2, 2, stone.dark);
    const int span = r - l - 10;
    for (int c = 0; c < columns; ++c) {
        const int x = l + 4 + span * c / (columns - 1) - 2;
        Column(p, x, colTop, colBottom, 6, stone);
    }
    Steps(p, l + 4, colBottom + 1, r - l - 8, 3, stone);
}

void ClockTower(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    Bricks(p, QRect(3, 34, w - 6, h - 34), kRedBrick, kMortar, 5, 3);
    // Corner quoins of pale stone.
    for (int y = 34; y < h; y += 6) {
        Box(p, 3, y, 3, 3, kSandStone.light);
        Box(p, w - 6, y + 3, 3, 3, kSandStone.base);
    }
    // The clock storey, a little wider.
    Slab(p, QRect(1, 24, w - 2, 24), kSandStone);
    Ball(p, QRectF(w / 2 - 10, 26, 20, 20), MakeTones(QColor(60, 50, 30)), false);
    Ball(p, QRectF(w / 2 - 9, 27, 18, 18), MakeTones(QColor(215, 210, 190), QColor(245, 240, 225), QColor(255, 255, 248),
                                                    QColor(255, 255, 255)), false);
    for (int k = 0; k < 12; ++k) {
        const double a = k * 3.14159265 / 6;
        Px(p, static_cast<int>(w / 2.0 + 7.2 * std::sin(a)), static_cast<int>(36 - 7.2 * std::cos(a)), QColor(50, 40, 30));
    }
    Line(p, w / 2, 36, w / 2, 30, QColor(20, 20, 20));
    Line(p, w / 2, 36, w / 2 + 4, 38, QColor(20, 20, 20));
    // Pointed roof with a weathervane.
    Spire(p, w / 2, 25, w / 2, 22, kSlate);
    VLine(p, w / 2, 0, 4, kGold.dark);
    HLine(p, w / 2 - 2, w / 2 + 2, 1, kGold.base);
    // Narrow windows up the shaft and a door at the foot.
    for (int y = 56; y < h - 30; y += 18) ArchWindow(p, QRect(w / 2 - 3, y, 6, 10), kSandStone.dark, kGlass);
    Door(p, QRect(w / 2 - 6, h - 20, 12, 20), kDarkWood, true);
}

// A flat concrete dome sunk into a grassy earth bank: the bank, the firing
// slits and the sandbagged door say that it is dug in, not flying.
void SaucerBunker(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones concrete = MakeTones(QColor(96, 98, 92), QColor(146, 148, 138), QColor(190, 192, 180), QColor(224, 226, 214));
    const Tones earth = MakeTones(QColor(92, 66, 40), QColor(132, 98, 62), QColor(170, 134, 90), QColor(200, 168, 120));
    const Tones turf = MakeTones(QColor(44, 100, 40), QColor(72, 140, 56), QColor(118, 180, 84), QColor(160, 210, 120));
    const Tones sand = MakeTones(QColor(150, 124, 80), QColor(192, 164, 112), QColor(222, 200, 150), QColor(240, 226, 190));
    // The saucer-shaped roof: a wide, low dome, its lower half in the bank.
    Ball(p, QRectF(8, 10, w - 16, 44), concrete, false);
    // Weathering: the joints of the poured rings.
    for (int y : {20, 27}) {
        const double half = (w - 16) / 2.0 * std::sqrt(std::max(0.0, 1 - std::pow((y - 32) / 22.0, 2)));
        HLine(p, static_cast<int>(w / 2 - half) + 3, static_cast<int>(w / 2 + half) - 4, y, concrete.dark);
    }
    // Firing slits all round, dark with a lit sill.
    for (int x : {22, 40, 58, 76}) {
        const int y = 30 - (x == 40 || x == 58 ? 1 : 0);
        Box(p, x, y, 9, 3, QColor(18, 18, 16));
        HLine(p, x, x + 8, y + 3, concrete.light);
    }
    // A periscope and an air pipe stand on the top.
    Cylinder(p, QRect(w / 2 - 2, 2, 4, 10), pal::kIron);
    Box(p, w / 2 - 3, 2, 7, 3, pal::kIron.dark);
    Px(p, w / 2 + 2, 3, QColor(170, 220, 240));
    Cylinder(p, QRect(w / 2 + 18, 8, 3, 6), pal::kIron);
    // The earth bank heaped round the dome, grass along its crest.
    for (int y = 36; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A flat-topped bank: its crest runs level under most of the dome.
            const double nx = (x + 0.5 - w / 2.0) / (w / 2.0), ny = (y + 0.5 - (h + 2)) / (h + 2 - 36.0);
            const double r = nx * nx * nx * nx + ny * ny;
            if (r > 1.0) continue;
            const double rim = 1.0 - r;
            const bool grass = rim < 0.16 + 0.05 * ((Hash(x, 0, 60) % 5) / 4.0);
            const Tones& t = grass ? turf : earth;
            const double lit = -nx * 0.5 + (grass ? 0.3 : 0.0) + ((Hash(x / 2, y / 2, 61) % 100) / 100.0 - 0.5) * 0.4;
            Px(p, x, y, lit > 0.35 ? t.light : lit < -0.3 ? t.dark : t.base);
        }
    // The door: a concrete portal cut into the bank, a riveted steel door.
    Box(p, w / 2 - 12, h - 30, 24, 30, concrete.dark);
    Box(p, w / 2 - 11, h - 29, 22, 4, concrete.light);
    Box(p, w / 2 - 8, h - 25, 16, 20, pal::kIron.base);
    Box(p, w / 2 - 8, h - 25, 1, 20, pal::kIron.light);
    Rivets(p, QRect(w / 2 - 7, h - 24, 14, 18), pal::kIron, 4);
    HLine(p, w / 2 - 8, w / 2 + 7, h - 15, pal::kIron.dark);
    Steps(p, w / 2 - 10, h - 5, 20, 2, concrete);
    // Sandbags stacked on both sides of the door.
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 3 - row; ++k) {
                const int bx = side ? w / 2 + 13 + k * 7 + row * 3 : w / 2 - 20 - k * 7 - row * 3;
                Ball(p, QRectF(bx, h - 8 - row * 5, 8, 6), sand, false);
            }
}

void HornedShrine(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones red = MakeTones(QColor(90, 20, 25), QColor(135, 35, 35), QColor(175, 65, 55), QColor(220, 120, 100));
    Steps(p, 12, h - 9, w - 24, 3, kGreyStone);
    Stones(p, QRect(14, 30, w - 28, h - 39), red, red.dark.darker(140), 61, 5);
    // Roof slab, and two great horns curving up from its ends.
    for (int side = 0; side < 2; ++side) {
        // A bull's horn: out from the roof's end, then up and curling in.
        auto at = [&](double t) {
            const double u = 1 - t;
            const double x = u * u * u * 14 + 3 * u * u * t * -3 + 3 * u * t * t * -2 + t * t * t * 9;
            const double y = u * u * u * 27 + 3 * u * u * t * 22 + 3 * u * t * t * 6 + t * t * t * 0;
            return QPointF(side ? w - 1 - x : x, y);
        };
        const int steps = 14;
        for (int k = 0; k < steps; ++k) {
            const QPointF a = at(k / double(steps)), b = at((k + 1) / double(steps));
            const double t0 = 8.0 * (1 - k / double(steps)) + 1, t1 = 8.0 * (1 - (k + 1) / double(steps)) + 1;
            Limb(p, a.x(), a.y(), b.x(), b.y(), t0, t1, kBone);
        }
        for (int k = 1; k < 6; ++k) {
            // Growth rings across the horn.
            const QPointF c = at(k / 8.0);
            const int half = static_cast<int>((8.0 * (1 - k / 8.0) + 1) / 2);
            HLine(p, static_cast<int>(std::lround(c.x())) - half + 1, static_cast<int>(std::lround(c.x())) + half - 1,
                  static_cast<int>(std::lround(c.y())), kBone.dark);
        }
    }
    Slab(p, QRect(6, 24, w - 12, 7), kDarkStone);
    // Doorway with a burning offering, a skull over it.
    DarkOpening(p, QRect(w / 2 - 8, 42, 16, h - 51), true, QColor(25, 10, 10));
    Ball(p, QRectF(w / 2 - 3, h - 20, 6, 9), MakeTones(QColor(220, 90, 20), QColor(250, 160, 40), QColor(255, 220, 110),
                                                       QColor(255, 250, 210)), true);
    Box(p, w / 2 - 5, h - 12, 10, 3, kDarkStone.light);
    Ball(p, QRectF(w / 2 - 4, 32, 8, 8), kBone, false);
    Px(p, w / 2 - 2, 35, QColor(20, 10, 10));
    Px(p, w / 2 + 1, 35, QColor(20, 10, 10));
    Px(p, w / 2, 37, QColor(20, 10, 10));
    // Braziers on both sides.
    for (int side = 0; side < 2; ++side) {
        const int x = side ? w - 12 : 4;
        Box(p, x + 2, h - 22, 4, 13, kIron.dark);
        Box(p, x, h - 24, 8, 3, kIron.base);
        Ball(p, QRectF(x + 1, h - 30, 6, 7), MakeTones(QColor(220, 90, 20), QColor(250, 160, 40), QColor(255, 220, 110),
                                                        QColor(255, 250, 210)), true);
    }
}

void Gatehouse(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    Stones(p, QRect(16, 20, w - 32, h - 20), kGreyStone, kGreyStone.dark, 62, 5);
    Crenels(p, 17, 20, w - 34, kGreyStone, 4, 4);
    for (int side = 0; side < 2; ++side) {
        const int x = side ? w - 20 : 0;
        Stones(p, QRect(x, 8, 20, h - 8), kGreyStone, kGreyStone.dark, 63 + side, 5);
        Box(p, x, 8, 20, 2, kGreyStone.light);
        Crenels(p, x, 8, 20, kGreyStone, 4, 5);
        Box(p, x + 9, 22, 2, 8, QColor(25, 25, 30));  // arrow slits
        Box(p, x + 9, 44, 2, 8, QColor(25, 25, 30));
        VLine(p, side ? x : x + 19, 8, h - 1, kGreyStone.dark);
    }
    // Arched gate with the portcullis half raised.
    const QRect gate(w / 2 - 11, 34, 22, h - 34);
    DarkOpening(p, gate.adjusted(-2, -2, 2, 0), true, kGreyStone.dark.darker(120));
    DarkOpening(p, gate, true, QColor(30, 25, 25));
    for (int x = gate.left() + 2; x < gate.right(); x += 4) VLine(p, x, gate.top() + 3, gate.top() + 24, kIron.light);
    for (int y = gate.top() + 8; y < gate.top() + 25; y += 4) HLine(p, gate.left() + 1, gate.right() - 1, y, kIron.base);
    for (int x = gate.left() + 2; x < gate.right(); x += 4) Px(p, x, gate.top() + 25, kIron.hi);
    Flag(p, 9, 4, kIron.dark, QColor(200, 40, 40));
}

void DomedHall(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    Cylinder(p, QRect(4, 30, w - 8, h - 30), kMarble);
    for (int x = 10; x < w - 8; x += 14) {
        Box(p, x, 32, 3, h - 34, kMarble.light);  // pilasters
        VLine(p, x + 3, 32, h - 3, kMarble.dark);
    }
    for (int x = 16; x < w - 14; x += 14)
        if (std::abs(x + 3 - w / 2) > 8) ArchWindow(p, QRect(x, 40, 6, 14), kMarble.dark, kGlass);
    HLine(p, 4, w - 5, 30, kMarble.light);
    Box(p, 2, 28, w - 4, 3, kMarble.base);
    HLine(p, 2, w - 3, 30, kMarble.dark);
    Dome(p, QRect(8, 4, w - 16, 25), kCopper, true);
    for (int k = 1; k < 6; ++k) {
        // Ribs of the dome.
        const double t = k / 6.0;
        const int xb = 8 + static_cast<int>((w - 16) * t);
        for (int y = 6; y < 28; ++y) {
            const double ny = (28.0 - y) / 24.0;
            const double spread = std::sqrt(std::max(0.0, 1 - ny * ny));
            Px(p, static_cast<int>(w / 2.0 + (xb - w / 2.0) * spread), y, kCopper.dark);
        }
    }
    Slab(p, QRect(w / 2 - 4, 0, 8, 6), kMarble);
    Door(p, QRect(w / 2 - 7, h - 22, 14, 22), kDarkWood, true);
    Steps(p, w / 2 - 10, h - 3, 20, 1, kMarble);
}

void HighRise(QPainter& p, QSize s, bool second) {
    const int w = s.width(), h = s.height();
    const Tones brick = second ? kYellowBrick : kRedBrick;
    Bricks(p, QRect(2, 10, w - 4, h - 10), brick, second ? QColor(150, 140, 125) : kMortar, 6, 3);
    // Parapet, roof water tank or aerial.
    Slab(p, QRect(0, 8, w, 4), kGreyStone);
    if (second) {
        VLine(p, w / 2, 0, 8, kIron.dark);
        HLine(p, w / 2 - 4, w / 2 + 4, 2, kIron.dark);
        HLine(p, w / 2 - 3, w / 2 + 3, 4, kIron.dark);
        Box(p, 10, 2, 14, 6, kGreyStone.base);  // lift housing
        HLine(p, 10, 23, 2, kGreyStone.light);
    } else {
        Cylinder(p, QRect(w - 28, 0, 16, 8), kWood);
        for (int x = w - 26; x < w - 12; x += 5) VLine(p, x, 8, 9, kWood.dark);
        HLine(p, w - 28, w - 13, 3, kIron.dark);
    }
    // Storeys of windows; the second building has balconies.
    const int floorH = 12;
    int f = 0;
    for (int y = 16; y < h - 26; y += floorH, ++f) {
        for (int i = 0; i < 5; ++i) {
            const int x = 7 + i * 19;
            const bool lit = Hash(i, f, second ? 67 : 66) % 4 == 0;
            Window(p, QRect(x, y, 11, 8), second ? QColor(90, 80, 70) : kSandStone.light, lit ? kLitGlass : kGlass, lit);
            if (second && i % 2 == 1) {
                Box(p, x - 2, y + 8, 15, 2, kGreyStone.light);
                for (int bx = x - 2; bx < x + 13; bx += 2) Px(p, bx, y + 7, kIron.dark);
            }
        }
    }
    // Ground floor: shop windows, the entrance under an awning.
    Box(p, 2, h - 24, w - 4, 24, second ? kGreyStone.base : kSandStone.base);
    HLine(p, 2, w - 3, h - 24, second ? kGreyStone.light : kSandStone.light);
    Window(p, QRect(6, h - 18, 22, 14), kIron.dark, kGlass);
    Window(p, QRect(w - 28, h - 18, 22, 14), kIron.dark, kGlass);
    Door(p, QRect(w / 2 - 8, h - 19, 16, 19), kIron, false);
    const Tones awning = second ? MakeTones(QColor(40, 110, 60)) : MakeTones(QColor(40, 80, 160));
    for (int x = w / 2 - 14; x < w / 2 + 14; ++x) VLine(p, x, h - 26, h - 22, ((x / 3) % 2) ? awning.base : QColor(240, 240, 235));
    HLine(p, w / 2 - 14, w / 2 + 13, h - 21, awning.dark);
}

// Walls with towers, shared by the fortresses and castles.
struct CastleLook {
    Tones wall, roof;
    bool bricks;
    QColor windowGlow;
};

void CastleWall(QPainter& p, const QRect& r, const CastleLook& look, int seed) {
    if (look.bricks) Bricks(p, r, look.wall, look.wall.dark.darker(150), 6, 3);
    else Stones(p, r, look.wall, look.wall.dark.darker(130), seed, 5);
}

void RoundTower(QPainter& p, const QRect& r, const CastleLook& look, int roofH, int seed, bool flag) {
    CastleWall(p, r, look, seed);
    // Shade the tower as a cylinder over its masonry.
    for (int x = r.left(); x <= r.right(); ++x) {
        const QColor tone = CylinderTone(x, r.left(), r.width(), look.wall);
        if (tone == look.wall.dark)
            for (int y = r.top(); y <= r.bottom(); y += 2) Px(p, x, y + (x % 2), look.wall.dark);
    }
    VLine(p, r.right(), r.top(), r.bottom(), look.wall.dark.darker(130));
    if (roofH > 0) {
        Spire(p, r.center().x(), r.top() + 2, r.width() / 2 + 2, roofH, look.roof);
        HLine(p, r.left() - 2, r.right() + 2, r.top() + 1, look.roof.dark);
        if (flag) Flag(p, r.center().x(), r.top() - roofH + 2, kIron.dark, look.windowGlow == kLitGlass ? QColor(40, 90, 200) : QColor(200, 40, 40));
    } else {
        Crenels(p, r.left(), r.top(), r.width(), look.wall, 3, 4);
    }
    for (int y = r.top() + 10; y < r.bottom() - 14; y += 18) {
        ArchWindow(p, QRect(r.center().x() - 2, y, 4, 8), look.wall.dark.darker(150), look.windowGlow);
    }
}

void Castle(QPainter& p, QSize s, const CastleLook& look, int seed, bool keep) {
    const int w = s.width(), h = s.height();
    const int towerW = w / 5;
    const int wallTop = h * 45 / 100;
    if (keep) {
        // Keep behind the curtain wall, with its own towers.
        const QRect k(w * 3 / 10, h / 5, w * 2 / 5, wallTop - h / 5 + 4);
        CastleWall(p, k, look, seed + 1);
        Crenels(p, k.left(), k.top(), k.width(), look.wall, 4, 4);
        for (int i = 0; i < 3; ++i) Window(p, QRect(k.left() + 8 + i * (k.width() - 20) / 2, k.top() + 12, 6, 10),
                                           look.wall.dark.darker(150), look.windowGlow, true);
        RoundTower(p, QRect(k.center().x() - 8, k.top() - 20, 16, 24), look, 18, seed + 2, true);
    }
    CastleWall(p, QRect(towerW - 2, wallTop, w - 2 * towerW + 4, h - wallTop), look, seed + 3);
    Crenels(p, towerW, wallTop, w - 2 * towerW, look.wall, 5, 5);
    HLine(p, towerW - 2, w - towerW + 1, wallTop + 1, look.wall.light);
    const int towerTop = std::max(h / 4, towerW + 8);
    RoundTower(p, QRect(0, towerTop, towerW, h - towerTop), look, towerW, seed + 4, !keep);
    RoundTower(p, QRect(w - towerW, towerTop, towerW, h - towerTop), look, towerW, seed + 5, true);
    // Gatehouse arch in the middle with a raised portcullis and a drawbridge.
    const int gw = w / 6;
    const QRect gate(w / 2 - gw / 2, h - gw * 2, gw, gw * 2);
    DarkOpening(p, gate.adjusted(-3, -3, 3, 0), true, look.wall.dark);
    DarkOpening(p, gate, true, QColor(25, 20, 20));
    for (int x = gate.left() + 2; x < gate.right(); x += 4) VLine(p, x, gate.top() + 2, gate.top() + gw / 2 + 4, kIron.light);
    HLine(p, gate.left() + 1, gate.right() - 1, gate.top() + gw / 2 + 1, kIron.base);
    Planks(p, QRect(gate.left(), h - 8, gate.width(), 8), kWood, false, 2);
    for (int x = towerW + 8; x < w - towerW - 8; x += 14)
        if (x + 3 < gate.left() - 4 || x > gate.right() + 4) Box(p, x, wallTop + 12, 3, 9, QColor(25, 20, 20));
}

void SpikedFortress(QPainter& p, QSize s, bool domed) {
    const int w = s.width(), h = s.height();
    const CastleLook look{kDarkStone, domed ? MakeTones(QColor(45, 25, 70), QColor(75, 45, 110), QColor(110, 75, 150),
                                                        QColor(170, 140, 210))
                                            : kDarkStone,
                          false, domed ? QColor(90, 230, 120) : QColor(240, 60, 30)};
    const QColor glow = look.windowGlow;
    if (domed) {
        Cylinder(p, QRect(22, 36, w - 44, 20), kDarkStone);
        Dome(p, QRect(20, 4, w - 40, 34), look.roof, true);
        for (int y = 10; y < 36; y += 6) HLine(p, 30 + (36 - y) / 2, w - 31 - (36 - y) / 2, y, look.roof.dark);
        VLine(p, w / 2, 0, 5, kIron.light);
        for (int i = 0; i < 5; ++i) Px(p, 30 + i * 11, 44, glow);
    } else {
        // A tall keep with a crown of spikes.
        Stones(p, QRect(34, 12, w - 68, 50), kDarkStone, kDarkStone.dark.darker(130), 68, 5);
        for (int x = 34; x < w - 34; x += 6) Spire(p, x + 3, 13, 3, 12, kIron);
        Window(p, QRect(w / 2 - 4, 22, 8, 12), kDarkStone.dark, glow, true);
    }
    CastleWall(p, QRect(14, 48, w - 28, h - 48), look, 70);
    for (int x = 14; x < w - 14; x += 7) Spire(p, x + 3, 49, 3, 8, kIron);
    for (int side = 0; side < 2; ++side) {
        const QRect t(side ? w - 26 : 0, 28, 26, h - 28);
        CastleWall(p, t, look, 71 + side);
        VLine(p, side ? t.left() : t.right(), t.top(), t.bottom(), kDarkStone.dark.darker(140));
        if (domed) {
            Dome(p, QRect(t.x() + 1, t.y() - 12, t.width() - 2, 13), look.roof, true);
            VLine(p, t.center().x(), t.y() - 18, t.y() - 12, kIron.light);
        } else {
            for (int x = t.left(); x < t.right(); x += 6) Spire(p, x + 3, t.top() + 1, 3, 14, kIron);
        }
        Window(p, QRect(t.center().x() - 3, t.top() + 14, 6, 10), kDarkStone.dark, glow, true);
        Window(p, QRect(t.center().x() - 3, t.top() + 40, 6, 10), kDarkStone.dark, glow, true);
    }
    // A gate like a maw with iron teeth.
    const QRect gate(w / 2 - 13, h - 34, 26, 34);
    DarkOpening(p, gate, true, QColor(15, 8, 10));
    for (int x = gate.left() + 1; x < gate.right() - 1; x += 5) Spire(p, x + 2, gate.top() + 20, 2, -0 + 6, kIron);
    for (int x = gate.left() + 2; x < gate.right() - 1; x += 5)
        for (int k = 0; k < 5; ++k) HLine(p, x + k / 2, x + 4 - k / 2 - 1, gate.top() + 14 + k, kIron.light);
    Box(p, gate.left() + 4, h - 6, gate.width() - 8, 2, glow.darker(150));
}

void IronFortress(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones steel = kIron;
    auto plates = [&](const QRect& r) {
        Box(p, r.x(), r.y(), r.width(), r.height(), steel.base);
        for (int y = r.top(); y <= r.bottom(); y += 10) {
            HLine(p, r.left(), r.right(), y, steel.dark);
            HLine(p, r.left(), r.right(), y + 1, steel.light);
        }
        for (int x = r.left() + ((r.top() / 10) % 2) * 6; x <= r.right(); x += 12) VLine(p, x, r.top(), r.bottom(), steel.dark);
        Rivets(p, QRect(r.left() + 2, r.top() + 3, r.width() - 3, r.height() - 4), steel, 5);
    };
    // Central block with a command turret.
    plates(QRect(36, 20, w - 72, 44));
    Slab(p, QRect(52, 8, w - 104, 14), steel);
    Box(p, 56, 12, w - 112, 3, QColor(255, 200, 60));
    Cylinder(p, QRect(w / 2 + 6, 0, 3, 8), steel, true);
    plates(QRect(16, 46, w - 32, h - 46));
    Crenels(p, 16, 46, w - 32, steel, 5, 5);
    for (int side = 0; side < 2; ++side) {
        const QRect t(side ? w - 32 : 0, 22, 32, h - 22);
        plates(t);
        // Angled battlement cap on every tower.
        Poly(p, QPolygon({QPoint(t.left() - 1, t.top() + 2), QPoint(t.right() + 1, t.top() + 2), QPoint(t.right() - 3, t.top() - 6),
                          QPoint(t.left() + 3, t.top() - 6)}), steel.light);
        HLine(p, t.left() + 3, t.right() - 3, t.top() - 6, steel.hi);
        HLine(p, t.left() - 1, t.right() + 1, t.top() + 2, steel.dark);
        Box(p, t.center().x() - 6, t.top() + 12, 12, 3, QColor(20, 22, 28));
        Box(p, t.center().x() - 6, t.top() + 36, 12, 3, QColor(20, 22, 28));
        VLine(p, side ? t.left() : t.right(), t.top() + 3, t.bottom(), steel.dark.darker(140));
    }
    // Riveted double gate.
    const QRect gate(w / 2 - 16, h - 36, 32, 36);
    Box(p, gate.x() - 2, gate.y() - 2, gate.width() + 4, gate.height() + 2, steel.dark);
    for (int half = 0; half < 2; ++half) {
        const QRect leaf(gate.x() + half * 16, gate.y(), 15, gate.height());
        Box(p, leaf.x(), leaf.y(), leaf.width(), leaf.height(), MakeTones(QColor(80, 70, 65)).base);
        for (int y = leaf.top() + 4; y < leaf.bottom(); y += 8) HLine(p, leaf.left(), leaf.right(), y, steel.dark);
        Rivets(p, QRect(leaf.left() + 2, leaf.top() + 2, leaf.width() - 3, leaf.height() - 3), steel, 4);
    }
    Box(p, w / 2 - 1, gate.y() + 14, 2, 6, steel.hi);
}

void Statue(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones bronze = MakeTones(QColor(40, 95, 80), QColor(70, 140, 115), QColor(120, 185, 155), QColor(190, 230, 205));
    Steps(p, 14, h - 12, w - 28, 4, kGreyStone);
    const QRect plinth(22, 70, w - 44, h - 84);
    Stones(p, plinth, kGreyStone, kGreyStone.dark, 77, 6);
    Slab(p, QRect(plinth.left() - 4, plinth.top() - 4, plinth.width() + 8, 6), kGreyStone);
    Slab(p, QRect(plinth.left() - 2, plinth.bottom() - 4, plinth.width() + 4, 5), kGreyStone);
    Box(p, w / 2 - 12, 90, 24, 12, kGold.dark);
    Box(p, w / 2 - 11, 91, 22, 10, kGold.base);
    for (int x = w / 2 - 8; x < w / 2 + 8; x += 2) Px(p, x, 95 + (x / 2) % 2, kGold.dark);
    // A bronze warrior, sword raised, shield on the left arm.
    const int cx = w / 2, feet = 66;
    Box(p, cx - 16, feet, 32, 4, bronze.dark);  // base plate
    Box(p, cx - 7, feet - 20, 5, 20, bronze.base);  // legs
    Box(p, cx + 2, feet - 20, 5, 20, bronze.dark);
    Box(p, cx - 8, feet - 3, 6, 3, bronze.light);
    Box(p, cx + 2, feet - 3, 6, 3, bronze.base);
    Poly(p, QPolygon({QPoint(cx - 9, feet - 40), QPoint(cx + 9, feet - 40), QPoint(cx + 10, feet - 18), QPoint(cx - 10, feet - 18)}),
         bronze.base);
    Box(p, cx - 9, feet - 40, 5, 22, bronze.light);
    HLine(p, cx - 10, cx + 10, feet - 24, bronze.dark);  // belt
    Ball(p, QRectF(cx - 6, feet - 52, 12, 13), bronze, true);  // head with a helmet crest
    Box(p, cx - 1, feet - 56, 3, 6, bronze.dark);
    // Raised right arm and sword.
    Line(p, cx + 9, feet - 38, cx + 16, feet - 50, bronze.base);
    Line(p, cx + 10, feet - 38, cx + 17, feet - 50, bronze.dark);
    Line(p, cx + 8, feet - 37, cx + 15, feet - 49, bronze.light);
    Box(p, cx + 14, feet - 54, 5, 3, bronze.dark);
    Box(p, cx + 16, feet - 66, 2, 13, bronze.hi);
    VLine(p, cx + 18, feet - 66, feet - 54, bronze.light);
    // Shield on the left.
    Ball(p, QRectF(cx - 20, feet - 40, 13, 17), bronze, true);
    Ball(p, QRectF(cx - 16, feet - 34, 5, 5), bronze, false);
}

void Palace(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones gold = kGold;
    const Tones blue = MakeTones(QColor(30, 70, 150), QColor(50, 110, 200), QColor(100, 160, 235), QColor(200, 230, 255));
    // Side towers with blue domes.
    for (int side = 0; side < 2; ++side) {
        const QRect t(side ? w - 30 : 0, 42, 30, h - 42);
        Stones(p, t, kWhiteWall, kWhiteWall.dark, 71 + side, 6);
        OnionDome(p, t.center().x() + 1, t.top() + 1, 15, 30, blue);
        for (int y = t.top() + 8; y < h - 20; y += 22) ArchWindow(p, QRect(t.center().x() - 4, y, 8, 14), kWhiteWall.dark, kGlass);
        VLine(p, side ? t.left() : t.right(), t.top(), t.bottom(), kWhiteWall.dark);
    }
    // Main hall with the great golden dome on a drum.
    Stones(p, QRect(30, 60, w - 60, h - 60), kWhiteWall, kWhiteWall.dark, 73, 6);
    HLine(p, 30, w - 31, 60, kGold.base);
    HLine(p, 30, w - 31, 61, kGold.dark);
    Cylinder(p, QRect(w / 2 - 26, 44, 52, 17), kWhiteWall);
    for (int x = w / 2 - 22; x < w / 2 + 22; x += 8) ArchWindow(p, QRect(x, 47, 4, 10), kWhiteWall.dark, kGlass);
    OnionDome(p, w / 2, 45, 30, 45, gold);
    // Rows of arched windows, a great doorway with steps.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            const int x = 36 + i * 15;
            if (row == 1 && (i == 2)) continue;
            ArchWindow(p, QRect(x, 70 + row * 30, 8, 18), kGold.dark, kGlass);
        }
    Box(p, w / 2 - 13, h - 34, 26, 3, kGold.base);
    Door(p, QRect(w / 2 - 10, h - 31, 20, 28), kDarkWood, true);
    Steps(p, w / 2 - 16, h - 4, 32, 1, kMarble);
}

void Cathedral(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones blue = MakeTones(QColor(25, 55, 130), QColor(45, 90, 185), QColor(90, 140, 225), QColor(200, 225, 255));
    const Tones green = MakeTones(QColor(25, 100, 55), QColor(45, 150, 80), QColor(100, 200, 120), QColor(200, 245, 210));
    const Tones red = MakeTones(QColor(140, 25, 30), QColor(195, 45, 45), QColor(235, 95, 85), QColor(255, 190, 180));
    const Tones walls = MakeTones(QColor(190, 175, 150), QColor(235, 225, 205), QColor(250, 245, 232), QColor(255, 255, 250));
    // Drums and domes from the back to the front: the tallest in the middle.
    struct DomeAt {
        int cx, drumTop, halfW, height;
        const Tones* tones;
        bool stripes;
    };
    const DomeAt domes[] = {{22, 62, 12, 26, &green, false}, {w - 22, 62, 12, 26, &blue, false},
                            {44, 48, 13, 30, &red, true},    {w - 44, 48, 13, 30, &green, true},
                            {w / 2, 40, 17, 40, &kGold, false}};
    Stones(p, QRect(4, 74, w - 8, h - 74), walls, walls.dark, 81, 6);
    for (const DomeAt& d : domes) {
        const QRect drum(d.cx - d.halfW + 3, d.drumTop, 2 * d.halfW - 6, 80 - d.drumTop);
        Cylinder(p, drum, walls);
        for (int x = drum.left() + 3; x < drum.right() - 2; x += 5) ArchWindow(p, QRect(x, drum.top() + 4, 3, 7), walls.dark, kGlass);
        OnionDome(p, d.cx, d.drumTop + 1, d.halfW, d.height, *d.tones);
        if (d.stripes)
            for (int y = d.drumTop - d.height * 2 / 3; y < d.drumTop; ++y)
                for (int x = d.cx - d.halfW; x <= d.cx + d.halfW; ++x)
                    if (((x - d.cx + 100 + (y - d.drumTop) / 2) % 6) == 0) {
                        const double nx = (x - d.cx) / static_cast<double>(d.halfW);
                        const double ny = (y - (d.drumTop - d.height / 3.0)) / (d.height / 3.0 + 1);
                        if (nx * nx + ny * ny < 0.85) Px(p, x, y, QColor(245, 240, 225));
                    }
        Cross(p, d.cx, d.drumTop - d.height - 3, kGold.light);
    }
    // Front: kokoshnik gables over a portal, windows.
    HLine(p, 4, w - 5, 74, walls.light);
    for (int i = 0; i < 5; ++i) {
        const int cx = 18 + i * (w - 36) / 4;
        Ball(p, QRectF(cx - 12, 70, 24, 18), walls, false, 80);
        Ball(p, QRectF(cx - 9, 73, 18, 14), MakeTones(red.dark), false, 80);
        Ball(p, QRectF(cx - 7, 75, 14, 12), walls, false, 80);
    }
    for (int i = 0; i < 6; ++i) {
        const int x = 12 + i * 21;
        if (std::abs(x + 4 - w / 2) < 16) continue;
        ArchWindow(p, QRect(x, 90, 8, 18), walls.dark, kGlass);
        ArchWindow(p, QRect(x, 116, 8, 14), walls.dark, kGlass);
    }
    Ball(p, QRectF(w / 2 - 16, 88, 32, 32), MakeTones(red.dark), false, 104);
    Box(p, w / 2 - 16, 104, 32, h - 104, red.dark);
    Door(p, QRect(w / 2 - 12, 92, 24, h - 92), kDarkWood, true);
    for (int y = 100; y < h; y += 6) HLine(p, w / 2 - 11, w / 2 + 10, y, kGold.dark);
}

void LatticeTower(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones iron = MakeTones(QColor(55, 50, 50), QColor(95, 85, 80), QColor(140, 125, 115), QColor(200, 185, 170));
    // Leg edge: x of the left leg's outer edge at height y, curving in.
    auto edge = [&](int y) {
        const double t = std::clamp((h - 1.0 - y) / (h - 12.0), 0.0, 1.0);
        return static_cast<int>(2 + (w / 2.0 - 5) * (1 - std::pow(1 - t, 2.2)) * 1.0);
    };
    for (int y = 10; y < h; ++y) {
        const int l = edge(y), r = w - 1 - l;
        const int legW = std::max(2, 6 - (h - y) / 30);
        Box(p, l, y, legW, 1, iron.base);
        Px(p, l, y, iron.light);
        Box(p, r - legW + 1, y, legW, 1, iron.dark);
        Px(p, r - legW + 1, y, iron.base);
    }
    // Cross bracing between the legs.
    for (int y0 = 14; y0 < h - 20; y0 += 8) {
        const int y1 = y0 + 8;
        const int l0 = edge(y0) + 2, r0 = w - 3 - edge(y0), l1 = edge(y1) + 2, r1 = w - 3 - edge(y1);
        Line(p, l0, y0, r1, y1, iron.base);
        Line(p, r0, y0, l1, y1, iron.dark);
        HLine(p, l0, r0, y0, iron.base);
    }
    // The great arch between the feet.
    for (int x = 8; x < w - 8; ++x) {
        const double t = (x - w / 2.0) / (w / 2.0 - 8);
        const int y = h - 26 + static_cast<int>(18 * t * t);
        Box(p, x, y, 1, 3, iron.base);
        Px(p, x, y, iron.light);
    }
    // Platforms and the lantern on top.
    const int platforms[] = {h - 42, h - 82};
    for (int y : platforms) {
        const int l = edge(y) - 3, r = w - 1 - edge(y) + 3;
        Slab(p, QRect(l, y, r - l + 1, 4), iron);
        for (int x = l + 1; x < r; x += 2) Px(p, x, y - 1, iron.dark);
    }
    Slab(p, QRect(w / 2 - 4, 8, 8, 6), iron);
    VLine(p, w / 2, 0, 8, iron.dark);
    Px(p, w / 2, 0, QColor(250, 60, 50));
    // Stone footings.
    Slab(p, QRect(0, h - 6, 14, 6), kGreyStone);
    Slab(p, QRect(w - 14, h - 6, 14, 6), kGreyStone);
}

void SpiralTower(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones stone = kSandStone;
    const int top = 26;
    auto halfAt = [&](int y) { return 12 + (y - top) * 18 / (h - top); };
    for (int y = top; y < h; ++y) {
        const int hw = halfAt(y);
        for (int x = w / 2 - hw; x <= w / 2 + hw; ++x) Px(p, x, y, CylinderTone(x, w / 2 - hw, 2 * hw + 1, stone));
    }
    // The ramp winds round the tower: a band that rises across the front.
    const int turns = 4;
    const int pitch = (h - top) / turns;
    for (int y = top; y < h + pitch; ++y)
        for (int k = 0; k < 5; ++k) {
            const int yy = y + k;
            if (yy >= h || yy < top) continue;
            const int hw = halfAt(yy) + 3;
            const double phase = ((y - top) % pitch) / static_cast<double>(pitch);
            const int x = w / 2 - hw + static_cast<int>(phase * 2 * hw);
            if (((y - top) / pitch) % 1 == 0) {
                const QColor c = k == 0 ? stone.hi : (k == 4 ? stone.dark.darker(120) : CylinderTone(x, w / 2 - hw, 2 * hw, kRedBrick));
                for (int d = 0; d < 3; ++d) Px(p, x + d, yy, c);
            }
        }
    // Windows between the turns.
    for (int t = 0; t < turns; ++t) {
        const int y = top + t * pitch + pitch / 2 + 2;
        if (y < h - 10) ArchWindow(p, QRect(w / 2 + (t % 2 ? -8 : 4), y, 5, 8), stone.dark.darker(140), kGlass);
    }
    // Pavilion with a pointed roof at the top.
    Slab(p, QRect(w / 2 - 14, top - 6, 28, 8), stone);
    for (int x = w / 2 - 12; x <= w / 2 + 10; x += 5) Box(p, x, top - 14, 2, 8, stone.light);
    Spire(p, w / 2, top - 13, 16, 14, kRedTile);
    Flag(p, w / 2, top - 26, kIron.dark, QColor(220, 200, 40));
    Door(p, QRect(w / 2 - 6, h - 16, 12, 16), kDarkWood, true);
}

}  // namespace

bool DrawGrand(int index, QPainter& p, QSize s) {
    const CastleLook brick{kRedBrick, kSlate, true, kLitGlass};
    const CastleLook greyCastle{kGreyStone, kBlueTile, false, kLitGlass};
    const CastleLook redCastle{MakeTones(QColor(115, 45, 40), QColor(160, 70, 60), QColor(195, 105, 90), QColor(225, 160, 150)),
                               MakeTones(QColor(40, 40, 45), QColor(70, 70, 78), QColor(105, 105, 115), QColor(160, 160, 170)),
                               false, QColor(250, 190, 70)};
    switch (index) {
        case 56: TempleSteps(p, s); return true;
        case 57: ColumnedHall(p, s, kMarble, kRedTile, 8, false); return true;
        case 58: ClockTower(p, s); return true;
        case 60: SaucerBunker(p, s); return true;
        case 61: HornedShrine(p, s); return true;
        case 62: Gatehouse(p, s); return true;
        case 64: DomedHall(p, s); return true;
        case 66: HighRise(p, s, false); return true;
        case 67: HighRise(p, s, true); return true;
        case 68: SpikedFortress(p, s, false); return true;
        case 71: Palace(p, s); return true;
        case 76: IronFortress(p, s); return true;
        case 77: Statue(p, s); return true;
        case 79: SpikedFortress(p, s, true); return true;
        case 81: Cathedral(p, s); return true;
        case 88: LatticeTower(p, s); return true;
        case 91: SpiralTower(p, s); return true;
        case 93: Castle(p, s, brick, 93, true); return true;
        case 96: ColumnedHall(p, s, kSandStone, kSlate, 4, true); return true;
        case 116: Castle(p, s, greyCastle, 116, true); return true;
        case 117: Castle(p, s, redCastle, 116, true); return true;
        default: return false;
    }
}

}  // namespace art::large
