// Icons of what the hero gathers: crystals, skulls, wood, gold and ore.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"
#include "icons_kit.h"

namespace art::icon_kit {

namespace {

QColor CrystalColour(int index) {
    switch (index) {
        // The base tones of the crystal outcrops and large crystals.
        case 7: return QColor(242, 204, 40);   // yellow
        case 8: return QColor(48, 170, 70);    // green
        case 9: return QColor(74, 202, 228);   // cyan
        case 10: return QColor(124, 64, 200);  // violet
        default: return QColor(214, 36, 84);   // red, with a violet cast: shown for both
    }
}

}  // namespace

// A cut gem seen from the side: table, crown facets, pointed pavilion.
QImage Crystal(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    const Mat m = MatOf(CrystalColour(index));
    const qreal top = 6, girdle = 16, tip = 38, l = 3, r = 38, tl = 12, tr = 29;
    // Crown: left facet, table, right facet.
    Fill(p, Poly({{tl, top}, {tr, top}, {r, girdle}, {l, girdle}}), m.light);
    Fill(p, Poly({{tl, top}, {17, top}, {13, girdle}, {l, girdle}}), m.shine);
    Fill(p, Poly({{24, top}, {tr, top}, {r, girdle}, {28, girdle}}), m.base);
    Fill(p, Poly({{17, top}, {24, top}, {28, girdle}, {13, girdle}}), m.light);
    // Girdle band.
    Fill(p, Box(l, girdle - 1, r - l, 2), m.dark.lighter(120));
    // Pavilion: four facets meeting at the tip.
    Fill(p, Poly({{l, girdle + 1}, {13, girdle + 1}, {20.5, tip}}), m.light);
    Fill(p, Poly({{13, girdle + 1}, {20.5, girdle + 1}, {20.5, tip}}), m.base);
    Fill(p, Poly({{20.5, girdle + 1}, {28, girdle + 1}, {20.5, tip}}), m.base.darker(115));
    Fill(p, Poly({{28, girdle + 1}, {r, girdle + 1}, {20.5, tip}}), m.dark);
    Glint(p, 14, 9, QColor(255, 255, 255));
    Glint(p, 9, 21, m.shine);
    Dot(p, 30, 11, m.shine);
    return canvas.Take();
}

namespace {

void DrawSkull(QPainter& p, const Mat& m, const QColor& eyes) {
    QPainterPath head = Oval(20.5, 16.5, 14.5, 13.5).united(Box(11, 22, 19, 11, 4));
    Round(p, head, m);
    // Cheekbones and the dark of the temples.
    Fill(p, Oval(8.5, 21, 2, 3.5).intersected(head), m.dark);
    Fill(p, Oval(32.5, 21, 2, 3.5).intersected(head), m.dark);
    // Jaw with teeth.
    const QPainterPath jaw = Box(12.5, 29, 16, 8, 2.5);
    Fill(p, jaw, m.base);
    Fill(p, Box(13.5, 29.5, 14, 4), m.light);
    for (int x = 15; x <= 26; x += 3) Fill(p, Box(x, 29.5, 1, 4.5), m.dark);
    Fill(p, Box(12.5, 33.5, 16, 1.2), m.dark);
    // Sockets and nose.
    const QColor hole = m.dark.darker(220);
    Fill(p, Oval(14.2, 19.5, 4.3, 4.6), hole);
    Fill(p, Oval(26.8, 19.5, 4.3, 4.6), hole);
    Fill(p, Poly({{20.5, 23.5}, {22.6, 27.5}, {18.4, 27.5}}), hole);
    if (eyes.isValid()) {
        Glint(p, 14, 20, eyes);
        Glint(p, 27, 20, eyes);
    }
    // Brow ridge catching the light, and the shine of the crown.
    Fill(p, Box(11, 13.6, 6.5, 1.3, 0.6), m.light);
    Fill(p, Box(23.5, 13.6, 6.5, 1.3, 0.6), m.light);
    Glint(p, 12, 8, m.shine);
}

}  // namespace

// 15 plain, 16 red, 17 blue, 18 a wizard's skull under his pointed hat.
QImage Skull(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    if (index == 15) DrawSkull(p, Bone(), QColor());
    if (index == 16) DrawSkull(p, MatOf(QColor(206, 70, 58)), QColor(255, 210, 80));
    if (index == 17) DrawSkull(p, MatOf(QColor(86, 128, 214)), QColor(200, 240, 255));
    if (index == 18) {
        p.save();
        p.translate(3.5, 10.5);
        p.scale(0.82, 0.74);
        DrawSkull(p, MatOf(QColor(196, 196, 176)), QColor(120, 255, 140));
        p.restore();
        const Mat hat = MatOf(QColor(96, 56, 170));
        Bevel(p, Poly({{9, 14}, {18, 5}, {23, 1}, {30, 3}, {25, 6}, {31, 14}}), hat);
        Bevel(p, Oval(20.5, 14.5, 17, 3.2), hat, 1.0);
        Glint(p, 20, 9, Gold().shine);
        Dot(p, 14, 12, Gold().light);
        Dot(p, 26, 10, Gold().light);
    }
    return canvas.Take();
}

namespace {

// The cut end of a log: rings round a darker heart.
void LogEnd(QPainter& p, QPointF c, qreal rx, qreal ry, qreal angle, const Mat& face) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    Fill(p, Oval(0, 0, rx, ry), face.base);
    Fill(p, Oval(-0.5, -0.4, rx - 1.2, ry - 1.0), face.light);
    for (qreal k = 0.72; k > 0.2; k -= 0.25) {
        QPainterPath ring = Oval(0, 0, rx * k, ry * k).subtracted(Oval(0, 0, rx * k - 0.7, ry * k - 0.7));
        Fill(p, ring, face.base);
    }
    Fill(p, Oval(0.3, 0.3, rx * 0.15 + 0.6, ry * 0.15 + 0.6), face.dark);
    p.restore();
}

struct Timberwood {
    Mat bark;
    Mat face;
    QColor streak;
};

Timberwood TimberOf(int index) {
    switch (index) {
        case 20: return {Gold(), MatOf(QColor(250, 220, 90)), QColor(150, 96, 20)};         // Golden valley
        case 21: return {MatOf(QColor(76, 96, 52)), MatOf(QColor(176, 192, 104)), QColor(42, 56, 30)};  // Saishi
        case 22: return {MatOf(QColor(128, 48, 36)), MatOf(QColor(206, 88, 62)), QColor(76, 26, 20)};   // red
        case 23: return {MatOf(QColor(214, 214, 204)), MatOf(QColor(226, 206, 160)), QColor(40, 40, 40)};  // northern birch
        default: return {Wood(), PaleWood(), Wood().dark};
    }
}

}  // namespace

// 19 a stack of firewood; 20..23 one log each, of the precious woods.
QImage Timber(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    const Timberwood w = TimberOf(index);
    if (index == 19) {
        // Three split logs, ends towards the viewer, the top one resting on the two.
        const QPointF ends[3] = {{11.5, 29.5}, {27.5, 30.5}, {20, 16}};
        for (const QPointF& e : ends) {
            const QPainterPath body = Bar(e, e + QPointF(7, -6), 14.5).united(Oval(e.x() + 7, e.y() - 6, 7.25, 7.25));
            Bevel(p, body, w.bark, 1.4);
            Stroke(p, e + QPointF(-2, -5), e + QPointF(5, -11), w.bark.dark, 1);
            LogEnd(p, e, 7.2, 7.2, 0, w.face);
        }
        return canvas.Take();
    }
    const QPointF a(12, 28), b(30, 11);
    const QPainterPath body = Bar(a, b, 17).united(Oval(b.x(), b.y(), 8.5, 8.5));
    Bevel(p, body, w.bark, 2.0);
    p.save();
    p.setClipPath(body);
    // Bark grain along the log.
    for (int k = -3; k <= 3; ++k) {
        const QPointF off(k * 1.8, k * 1.8);
        Stroke(p, a + off + QPointF(3, -3), b + off + QPointF(3 - (k % 2) * 3, -3 + (k % 2) * 3), w.streak, 0.9);
    }
    if (index == 23) {  // birch marks
        for (int k = 0; k < 5; ++k) Fill(p, Box(16 + k * 3.3, 12 + ((k * 7) % 9), 2.5, 1.3), w.streak);
    }
    if (index == 20) {
        Glint(p, 26, 10, w.bark.shine);
        Glint(p, 20, 19, w.bark.shine);
    }
    p.restore();
    LogEnd(p, a, 8.5, 5.5, 45, w.face);
    return canvas.Take();
}

namespace {

QPainterPath Mound(qreal left, qreal right, qreal peak, qreal bottom) {
    QPainterPath path;
    const qreal mid = (left + right) / 2;
    path.moveTo(left, bottom);
    path.cubicTo(left + 3, bottom - 10, mid - 8, peak, mid, peak);
    path.cubicTo(mid + 8, peak, right - 3, bottom - 10, right, bottom);
    path.quadTo(mid, bottom + 2, left, bottom);
    path.closeSubpath();
    return path;
}

Mat GoldKind(int index) {
    switch (index) {
        case 25: return {QColor(40, 36, 34), QColor(74, 66, 60), QColor(112, 102, 90), QColor(240, 200, 84)};  // black gold
        case 26: return MatOf(QColor(150, 182, 56));   // green gold
        case 27: return MatOf(QColor(214, 104, 66));   // red gold
        case 28: return MatOf(QColor(80, 132, 216));   // blue gold
        default: return Gold();
    }
}

}  // namespace

// 24..28 heaps of gold grains, 29 fine gold dust, 30 a heap of gems.
QImage Heap(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    if (index == 30) {
        Fill(p, Mound(4, 37, 9, 36), QColor(64, 54, 76));
        const QColor colours[6] = {QColor(214, 36, 84), QColor(60, 184, 76), QColor(44, 186, 224),
                                   QColor(238, 200, 40), QColor(150, 86, 226), QColor(236, 236, 244)};
        const QPointF at[] = {{20.5, 10}, {15, 17}, {26, 17}, {10, 24}, {20.5, 23}, {31, 24},
                              {7.5, 31}, {15, 30}, {26, 30}, {33.5, 31}, {20.5, 34}};
        int k = 0;
        for (const QPointF& c : at) Gem(p, c.x(), c.y() - 1, 4.6, colours[(k++ * 5) % 6]);
        Glint(p, 19, 8, QColor(255, 255, 255));
        return canvas.Take();
    }
    if (index == 29) {
        // Fine dust spilt from a little leather pouch: the pouch and the
        // glitter tell it from a heap of sand.
        const Mat& bag = Leather();
        QPainterPath pouch;
        pouch.moveTo(3, 22);
        pouch.cubicTo(2, 12, 8, 7, 14, 8);
        pouch.lineTo(19, 5);
        pouch.lineTo(21, 8);
        pouch.cubicTo(24, 11, 24, 17, 22, 21);
        pouch.lineTo(12, 26);
        pouch.closeSubpath();
        Round(p, pouch, bag);
        Stroke(p, QPointF(13, 9), QPointF(19, 6.5), DarkLeather().base, 1.6);  // the tie
        Stroke(p, QPointF(9, 12), QPointF(6, 19), bag.dark, 0.9);                // a crease
        const Mat m = Gold();
        const QPainterPath heap = Mound(5, 39, 17, 37);
        Round(p, heap, m);
        // The dust still running out of the pouch's mouth.
        Fill(p, Poly({{18, 21}, {23, 19}, {25, 22}, {21, 24}}), m.base);
        Speckle s(29);
        for (int n = 0; n < 150; ++n) {
            const int x = 5 + s.Below(34), y = 17 + s.Below(21);
            if (!heap.contains(QPointF(x + 0.5, y + 0.5))) continue;
            const int tone = s.Below(3);
            Dot(p, x, y, tone == 0 ? m.dark : tone == 1 ? m.light : m.base.darker(112));
        }
        // Glitter: bright four-pointed sparks all over the dust.
        for (const QPoint& g : {QPoint(17, 21), QPoint(26, 25), QPoint(12, 31), QPoint(31, 32), QPoint(21, 30)})
            Glint(p, g.x(), g.y(), m.shine);
        Dot(p, 24, 27, QColor(255, 255, 255));
        Dot(p, 16, 34, QColor(255, 255, 255));
        return canvas.Take();
    }
    // A heap of nuggets, each a lumpy grain with its own light and shade,
    // and two that rolled off: grains, not a smooth mound or a stack of coins.
    const Mat m = GoldKind(index);
    struct Grain {
        qreal x, y, r;
    };
    std::vector<Grain> grains;
    // Rows from the foot up, narrowing faster near the top: a rounded heap.
    const int rows[] = {7, 7, 6, 5, 4, 2};
    for (int row = 0; row < 6; ++row) {
        const int n = rows[row];
        const qreal y = 33.5 - row * 4.3, step = row == 0 ? 5.0 : 4.6;
        for (int k = 0; k < n; ++k) grains.push_back({20.5 + (k - (n - 1) / 2.0) * step + ((row + k) % 2 ? 0.4 : -0.4), y, 3.1});
    }
    grains.push_back({20.5, 8.4, 2.8});
    grains.push_back({3.5, 36.5, 2.4});
    grains.push_back({37.5, 35.8, 2.2});
    // Back rows first, so the grains in front overlap them.
    std::stable_sort(grains.begin(), grains.end(), [](const Grain& a, const Grain& b) { return a.y < b.y; });
    // Between the grains lies the shade of the grains beneath, not a hole.
    QPainterPath body;
    for (const Grain& g : grains) body.addEllipse(QPointF(g.x, g.y), g.r * 0.9, g.r * 0.75);
    Fill(p, body.simplified(), m.dark);
    int k = 0;
    for (const Grain& g : grains) {
        // A knobbly outline: the radius wanders a little with the angle.
        QPainterPath nugget;
        for (int a = 0; a < 10; ++a) {
            const qreal t = a * M_PI / 5, r = g.r * (1 + 0.16 * std::sin(3 * t + k) + 0.08 * std::cos(5 * t + 2 * k));
            const QPointF pt(g.x + r * std::cos(t), g.y + r * 0.82 * std::sin(t));
            if (a == 0) nugget.moveTo(pt);
            else nugget.lineTo(pt);
        }
        nugget.closeSubpath();
        Fill(p, nugget.translated(0.6, 0.6), m.dark.darker(118));  // its own shadow, below and right
        Round(p, nugget, m);
        Dot(p, static_cast<int>(g.x - g.r * 0.4), static_cast<int>(g.y - g.r * 0.45), k % 3 ? m.light : m.shine);
        ++k;
    }
    Glint(p, 17, 16, m.shine);
    Glint(p, 26, 25, m.shine);
    return canvas.Take();
}

// A lump of rock with the mineral showing through: 31 plain ore, 32 gold,
// 33 green, 34 blue, 35 red.
QImage Ore(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    const QPainterPath lump = Poly({{4, 25}, {8, 14}, {16, 7}, {26, 6}, {34, 11}, {38, 21}, {36, 31}, {28, 37}, {13, 37}, {6, 33}});
    const Mat rock = index == 31 ? MatOf(QColor(128, 104, 86)) : Stone();
    Bevel(p, lump, rock, 1.5);
    // The lit top face and the shadowed right face.
    Fill(p, Poly({{9, 14}, {16, 8}, {26, 7}, {33, 11}, {25, 16}, {13, 18}}), rock.light);
    Fill(p, Poly({{25, 16}, {33, 11}, {37, 21}, {35, 30}, {28, 33}}), rock.dark.lighter(115));
    Stroke(p, QPointF(13, 18), QPointF(25, 16), rock.dark, 0.8);
    Stroke(p, QPointF(25, 16), QPointF(28, 33), rock.dark, 0.8);
    Mat vein;
    switch (index) {
        case 32: vein = Gold(); break;
        case 33: vein = MatOf(QColor(54, 186, 84)); break;
        case 34: vein = MatOf(QColor(56, 110, 230)); break;
        case 35: vein = MatOf(QColor(218, 40, 40)); break;
        default: vein = MatOf(QColor(196, 104, 48)); break;  // rust of iron ore
    }
    // Veins running through the rock, and chunks of the mineral along them.
    p.save();
    p.setClipPath(lump);
    QPainterPath veins;
    veins.moveTo(5, 27);
    veins.cubicTo(12, 22, 17, 26, 22, 19);
    veins.cubicTo(25, 15, 30, 16, 36, 12);
    veins.moveTo(14, 37);
    veins.cubicTo(17, 32, 24, 31, 31, 23);
    p.setPen(QPen(vein.dark, 1.3));
    p.drawPath(veins);
    p.restore();
    const QPointF spots[] = {{11, 24}, {19, 12}, {22, 20}, {30, 16}, {8, 31}, {27, 27}, {17, 32}};
    int k = 0;
    for (const QPointF& c : spots) {
        const qreal r = (k++ % 2 == 0) ? 3.4 : 2.6;
        Fill(p, Poly({{c.x() - r, c.y()}, {c.x() - 0.3, c.y() - r}, {c.x() + r, c.y() + 0.3}, {c.x() + 0.3, c.y() + r}}), vein.dark);
        Fill(p, Poly({{c.x() - r + 0.8, c.y() - 0.2}, {c.x() - 0.2, c.y() - r + 0.8}, {c.x() + r - 1.0, c.y()}, {c.x(), c.y() + 0.5}}), vein.base);
        Fill(p, Poly({{c.x() - r + 0.9, c.y() - 0.3}, {c.x() - 0.3, c.y() - r + 0.9}, {c.x(), c.y() - 0.3}}), vein.light);
        Dot(p, static_cast<int>(c.x()) - 1, static_cast<int>(c.y()) - 1, vein.shine);
    }
    return canvas.Take();
}

}  // namespace art::icon_kit
