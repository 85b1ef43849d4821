// Fires, the carved idol, dark rocks, bones, the gravestone and the ore heap.
#include <cmath>

#include "art.h"
#include "objects_small_kit.h"

namespace art::small {

namespace {

const Tones kGreyStone = MakeTones(QColor(84, 82, 80), QColor(130, 126, 120), QColor(176, 172, 164));

// A camp fire: a ring of stones, crossed logs and a flame. The blue fire is
// the same figure in other colours, so both share one mask.
QImage Fire(bool blue) {
    Pix p({kCellW, kCellH});
    const Tones log = MakeTones(QColor(76, 48, 26), QColor(116, 76, 42), QColor(156, 112, 68));
    p.Thick(6, 33, 29, 26, 3.6, log.base);
    p.Thick(6, 26, 29, 33, 3.6, log.dark);
    for (auto [x, y] : {std::pair{5.0, 26.0}, {29.0, 26.0}}) p.Ball(x, y, 2.2, 2.2, MakeTones(QColor(180, 140, 96)));  // cut ends
    // Stones round the fire's foot.
    for (int k = 0; k < 7; ++k) {
        const double a = M_PI * (0.05 + 0.9 * k / 6.0);
        p.Ball(17.5 - std::cos(a) * 14, 32 + std::sin(a) * 2.5, 3.0, 2.4, kGreyStone);
    }
    // The flame: tongues rising from the logs, hottest at the heart.
    const Tones outer = blue ? MakeTones(QColor(20, 50, 170), QColor(40, 100, 230), QColor(110, 170, 255))
                             : MakeTones(QColor(190, 40, 10), QColor(236, 100, 20), QColor(252, 170, 40));
    const QColor heart = blue ? QColor(200, 236, 255) : QColor(255, 236, 130);
    const double tongues[5][3] = {{17.5, 1, 8}, {11, 8, 5}, {24, 6, 5}, {14, 12, 5}, {21, 11, 5}};
    for (const auto& t : tongues) {
        QPolygonF flame;
        const double cx = t[0], top = t[1], half = t[2];
        flame << QPointF(cx, top) << QPointF(cx + half * 0.6, top + 9) << QPointF(cx + half, 26) << QPointF(cx, 30)
              << QPointF(cx - half, 26) << QPointF(cx - half * 0.6, top + 9);
        p.Poly(flame, [&](int x, int y) {
            const double nx = (x + 0.5 - cx) / half;
            const double up = (30 - (y + 0.5)) / (30 - top);
            if (std::abs(nx) < 0.45 && up < 0.7) return heart;
            if (std::abs(nx) < 0.75 && up < 0.85) return outer.light;
            return nx > 0.3 ? outer.dark : outer.base;
        });
    }
    return p.Take();
}

// Wooden pole carved into a face with a crest, on a stone foot.
QImage Idol() {
    Pix p({kCellW, kCellH});
    const Tones wood = MakeTones(QColor(90, 56, 30), QColor(140, 92, 50), QColor(186, 134, 82));
    p.Poly(QPolygonF({QPointF(8, 32), QPointF(27, 32), QPointF(29, 36), QPointF(6, 36)}), kGreyStone.base);
    p.Rect(8, 32, 19, 1, kGreyStone.light);
    auto column = [&](int x, int) { return ToneFor(wood, LightOf((x + 0.5 - 17.5) / 7.5, 0)); };
    p.Poly(QPolygonF({QPointF(10, 6), QPointF(25, 6), QPointF(25, 32), QPointF(10, 32)}), column);
    // Crest of feathers on the head, wings at the sides.
    const QColor feathers[3] = {QColor(200, 40, 30), QColor(240, 190, 40), QColor(40, 120, 200)};
    for (int k = 0; k < 5; ++k) p.Thick(12 + k * 2.75, 6, 8 + k * 4.75, 0.5, 2.2, feathers[k % 3]);
    p.Poly(QPolygonF({QPointF(10, 19), QPointF(3, 15), QPointF(4, 22), QPointF(10, 24)}), wood.dark);
    p.Poly(QPolygonF({QPointF(25, 19), QPointF(32, 15), QPointF(31, 22), QPointF(25, 24)}), wood.dark);
    // The face: brows, staring eyes, a broad mouth with teeth.
    const QColor carve(56, 34, 18);
    p.Rect(11, 9, 5, 1, carve);
    p.Rect(19, 9, 5, 1, carve);
    p.Rect(12, 10, 3, 3, QColor(240, 236, 220));
    p.Rect(20, 10, 3, 3, QColor(240, 236, 220));
    p.Set(13, 11, carve);
    p.Set(21, 11, carve);
    p.Rect(16, 12, 3, 5, wood.light);  // nose
    p.Rect(16, 16, 3, 1, carve);
    p.Rect(12, 18, 11, 4, carve);
    for (int x = 13; x < 22; x += 2) p.Set(x, 19, QColor(240, 236, 220));
    p.Rect(10, 24, 15, 1, carve);  // bands of carving down the body
    p.Rect(10, 28, 15, 1, carve);
    for (int x = 11; x < 25; x += 3) p.Set(x, 26, wood.light);
    return p.Take();
}

// Dark weathered rock pitted with craters: a warm grey, matt, with lit top
// facets, cracks and spots of lichen, so that it reads as stone and not as a
// glossy lump of coal.
QImage DarkRock(int index) {
    Pix p({kCellW, kCellH});
    const Tones rock = MakeTones(QColor(60, 54, 50), QColor(98, 90, 82), QColor(146, 136, 122));
    // A lump with a knobbly outline and flat facets: its radius wanders with
    // the angle, and the light is taken per facet rather than per pixel.
    auto lump = [&](double cx, double cy, double rx, double ry, int seed) {
        const double phase = seed * 0.7;
        p.Ellipse(cx, cy, rx * 1.1, ry * 1.1, [&](double nx, double ny, int x, int y) {
            nx *= 1.1, ny *= 1.1;
            const double a = std::atan2(ny, nx);
            const double r = 1 + 0.09 * std::sin(3 * a + phase) + 0.06 * std::sin(5 * a + 2 * phase);
            if (std::hypot(nx, ny) > r || y > 35) return p.At(x, y);
            const double facet = std::round(a / (M_PI / 4)) * (M_PI / 4);
            const double rr = std::min(1.0, std::hypot(nx, ny));
            const double l = LightOf(std::cos(facet) * rr, std::sin(facet) * rr) + 0.25 * (1 - rr);
            return ToneFor(rock, l + (Hash(x, y, seed) - 0.5) * 0.25);
        });
    };
    auto crater = [&](int x, int y, int r) {
        p.Ellipse(x, y, r, r * 0.7, [&](double nx, double ny, int, int) {
            return ny < -0.3 ? rock.dark.darker(140) : (nx > 0.2 && ny > 0.2 ? rock.light : rock.dark);
        });
    };
    const QColor crack = rock.dark.darker(130), lichen(150, 150, 84);
    if (index == 130) {  // one big boulder
        lump(17.5, 22, 15, 14, 130);
        crater(11, 14, 4);
        crater(23, 21, 3);
        crater(14, 27, 3);
        p.Line(23, 10, 26, 14, crack);
        p.Line(26, 14, 25, 17, crack);
        p.Line(6, 22, 9, 25, crack);
        for (auto [x, y] : {std::pair{18, 10}, {19, 10}, {18, 11}, {29, 18}, {7, 18}}) p.Set(x, y, lichen);
    } else {  // 131: a tall one leaning on a low one
        lump(13, 18, 11, 17, 131);
        lump(26, 28, 8.5, 8, 132);
        crater(11, 12, 3);
        crater(15, 24, 3);
        crater(26, 27, 3);
        p.Line(17, 5, 19, 12, crack);
        p.Line(6, 20, 9, 27, crack);
        for (auto [x, y] : {std::pair{10, 5}, {11, 5}, {24, 22}, {25, 22}}) p.Set(x, y, lichen);
    }
    return p.Take();
}

void Skull(Pix& p, double cx, double cy, double r) {
    const Tones bone = MakeTones(QColor(170, 160, 130), QColor(226, 218, 190), QColor(250, 248, 236));
    p.Ball(cx, cy, r, r * 0.9, bone);
    p.Rect(static_cast<int>(cx - r * 0.6), static_cast<int>(cy + r * 0.6), static_cast<int>(r * 1.2) + 1,
           static_cast<int>(r * 0.5) + 1, bone.base);  // the jaw
    const QColor hole(40, 34, 30);
    const int ex = static_cast<int>(cx), ey = static_cast<int>(cy);
    const int s = std::max(1, static_cast<int>(r * 0.35));
    p.Rect(ex - s - 1, ey, s, s, hole);
    p.Rect(ex + 1, ey, s, s, hole);
    p.Set(ex, ey + s + 1, hole);  // nose
    for (int x = static_cast<int>(cx - r * 0.5); x <= static_cast<int>(cx + r * 0.5); x += 2)
        p.Set(x, static_cast<int>(cy + r * 0.9), hole);  // teeth
}

void Bone(Pix& p, double x0, double y0, double x1, double y1) {
    const Tones bone = MakeTones(QColor(170, 160, 130), QColor(226, 218, 190), QColor(250, 248, 236));
    p.Thick(x0, y0, x1, y1, 2.2, bone.base);
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y1}}) {
        const double dx = (y1 - y0), dy = -(x1 - x0), len = std::hypot(dx, dy);
        p.Ball(x + dx / len * 1.4, y + dy / len * 1.4, 1.7, 1.7, bone);
        p.Ball(x - dx / len * 1.4, y - dy / len * 1.4, 1.7, 1.7, bone);
    }
}

QImage Bones(int index) {
    Pix p({kCellW, kCellH});
    if (index == 136) {  // a skull on crossed bones
        Bone(p, 4, 33, 31, 20);
        Bone(p, 4, 20, 31, 33);
        Skull(p, 17.5, 17, 9);
        Bone(p, 8, 34, 20, 34);
    } else {  // 137: a heap of skulls
        Bone(p, 3, 34, 14, 29);
        Skull(p, 9, 27, 6.5);
        Skull(p, 26, 27, 6.5);
        Skull(p, 17.5, 28, 7);
        Skull(p, 13, 16, 6.5);
        Skull(p, 22.5, 15, 6.5);
        Bone(p, 21, 34, 33, 34);
    }
    return p.Take();
}

QImage Gravestone() {
    Pix p({kCellW, kCellH});
    const Tones earth = MakeTones(QColor(74, 56, 38), QColor(112, 86, 58), QColor(146, 116, 82));
    Mound(p, 17.5, 33, 15, 4, earth, 139);
    for (int x = 4; x <= 31; ++x) p.Set(x, 35, earth.dark);
    // A rounded slab with a cross cut in it.
    p.Poly(QPolygonF({QPointF(8, 10), QPointF(27, 10), QPointF(27, 33), QPointF(8, 33)}), [&](int x, int) {
        return x == 8 ? kGreyStone.light : (x >= 25 ? kGreyStone.dark : kGreyStone.base);
    });
    p.Ellipse(17.5, 10.5, 9.5, 8.5, [&](double nx, double ny, int, int) { return ToneFor(kGreyStone, LightOf(nx, ny) + 0.1); });
    const QColor cut(70, 68, 66);
    p.Rect(16, 8, 3, 16, cut);
    p.Rect(12, 12, 11, 3, cut);
    p.Rect(17, 9, 1, 14, kGreyStone.dark.darker(120));
    for (auto [x, y] : {std::pair{10, 27}, {22, 20}, {12, 6}}) p.Rect(x, y, 2, 2, QColor(100, 130, 72));  // moss
    return p.Take();
}

// A heap of grey stones with rusty and glinting metal in them.
QImage OreHeap() {
    Pix p({kCellW, kCellH});
    const double stones[11][3] = {{6, 31, 5}, {17, 32, 5.5}, {28, 31, 5}, {11, 25, 5}, {23, 25, 5.5}, {17, 19, 5},
                                  {8, 19, 3.5}, {27, 19, 3.5}, {12, 12, 3.5}, {22, 12, 4}, {17, 7, 4}};
    int k = 0;
    for (const auto& s : stones) {
        const int seed = 156 + k++;
        p.Ellipse(s[0], s[1], s[2] + 0.5, s[2], [&](double nx, double ny, int x, int y) {
            if (nx * nx + ny * ny > 0.7 && ny > 0.2) return kGreyStone.dark;
            const double h = Hash(x, y, seed);
            if (h < 0.12) return QColor(176, 90, 40);   // rust-red ore
            if (h > 0.94) return QColor(250, 226, 150);  // a glint of metal
            return ToneFor(kGreyStone, LightOf(nx, ny));
        });
    }
    return p.Take();
}

}  // namespace

QImage Thing(int index) {
    switch (index) {
        case 89: return Fire(false);
        case 90: return Fire(true);
        case 128: return Idol();
        case 130: case 131: return DarkRock(index);
        case 136: case 137: return Bones(index);
        case 139: return Gravestone();
        default: return OreHeap();  // 156
    }
}

}  // namespace art::small
