// Icons of what the hero wears: shields, headgear, body armour, clothes.
#include "art.h"
#include "icons_kit.h"

namespace art::icon_kit {

namespace {

const Mat& DeathBlack() { static const Mat m{QColor(40, 32, 44), QColor(72, 58, 78), QColor(110, 94, 116), QColor(160, 142, 170)}; return m; }
const Mat& DevilRed() { static const Mat m{QColor(70, 14, 12), QColor(124, 30, 24), QColor(170, 56, 40), QColor(236, 140, 110)}; return m; }
const Mat& RedGold() { static const Mat m{QColor(150, 90, 22), QColor(206, 148, 52), QColor(236, 192, 100), QColor(255, 240, 190)}; return m; }

QPainterPath ShieldShape(qreal inset) {
    const qreal l = 5 + inset, r = 36 - inset, t = 4 + inset, b = 39 - inset * 1.4;
    QPainterPath path;
    path.moveTo(l, t + 1);
    path.quadTo(20.5, t - 2, r, t + 1);
    path.lineTo(r, 18);
    path.cubicTo(r, 27, 28, 33, 20.5, b);
    path.cubicTo(13, 33, l, 27, l, 18);
    path.closeSubpath();
    return path;
}

// A small bone skull, the Death Warrior's sign.
void SkullSign(QPainter& p, qreal cx, qreal cy) {
    const Mat& b = Bone();
    Round(p, Oval(cx, cy, 5.5, 5).united(Box(cx - 3.5, cy + 2, 7, 5, 1.5)), b);
    Fill(p, Oval(cx - 2.3, cy + 0.5, 1.7, 1.9), b.dark.darker(220));
    Fill(p, Oval(cx + 2.3, cy + 0.5, 1.7, 1.9), b.dark.darker(220));
    Fill(p, Box(cx - 2.5, cy + 5, 5, 1), b.dark);
}

}  // namespace

// One heater shield in six materials: 36 wood, 37 the Death Warrior's, 38 gold,
// 39 steel, 40 dragon scale, 41 bronze.
QImage Shield(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    const QPainterPath outer = ShieldShape(0), face = ShieldShape(3);
    Mat rim, field;
    switch (index) {
        case 36: rim = Iron(); field = Wood(); break;
        case 37: rim = Bone(); field = DeathBlack(); break;
        case 38: rim = Gold(); field = Gold(); break;
        case 39: rim = Silver(); field = Steel(); break;
        case 40: rim = Bronze(); field = Dragon(); break;
        default: rim = Bronze(); field = Bronze(); break;
    }
    Bevel(p, outer, rim, 1.5);
    Bevel(p, face, field, 1.5);
    p.save();
    p.setClipPath(face);
    if (index == 36) {
        for (int x = 11; x <= 30; x += 6) Fill(p, Box(x, 0, 1, 41), field.dark);
        Fill(p, Box(0, 14, 41, 3), rim.base);
        Fill(p, Box(0, 14, 41, 1), rim.light);
    }
    if (index == 40) Scales(p, face, field, 4.5);
    if (index == 41) {
        // Rings beaten into the bronze round the boss.
        for (qreal r : {8.0, 13.0}) Fill(p, Oval(20.5, 19, r, r).subtracted(Oval(20.5, 19, r - 1.2, r - 1.2)), field.dark);
        for (qreal r : {7.0, 12.0}) Fill(p, Oval(20.5, 19, r, r).subtracted(Oval(20.5, 19, r - 0.8, r - 0.8)), field.light);
    }
    if (index == 38) {
        // Embossed rays from the boss.
        for (int k = 0; k < 8; ++k) {
            p.save();
            p.translate(20.5, 19);
            p.rotate(k * 45 + 22.5);
            Fill(p, Poly({{0, -2}, {20, -2.2}, {20, 2.2}, {0, 2}}), k % 2 ? field.light : field.dark.lighter(115));
            p.restore();
        }
    }
    p.restore();
    if (index == 37) {
        SkullSign(p, 20.5, 17);
    } else {
        const Mat boss = (index == 36) ? Iron() : (index == 40) ? Gold() : rim;
        Round(p, Oval(20.5, 19, 4.5, 4.5), boss);
        if (index == 38) Round(p, Oval(20.5, 19, 2.8, 2.8), MatOf(QColor(214, 36, 84)));
        Glint(p, 19, 17, boss.shine);
    }
    Glint(p, 9, 8, rim.shine);
    if (index != 36) Glint(p, 12, 12, field.shine);
    return canvas.Take();
}

namespace {

void Helmet(QPainter& p, const Mat& m) {
    QPainterPath dome;
    dome.moveTo(6, 24);
    dome.cubicTo(6, 4, 35, 4, 35, 24);
    dome.closeSubpath();
    const QPainterPath cheeks = Poly({{6, 22}, {13, 22}, {14, 30}, {10, 36}, {7, 34}}).united(Poly({{28, 22}, {35, 22}, {34, 34}, {31, 36}, {27, 30}}));
    const QPainterPath nose = Box(18.5, 22, 4, 12, 1.5);
    Bevel(p, cheeks, m, 1.2);
    Bevel(p, nose, m, 1.0);
    Round(p, dome, m);
    // Comb along the top and the band over the brow.
    Fill(p, Box(19, 6, 3, 17), m.dark);
    Fill(p, Box(19, 6.5, 1.5, 16), m.light);
    Bevel(p, Box(6, 20, 29, 4), m, 1.0);
    for (int x = 9; x <= 32; x += 5) Dot(p, x, 21, m.shine);
    Glint(p, 12, 11, m.shine);
}

}  // namespace

// 42 gold, 44 silver and 45 steel helmets share one shape; 43 a golden crown,
// 46 the devil's horned helmet, 47 a captain's hat, 48 a wizard's hat.
QImage Headgear(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    switch (index) {
        case 42: Helmet(p, Gold()); break;
        case 44: Helmet(p, Silver()); break;
        case 45: Helmet(p, Steel()); break;
        case 46: {
            const Mat& horn = Bone();
            QPainterPath left;
            left.moveTo(9, 17);
            left.cubicTo(2, 15, 1, 8, 3, 2);
            left.cubicTo(5, 8, 9, 10, 14, 12);
            left.closeSubpath();
            QTransform mirror(-1, 0, 0, 1, 41, 0);
            Round(p, left, horn);
            Round(p, mirror.map(left), horn);
            Helmet(p, DevilRed());
            // Dark eye slits.
            Fill(p, Poly({{10, 26}, {17, 25}, {17, 27}, {11, 28}}), QColor(20, 6, 6));
            Fill(p, Poly({{31, 26}, {24, 25}, {24, 27}, {30, 28}}), QColor(20, 6, 6));
            break;
        }
        case 43: {
            const Mat& g = Gold();
            const QPainterPath crown = Poly({{4, 33}, {4, 12}, {11, 21}, {15, 8}, {20.5, 19}, {26, 8}, {30, 21}, {37, 12}, {37, 33}});
            Bevel(p, crown, g, 1.5);
            Bevel(p, Box(4, 27, 33, 7), g, 1.2);
            const QPointF tips[] = {{4, 11}, {15, 7}, {26, 7}, {37, 11}};
            for (const QPointF& t : tips) Round(p, Oval(t.x(), t.y(), 2.3, 2.3), g);
            Gem(p, 20.5, 29.5, 3.4, QColor(214, 36, 84));
            Gem(p, 11, 29.5, 2.8, QColor(44, 186, 224));
            Gem(p, 30, 29.5, 2.8, QColor(60, 184, 76));
            Glint(p, 8, 18, g.shine);
            break;
        }
        case 47: {
            const Mat navy = MatOf(QColor(52, 60, 104));
            // A bicorne from the front: two upturned points and a peaked crown.
            QPainterPath hat;
            hat.moveTo(1, 20);
            hat.cubicTo(8, 19, 12, 6, 20.5, 6);
            hat.cubicTo(29, 6, 33, 19, 40, 20);
            hat.cubicTo(36, 27, 30, 33, 20.5, 33);
            hat.cubicTo(11, 33, 5, 27, 1, 20);
            hat.closeSubpath();
            Round(p, hat, navy);
            // Gold braid along the lower edge, inside the hat's outline.
            QPainterPath braid;
            braid.moveTo(1, 20);
            braid.cubicTo(5, 27, 11, 33, 20.5, 33);
            braid.cubicTo(30, 33, 36, 27, 40, 20);
            p.save();
            p.setClipPath(hat);
            p.setPen(QPen(Gold().base, 4.0));
            p.drawPath(braid);
            p.setPen(QPen(Gold().light, 1.0));
            p.drawPath(braid.translated(0, -1.2));
            p.restore();
            // The cockade and its feather.
            Round(p, Oval(20.5, 23, 4.5, 4.5), MatOf(QColor(200, 40, 40)));
            Round(p, Oval(20.5, 23, 2, 2), Gold());
            QPainterPath plume;
            plume.moveTo(22, 20);
            plume.cubicTo(26, 10, 32, 6, 37, 5);
            plume.cubicTo(33, 10, 28, 16, 24, 22);
            plume.closeSubpath();
            Round(p, plume, MatOf(QColor(236, 232, 220)));
            Glint(p, 14, 14, navy.shine);
            break;
        }
        default: {  // 48
            const Mat blue = MatOf(QColor(52, 74, 176));
            QPainterPath cone;
            cone.moveTo(9, 31);
            cone.cubicTo(14, 22, 17, 10, 22, 3);
            cone.cubicTo(26, 1, 31, 4, 34, 9);
            cone.cubicTo(30, 7, 27, 8, 26, 11);
            cone.cubicTo(27, 18, 29, 25, 32, 31);
            cone.closeSubpath();
            Round(p, cone, blue);
            Round(p, Oval(20.5, 32, 19, 5.5), blue);
            Fill(p, Oval(20.5, 31, 11.5, 2.6), blue.dark);
            Fill(p, Box(12, 26, 17.5, 3), Gold().base);
            const QPointF stars[] = {{19, 16}, {24, 21}, {16, 23}, {23, 11}};
            for (const QPointF& s : stars) Glint(p, static_cast<int>(s.x()), static_cast<int>(s.y()), Gold().light);
            Glint(p, 6, 31, blue.shine);
            break;
        }
    }
    return canvas.Take();
}

namespace {

QPainterPath CuirassShape() {
    QPainterPath path;
    path.moveTo(6, 8);
    path.lineTo(13, 4);
    path.quadTo(20.5, 11, 28, 4);
    path.lineTo(35, 8);
    path.quadTo(29, 13, 31, 20);
    path.lineTo(32, 32);
    path.quadTo(20.5, 39, 9, 32);
    path.lineTo(10, 20);
    path.quadTo(12, 13, 6, 8);
    path.closeSubpath();
    return path;
}

}  // namespace

// 49 a quilted tunic with sleeves; 50 wooden, 51 golden bronze, 52
// dragon-scale and 53 steel breastplates of one shape; 54 the Death
// Warrior's breastplate of ribs.
QImage BodyArmour(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    if (index == 49) {
        // A padded tunic laid flat: body, sleeves out to the sides and a laced
        // collar, the cloth quilted in diamonds. Sleeves make it a garment at
        // a glance, where a cloak without them read as a tent.
        const Mat cloth = MatOf(QColor(150, 52, 60));
        QPainterPath tunic;
        tunic.moveTo(14, 4);
        tunic.quadTo(20.5, 9, 27, 4);
        tunic.lineTo(35, 7);
        tunic.lineTo(40, 20);
        tunic.lineTo(33, 23);
        tunic.lineTo(31, 17);
        tunic.lineTo(31, 37);
        tunic.quadTo(20.5, 39.5, 10, 37);
        tunic.lineTo(10, 17);
        tunic.lineTo(8, 23);
        tunic.lineTo(1, 20);
        tunic.lineTo(6, 7);
        tunic.closeSubpath();
        Bevel(p, tunic, cloth, 1.5);
        p.save();
        p.setClipPath(tunic);
        // Quilting: two families of diagonal seams with a lit edge beside each.
        for (int k = -40; k < 60; k += 6) {
            Stroke(p, QPointF(k, 0), QPointF(k + 41, 41), cloth.dark, 0.9);
            Stroke(p, QPointF(k + 41, 0), QPointF(k, 41), cloth.dark, 0.9);
        }
        p.restore();
        // Cuffs and hem in a darker band, the sleeve seams at the shoulders.
        Bevel(p, Poly({{33, 23}, {40, 20}, {39, 17.5}, {32, 20.5}}), Dimmed(cloth, 140), 0.6);
        Bevel(p, Poly({{8, 23}, {1, 20}, {2, 17.5}, {9, 20.5}}), Dimmed(cloth, 140), 0.6);
        Bevel(p, Poly({{10, 34.5}, {31, 34.5}, {31, 37}, {20.5, 39.5}, {10, 37}}), Dimmed(cloth, 140), 0.6);
        Stroke(p, QPointF(10, 9), QPointF(10, 17), cloth.dark, 1.0);
        Stroke(p, QPointF(31, 9), QPointF(31, 17), cloth.dark, 1.0);
        // The collar, open at the throat and laced.
        Fill(p, Poly({{17, 6}, {24, 6}, {20.5, 15}}), cloth.dark.darker(160));
        for (int y : {8, 11}) Stroke(p, QPointF(18.2, y), QPointF(22.8, y + 1.5), Leather().light, 0.9);
        Glint(p, 14, 12, cloth.shine);
        return canvas.Take();
    }
    if (index == 54) {
        // A breastplate of black iron, the Death Warrior's ribs riveted over
        // it: armour first, bone second.
        const Mat& iron = DeathBlack();
        const Mat& b = Bone();
        const QPainterPath plate = CuirassShape();
        Bevel(p, plate, iron, 1.6);
        p.save();
        p.setClipPath(plate);
        Bevel(p, Box(19, 6, 5, 32, 2), b, 0.9);  // the spine down the middle
        for (int k = 0; k < 4; ++k) {
            const qreal y = 13 + k * 5.6, w = 11.5 - k * 0.8;
            QPainterPath rib;
            rib.moveTo(21.5, y);
            rib.cubicTo(21.5 - w, y - 2.5, 21.5 - w - 2, y + 4.5, 21.5 - w + 0.5, y + 5.5);
            rib.lineTo(21.5 - w + 3, y + 4.6);
            rib.cubicTo(21.5 - w + 1, y + 2.6, 21.5 - w + 3, y + 1, 21.5, y + 3.2);
            rib.closeSubpath();
            Bevel(p, rib, b, 0.9);
            Bevel(p, QTransform(-1, 0, 0, 1, 43, 0).map(rib), b, 0.9);
        }
        for (int y = 8; y < 37; y += 4) Fill(p, Box(19.5, y, 4, 1), b.dark);
        p.restore();
        // The iron rim round the neck and the arm holes, with rivets.
        p.save();
        p.setPen(QPen(iron.light, 1.4));
        QPainterPath neck;
        neck.moveTo(13, 5);
        neck.quadTo(20.5, 12, 28, 5);
        p.drawPath(neck);
        p.restore();
        for (const QPoint& r : {QPoint(8, 9), QPoint(33, 9), QPoint(11, 31), QPoint(30, 31), QPoint(12, 20), QPoint(29, 20)})
            Dot(p, r.x(), r.y(), Silver().light);
        Glint(p, 10, 12, iron.shine);
        return canvas.Take();
    }
    Mat m;
    switch (index) {
        case 50: m = MatOf(QColor(172, 116, 62)); break;
        case 51: m = RedGold(); break;
        case 52: m = Dragon(); break;
        default: m = Steel(); break;
    }
    const QPainterPath plate = CuirassShape();
    Bevel(p, plate, m, 1.6);
    p.save();
    p.setClipPath(plate);
    if (index == 50) {
        for (int y = 11; y < 38; y += 6) Fill(p, Box(0, y, 41, 1.2), m.dark);
        for (int y = 13; y < 38; y += 6) Fill(p, Box(19.5, y, 2, 2), DarkLeather().base);
    } else if (index == 52) {
        Scales(p, plate, m, 4.2);
    } else {
        // Pectoral curves and the middle ridge of beaten metal.
        QPainterPath pecs;
        pecs.moveTo(11, 17);
        pecs.quadTo(16, 23, 20.5, 19);
        pecs.quadTo(25, 23, 30, 17);
        p.save();
        p.setPen(QPen(m.dark, 1.3));
        p.drawPath(pecs);
        p.setPen(QPen(m.light, 1.0));
        p.drawPath(pecs.translated(0, 1.5));
        p.restore();
        Fill(p, Box(20, 20, 1.5, 16), m.light);
        Fill(p, Box(21.5, 20, 1, 16), m.dark);
    }
    p.restore();
    // Trim along the neck and the arm holes.
    const Mat trim = (index == 52) ? Gold() : (index == 50) ? DarkLeather() : m;
    p.save();
    p.setPen(QPen(trim.light, 1.4));
    QPainterPath neck;
    neck.moveTo(13, 5);
    neck.quadTo(20.5, 12, 28, 5);
    p.drawPath(neck);
    p.restore();
    for (const QPointF& r : {QPointF(12, 30), QPointF(29, 30), QPointF(9, 9), QPointF(32, 9)}) Dot(p, static_cast<int>(r.x()), static_cast<int>(r.y()), m.shine);
    Glint(p, 13, 12, m.shine);
    return canvas.Take();
}

// 55 gloves, 56 bracers, 57 sandals, 58 boots, 59 a tabard.
QImage Garment(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    switch (index) {
        case 55: {
            const Mat& l = Leather();
            // One glove, fingers up, thumb out to the left, a flared cuff.
            const QPainterPath fingers = Box(12, 6, 4.6, 14, 2.3).united(Box(16.8, 3, 4.6, 15, 2.3)).united(Box(21.6, 4, 4.6, 15, 2.3)).united(Box(26.4, 8, 4.2, 12, 2.1));
            const QPainterPath thumb = Bar({13, 24}, {5, 16}, 5).united(Oval(5.5, 16.5, 2.6, 2.6));
            const QPainterPath palm = Box(12, 14, 18.6, 15, 3);
            Bevel(p, thumb, l, 1.0);
            Bevel(p, fingers, l, 1.0);
            Bevel(p, palm, l, 1.3);
            for (qreal x : {16.6, 21.4, 26.2}) Stroke(p, QPointF(x, 9), QPointF(x, 18), l.dark, 0.9);
            Bevel(p, Poly({{11, 28}, {31, 28}, {34, 38}, {8, 38}}), DarkLeather(), 1.2);
            Fill(p, Box(10, 30, 22, 1), DarkLeather().light);
            Glint(p, 15, 17, l.shine);
            break;
        }
        case 56: {
            // A pair of short forearm guards lying crossed, each a tapered
            // tube with its open wide end towards the viewer and laces along
            // its back: short and hollow, they read as bracers, not greaves.
            const Mat& iron = DeathBlack();
            for (int k = 0; k < 2; ++k) {
                p.save();
                p.translate(k ? 25 : 16, k ? 22 : 19);
                p.rotate(k ? 58 : -58);
                // The tube from the wrist (x = -10) to the wide elbow end (x = 10).
                const QPainterPath tube = Poly({{-10, -4.4}, {10, -6.4}, {10, 6.4}, {-10, 4.4}});
                Bevel(p, tube, iron, 1.3);
                Bevel(p, Box(-10.5, -4.8, 3, 9.6, 1), Bone(), 0.6);  // the bone rim of the wrist
                // Laces across the back.
                for (qreal x : {-4.0, 1.0, 6.0}) {
                    Stroke(p, QPointF(x - 1.5, -2.5), QPointF(x + 1.5, 2.5), DarkLeather().light, 1.1);
                    Stroke(p, QPointF(x + 1.5, -2.5), QPointF(x - 1.5, 2.5), DarkLeather().light, 1.1);
                }
                // The open end: the rim and the dark inside of the tube.
                Bevel(p, Oval(10, 0, 2.8, 6.6), Bone(), 0.7);
                Fill(p, Oval(10.3, 0.3, 1.5, 5.0), QColor(20, 14, 22));
                p.restore();
            }
            break;
        }
        case 57: {
            // A pair seen from above: tan soles, dark straps over the toes and
            // the instep, joined by a thong.
            const Mat& strap = DarkLeather();
            for (int k = 0; k < 2; ++k) {
                p.save();
                p.translate(k ? 28 : 13, 20.5);
                p.rotate(k ? 7 : -7);
                QPainterPath sole;
                sole.moveTo(0, -17);
                sole.cubicTo(6, -17, 7.5, -10, 6.5, -3);
                sole.cubicTo(5.5, 4, 5, 10, 4, 14);
                sole.cubicTo(3, 18, -3, 18, -4, 14);
                sole.cubicTo(-5, 10, -5.5, 4, -6.5, -3);
                sole.cubicTo(-7.5, -10, -6, -17, 0, -17);
                sole.closeSubpath();
                Bevel(p, sole, Leather(), 1.3);
                Fill(p, Oval(-1, -9, 3.5, 5), Leather().light);
                p.save();
                p.setClipPath(sole);
                Bevel(p, Box(-8, -11, 16, 3.2), strap, 0.8);
                Bevel(p, Box(-8, -1, 16, 3.2), strap, 0.8);
                p.restore();
                Bevel(p, Box(-1.3, -9, 2.6, 9), strap, 0.6);
                Dot(p, k ? 4 : 3, 0, Gold().light);
                p.restore();
            }
            break;
        }
        case 58: {
            const Mat& l = Leather();
            QPainterPath boot;
            boot.moveTo(8, 6);
            boot.lineTo(24, 6);
            boot.lineTo(24, 24);
            boot.cubicTo(30, 25, 37, 27, 38, 32);
            boot.lineTo(38, 36);
            boot.lineTo(7, 36);
            boot.lineTo(8, 24);
            boot.closeSubpath();
            Bevel(p, boot, l, 1.6);
            Bevel(p, Box(6, 4, 20, 7, 1.5), DarkLeather(), 1.2);  // folded top
            Bevel(p, Box(7, 33, 31.5, 4, 1), DarkLeather(), 0.8);  // sole
            Bevel(p, Box(7, 31, 8, 6), DarkLeather(), 0.8);        // heel
            Stroke(p, QPointF(22, 12), QPointF(22, 24), l.dark, 1);
            Glint(p, 12, 15, l.shine);
            break;
        }
        default: {  // 59
            const Mat red = MatOf(QColor(170, 36, 36));
            QPainterPath tabard;
            tabard.moveTo(8, 5);
            tabard.lineTo(15, 5);
            tabard.quadTo(20.5, 10, 26, 5);
            tabard.lineTo(33, 5);
            tabard.lineTo(32, 38);
            tabard.lineTo(22, 38);
            tabard.lineTo(20.5, 30);
            tabard.lineTo(19, 38);
            tabard.lineTo(9, 38);
            tabard.closeSubpath();
            Bevel(p, tabard, Gold(), 1.5);
            Bevel(p, Box(11, 12, 19, 17, 1).intersected(tabard), red, 1.2);
            // A golden sun on the red field.
            Round(p, Oval(20.5, 20.5, 4, 4), Gold());
            for (int k = 0; k < 8; ++k) {
                p.save();
                p.translate(20.5, 20.5);
                p.rotate(k * 45);
                Fill(p, Poly({{-1, -5}, {1, -5}, {0, -7.5}}), Gold().light);
                p.restore();
            }
            Stroke(p, QPointF(14, 30), QPointF(14, 37), Gold().dark, 1);
            Stroke(p, QPointF(27, 30), QPointF(27, 37), Gold().dark, 1);
            Glint(p, 11, 8, Gold().shine);
            break;
        }
    }
    return canvas.Take();
}

}  // namespace art::icon_kit
