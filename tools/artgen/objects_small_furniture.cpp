// The well, the signpost, tables, chairs, the cauldron, chests and logs.
#include <cmath>

#include "art.h"
#include "objects_small_kit.h"

namespace art::small {

namespace {

const Tones kWood = MakeTones(QColor(104, 66, 34), QColor(152, 102, 56), QColor(198, 148, 94));
const Tones kDarkWood = MakeTones(QColor(70, 42, 24), QColor(108, 68, 38), QColor(150, 104, 64));
const Tones kStoneT = MakeTones(QColor(86, 84, 82), QColor(136, 132, 124), QColor(182, 178, 168));
const Tones kIron = MakeTones(QColor(44, 44, 50), QColor(78, 78, 86), QColor(128, 128, 140));

// Planks across a rectangle: every `pitch` rows a dark gap, a lit first row.
void Planks(Pix& p, int x0, int y0, int x1, int y1, int pitch, const Tones& t, bool across = true) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int k = across ? y - y0 : x - x0;
            QColor c = k % pitch == pitch - 1 ? t.dark : (k % pitch == 0 ? t.light : t.base);
            if (c == t.base && Hash(x / 4, y, 7) < 0.15) c = t.dark;  // grain
            p.Set(x, y, c);
        }
}

QImage Well() {
    Pix p({kCellW, kCellH});
    // Two posts and a little gabled roof above the shaft.
    p.Rect(5, 6, 3, 20, kWood.base);
    p.Rect(5, 6, 1, 20, kWood.light);
    p.Rect(27, 6, 3, 20, kWood.base);
    p.Rect(29, 6, 1, 20, kWood.dark);
    p.Poly(QPolygonF({QPointF(17.5, 0), QPointF(34, 8), QPointF(1, 8)}), [&](int x, int y) {
        return (x + y) % 3 == 0 ? QColor(120, 44, 34) : (x < 17 ? QColor(196, 80, 60) : QColor(160, 60, 44));
    });
    p.Rect(7, 12, 21, 2, kWood.dark);  // the winch
    p.Line(17, 14, 17, 19, QColor(200, 190, 150));  // the rope
    p.Rect(15, 19, 5, 4, kIron.base);  // the bucket
    p.Rect(15, 19, 5, 1, kIron.light);
    // The round stone shaft: its dark opening seen from above, the wall in front.
    p.Ellipse(17.5, 24, 14, 5, [&](double nx, double ny, int, int) {
        return nx * nx + ny * ny < 0.5 ? QColor(24, 40, 60) : kStoneT.light;
    });
    for (int y = 25; y <= 35; ++y)
        for (int x = 4; x <= 31; ++x) {
            const int course = (y - 25) / 3;
            QColor c = ToneFor(kStoneT, LightOf((x + 0.5 - 17.5) / 14, 0.2));
            if ((y - 25) % 3 == 2 || (x + course * 3) % 6 == 0) c = kStoneT.dark;
            p.Set(x, y, c);
        }
    p.Ellipse(17.5, 24, 9.5, 3.4, [&](double, double ny, int, int) {
        return ny < 0 ? QColor(14, 24, 40) : QColor(40, 80, 120);  // water deep down
    });
    p.Rect(15, 19, 5, 4, kIron.base);
    p.Rect(15, 19, 5, 1, kIron.light);
    return p.Take();
}

QImage Signpost() {
    Pix p({kCellW, kCellH});
    p.Rect(16, 2, 4, 34, kWood.base);
    p.Rect(16, 2, 1, 34, kWood.light);
    p.Rect(19, 2, 1, 34, kWood.dark);
    // Two arrow boards, pointing different ways, with lines of writing.
    p.Poly(QPolygonF({QPointF(5, 5), QPointF(28, 5), QPointF(33, 9.5), QPointF(28, 14), QPointF(5, 14)}), [&](int, int y) {
        return y == 5 ? kWood.light : (y == 13 ? kWood.dark : QColor(210, 170, 110));
    });
    p.Poly(QPolygonF({QPointF(30, 17), QPointF(7, 17), QPointF(2, 21.5), QPointF(7, 26), QPointF(30, 26)}), [&](int, int y) {
        return y == 17 ? kWood.light : (y == 25 ? kWood.dark : QColor(210, 170, 110));
    });
    const QColor ink(70, 44, 28);
    for (int x = 8; x < 27; ++x)
        if (x % 4 != 3) p.Set(x, 9, ink);
    for (int x = 9; x < 28; ++x)
        if (x % 5 != 4) p.Set(x, 21, ink);
    p.Rect(13, 33, 10, 3, QColor(110, 90, 60));  // trodden earth at the foot
    return p.Take();
}

// A round table seen at three quarters: the wooden one on legs, the other
// under a white cloth hanging in folds to a carved foot.
QImage RoundTable(bool wooden) {
    Pix p({kCellW, kCellH});
    if (wooden) {
        for (int x : {7, 26}) p.Rect(x, 18, 3, 18, kWood.dark);
        p.Rect(16, 20, 3, 14, kWood.dark);
        p.Ellipse(17.5, 14, 17, 9, [&](double, double, int, int) { return kWood.dark; });  // the edge of the top
        p.Ellipse(17.5, 12, 17, 9, [&](double nx, double ny, int x, int) {
            return (x + 2) % 6 == 0 ? kWood.dark : ToneFor(kWood, LightOf(nx, ny) + 0.2);
        });
        p.Ball(12, 10, 3.5, 2.5, MakeTones(QColor(200, 140, 60)));  // a loaf
        p.Ball(23, 12, 3, 2, MakeTones(QColor(210, 210, 200)));     // a bowl
        return p.Take();
    }
    const Tones cloth = MakeTones(QColor(176, 176, 186), QColor(226, 226, 232), QColor(250, 250, 252));
    p.Poly(QPolygonF({QPointF(14, 20), QPointF(21, 20), QPointF(21, 31), QPointF(25, 36), QPointF(10, 36), QPointF(14, 31)}), [&](int x, int) {
        return ToneFor(kDarkWood, LightOf((x + 0.5 - 17.5) / 7, 0));
    });
    // The hanging cloth: wavy lower hem, folds lit from the left.
    p.Poly(QPolygonF({QPointF(1, 12), QPointF(34, 12), QPointF(33, 27), QPointF(2, 27)}), [&](int x, int y) {
        const int fold = (x + 1) % 6;
        if (y >= 26 && fold >= 4) return cloth.dark;
        return fold == 0 ? cloth.light : (fold >= 4 ? cloth.dark : cloth.base);
    });
    p.Ellipse(17.5, 12, 17, 8, [&](double nx, double ny, int, int) { return ToneFor(cloth, LightOf(nx, ny) + 0.45); });
    // A jug and two cups set out on it.
    const Tones jug = MakeTones(QColor(40, 70, 150));
    p.Rect(15, 5, 5, 7, jug.base);
    p.Rect(15, 5, 1, 7, jug.light);
    p.Rect(19, 5, 1, 7, jug.dark);
    p.Rect(20, 7, 1, 3, jug.dark);  // the handle
    p.Rect(8, 11, 3, 3, QColor(180, 110, 50));
    p.Rect(25, 10, 3, 3, QColor(180, 110, 50));
    return p.Take();
}

QImage Table() {
    Pix p({kCellW, kCellH});
    for (int x : {2, 30}) {
        p.Rect(x, 16, 3, 20, kWood.base);
        p.Rect(x, 16, 1, 20, kWood.light);
    }
    for (int x : {6, 26}) p.Rect(x, 16, 3, 15, kWood.dark);  // the back legs
    Planks(p, 1, 6, 33, 15, 4, kWood, false);
    p.Rect(1, 16, 33, 3, kWood.dark);  // the front edge of the top
    p.Rect(1, 16, 33, 1, kWood.base);
    p.Ball(9, 10, 3, 2, MakeTones(QColor(200, 200, 190)));  // a plate
    p.Rect(20, 7, 3, 6, QColor(120, 60, 40));             // a bottle
    p.Rect(20, 7, 1, 6, QColor(170, 100, 70));
    return p.Take();
}

QImage Chair(int index) {
    Pix p({kCellW, kCellH});
    const Tones wood = index == 125 ? kWood : kDarkWood;
    // Back rest: two uprights and rails (125) or a solid carved board (126).
    p.Rect(8, 0, 3, 20, wood.base);
    p.Rect(8, 0, 1, 20, wood.light);
    p.Rect(24, 0, 3, 20, wood.base);
    p.Rect(26, 0, 1, 20, wood.dark);
    if (index == 125) {
        for (int y : {3, 8, 13}) Planks(p, 11, y, 23, y + 2, 3, wood);
    } else {
        Planks(p, 11, 1, 23, 17, 40, wood, false);
        p.Ellipse(17.5, 8, 3.5, 4, [&](double, double, int, int) { return wood.dark; });
    }
    // Seat, front legs, a cushion on the dark chair.
    Planks(p, 6, 18, 28, 23, 3, wood, false);
    p.Rect(6, 24, 23, 2, wood.dark);
    for (int x : {7, 25}) {
        p.Rect(x, 26, 3, 10, wood.base);
        p.Rect(x, 26, 1, 10, wood.light);
    }
    p.Rect(11, 28, 13, 2, wood.dark);  // the rail between the legs
    if (index == 126) {
        p.Ball(17.5, 20.5, 10, 2.8, MakeTones(QColor(150, 30, 40)));
    }
    return p.Take();
}

QImage Cauldron() {
    Pix p({kCellW, kCellH});
    // Three legs, the round iron belly, the rim and a green brew with bubbles.
    for (auto [x0, x1] : {std::pair{9.0, 6.0}, {26.0, 29.0}, {17.5, 17.5}}) p.Thick(x0, 28, x1, 35, 2.6, kIron.dark);
    p.Ellipse(17.5, 21, 15, 12, [&](double nx, double ny, int, int) {
        if (std::hypot(nx + 0.5, ny + 0.2) < 0.22) return kIron.shine;
        return ToneFor(kIron, LightOf(nx, ny));
    });
    p.Ellipse(17.5, 12, 15.5, 4.5, [&](double, double, int, int) { return kIron.light; });
    p.Ellipse(17.5, 12, 13, 3.2, [&](double, double ny, int x, int y) {
        if (Hash(x, y, 127) < 0.12) return QColor(200, 250, 140);
        return ny < -0.2 ? QColor(40, 120, 40) : QColor(80, 180, 60);
    });
    // Steam rising off the brew.
    for (auto [x, y] : {std::pair{12, 6}, {13, 3}, {20, 5}, {21, 2}, {17, 0}}) p.Rect(x, y, 2, 2, QColor(220, 230, 220));
    p.Rect(2, 11, 2, 6, kIron.dark);  // handles
    p.Rect(31, 11, 2, 6, kIron.dark);
    return p.Take();
}

QImage Chest(int index) {
    Pix p({kCellW, kCellH});
    const bool rich = index == 135;
    const Tones wood = rich ? kDarkWood : kWood;
    const Tones band = rich ? MakeTones(QColor(150, 110, 20), QColor(210, 170, 50), QColor(250, 220, 110))
                            : kIron;
    // The arched lid, the box below, metal bands and a lock plate.
    p.Ellipse(17.5, 14, 16, 8, [&](double nx, double ny, int x, int y) {
        if (ny > 0) return p.At(x, y);  // only the upper half is the lid
        return (x + 1) % 5 == 0 ? wood.dark : ToneFor(wood, LightOf(nx, ny) + 0.2);
    });
    p.Rect(1, 14, 33, 2, wood.dark);  // the seam under the lid
    Planks(p, 1, 16, 33, 35, 5, wood);
    for (int x : {5, 28}) {
        p.Rect(x, 6, 3, 30, band.base);
        p.Rect(x, 6, 1, 30, band.light);
        p.Rect(x + 2, 6, 1, 30, band.dark);
    }
    p.Rect(1, 33, 33, 3, band.dark);
    p.Rect(14, 13, 7, 8, band.base);  // lock plate
    p.Rect(14, 13, 7, 1, band.light);
    p.Rect(17, 16, 1, 3, QColor(20, 16, 14));
    if (rich)
        for (auto [x, y] : {std::pair{11, 10}, {24, 10}, {11, 25}, {24, 25}}) p.Rect(x, y, 2, 2, QColor(220, 40, 60));  // gems
    return p.Take();
}

QImage LogStack() {
    Pix p({kCellW, kCellH});
    const Tones bark = MakeTones(QColor(80, 52, 30), QColor(120, 82, 46), QColor(160, 116, 72));
    const Tones cut = MakeTones(QColor(176, 130, 76), QColor(214, 172, 112), QColor(240, 210, 156));
    // Logs seen end on, a pyramid of three rows; each end shows its rings.
    const double rows[3][2] = {{30, 3}, {21, 2}, {12, 1}};
    for (const auto& row : rows) {
        const int n = static_cast<int>(row[1]);
        for (int k = 0; k < n; ++k) {
            const double cx = 17.5 + (k - (n - 1) / 2.0) * 11;
            p.Ellipse(cx, row[0], 5.6, 5.6, [&](double nx, double ny, int, int) {
                const double r = std::hypot(nx, ny);
                if (r > 0.78) return bark.base;
                if (r < 0.12) return cut.dark;
                return (static_cast<int>(r * 7) % 2) ? cut.base : ToneFor(cut, LightOf(nx, ny) + 0.3);
            });
        }
    }
    return p.Take();
}

}  // namespace

QImage Furniture(int index) {
    switch (index) {
        case 114: return Well();
        case 115: return Signpost();
        case 121: return RoundTable(false);
        case 123: return RoundTable(true);
        case 124: return Table();
        case 125: case 126: return Chair(index);
        case 127: return Cauldron();
        case 134: case 135: return Chest(index);
        default: return LogStack();  // 155
    }
}

}  // namespace art::small
