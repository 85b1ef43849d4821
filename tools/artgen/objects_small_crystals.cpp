// Crystal outcrops (three shapes in five colours) and the single large
// crystals. Every colour of a shape is drawn with the same geometry: only the
// tones change, so the masks of one shape are identical.
#include <cmath>

#include "art.h"
#include "objects_small_kit.h"

namespace art::small {

namespace {

// Red, yellow, green, cyan, violet: lightness steps apart as well as hue.
Tones CrystalTones(int colour) {
    switch (colour) {
        case 0: return {QColor(124, 16, 26), QColor(222, 48, 44), QColor(250, 128, 112), QColor(255, 226, 220)};
        case 1: return {QColor(176, 130, 8), QColor(242, 204, 40), QColor(255, 242, 140), QColor(255, 255, 232)};
        case 2: return {QColor(18, 98, 40), QColor(48, 170, 70), QColor(132, 226, 122), QColor(226, 255, 222)};
        case 3: return {QColor(22, 122, 152), QColor(74, 202, 228), QColor(168, 242, 252), QColor(244, 255, 255)};
        default: return {QColor(56, 22, 108), QColor(104, 48, 176), QColor(170, 120, 232), QColor(236, 220, 255)};
    }
}

// A six-sided prism standing on (bx, by), leaning by `lean` radians from
// upright, `w` wide, `len` long to the shoulder, with a pointed tip. Seen
// from the front: a lit left face, a middle face and a shaded right face.
// Its own rim is drawn dark so that prisms in a cluster stay apart.
void Prism(Pix& p, double bx, double by, double lean, double w, double len, double tip, const Tones& t) {
    const double ux = std::sin(lean), uy = -std::cos(lean);  // along the axis, upwards
    const double vx = -uy, vy = ux;                           // across, to the right
    auto at = [&](double v, double u) { return QPointF(bx + vx * v + ux * u, by + vy * v + uy * u); };
    QPolygonF poly;
    poly << at(-w / 2, 0) << at(w / 2, 0) << at(w / 2, len) << at(0, len + tip) << at(-w / 2, len);
    std::vector<std::pair<int, int>> cells;
    auto inside = [&](int x, int y) { return poly.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill); };
    p.Poly(poly, [&](int x, int y) {
        const double dx = x + 0.5 - bx, dy = y + 0.5 - by;
        const double v = dx * vx + dy * vy, u = dx * ux + dy * uy;
        if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)) return t.dark.darker(125);
        if (u > len) {  // the tip: its left facet catches the light
            return v < 0 ? t.shine : t.base;
        }
        if (v < -w / 6) return (u > len * 0.45 && u < len * 0.85 && v < -w / 3) ? t.shine : t.light;
        if (v > w / 6) return t.dark;
        return t.base;
    });
}

// Grey rock the crystals grow from.
void RockBase(Pix& p, double cx, double rx) {
    const Tones rock = MakeTones(QColor(80, 78, 76), QColor(122, 118, 112), QColor(164, 160, 152));
    Mound(p, cx, 33, rx, 5, rock, 32);
    for (int x = static_cast<int>(cx - rx + 2); x < static_cast<int>(cx + rx - 1); ++x) p.Set(x, 35, rock.dark);
}

QImage Outcrop(int shape, int colour) {
    Pix p({kCellW, kCellH});
    const Tones t = CrystalTones(colour);
    switch (shape) {
        case 0:  // a tall middle crystal between two leaning ones
            RockBase(p, 17.5, 15);
            Prism(p, 10, 32, -0.55, 7, 12, 4, t);
            Prism(p, 25, 32, 0.5, 7, 13, 4, t);
            Prism(p, 17.5, 33, 0.05, 9, 22, 6, t);
            break;
        case 1:  // a low wide bed of many short crystals
            RockBase(p, 17.5, 16.5);
            Prism(p, 6, 32, -0.7, 5, 8, 3, t);
            Prism(p, 29, 32, 0.75, 5, 9, 3, t);
            Prism(p, 12, 31, -0.25, 6, 17, 4, t);
            Prism(p, 23, 31, 0.3, 6, 18, 4, t);
            Prism(p, 17.5, 32, 0.0, 6, 15, 4, t);
            Prism(p, 9, 34, -0.1, 5, 6, 3, t);
            Prism(p, 26, 34, 0.15, 5, 6, 3, t);
            break;
        default:  // two heavy crystals in a V with a small one in front
            RockBase(p, 17.5, 14);
            Prism(p, 15, 32, -0.4, 9, 19, 6, t);
            Prism(p, 21, 32, 0.35, 9, 20, 6, t);
            Prism(p, 18, 35, 0.1, 6, 7, 3, t);
            break;
    }
    return p.Take();
}

QImage LargeCrystal(int colour) {
    Pix p({kCellW, kCellH});
    const Tones t = CrystalTones(colour);
    const Tones rock = MakeTones(QColor(80, 78, 76), QColor(122, 118, 112), QColor(164, 160, 152));
    Mound(p, 17.5, 33.5, 11, 3, rock, 47);
    p.Rect(9, 35, 18, 1, rock.dark);
    Prism(p, 17.5, 35, 0.0, 16, 24, 10, t);
    // Facet lines down the middle face.
    for (int y = 8; y < 30; ++y) {
        if (p.At(15, y) == t.base) p.Set(15, y, t.light);
        if (p.At(20, y) == t.base) p.Set(20, y, t.dark);
    }
    return p.Take();
}

}  // namespace

QImage Crystal(int index) {
    if (index >= 47) return LargeCrystal(index - 47);
    return Outcrop((index - 32) / 5, (index - 32) % 5);
}

}  // namespace art::small
