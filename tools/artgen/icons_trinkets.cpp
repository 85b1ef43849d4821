// Icons of small things: flasks, crests, keys, jewellery and relics.
#include <cmath>

#include "art.h"
#include "icons_kit.h"

namespace art::icon_kit {

namespace {

// Shared stone tones for the crest, the pendants, the rings and the cross, so that one gem reads
// the same on every icon.
const QColor kRuby(214, 36, 84), kEmerald(60, 184, 76), kSapphire(52, 110, 230), kAmethyst(150, 86, 226), kTopaz(238, 200, 40);

}  // namespace

// One round-bottomed flask with four potions: red, blue, green and amber.
QImage Flask(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    const QColor liquids[4] = {QColor(206, 34, 40), QColor(44, 96, 220), QColor(52, 176, 64), QColor(232, 160, 30)};
    // The index picks the potion straight from `liquids`, so it must be 0..3, the flask range.
    const Mat potion = MatOf(liquids[index]);
    const Mat& glass = Glass();
    // The body is centred at y 27 with radius 11.5, so its top is at 15.5 and the neck, reaching
    // down to y 20, sinks into it; the united outline is filled as empty glass before anything is
    // laid over it.
    const QPainterPath body = Oval(20.5, 27, 12, 11.5);
    const QPainterPath neck = Box(16.5, 8, 8, 12);
    Fill(p, neck.united(body), glass.base);
    // The potion up to its surface, as a round body of its own colour.
    const QPainterPath liquid = body.intersected(Box(0, 23, 41, 20));
    Round(p, liquid, potion);
    // The lit surface ellipse is cut to the body so that its ends never poke out past the glass
    // wall.
    Fill(p, Oval(20.5, 23.5, 11.3, 1.6).intersected(body), potion.light);
    // The body minus itself shifted 1.5 up and left leaves a crescent on the lower-right rim;
    // taking out the liquid keeps that shade only on the empty glass above the surface.
    Fill(p, body.subtracted(body.translated(-1.5, -1.5)).subtracted(liquid), glass.dark);
    // Shine of the glass, the lip and the cork.
    QPainterPath streak;
    streak.moveTo(11, 26);
    streak.quadTo(11, 19, 16, 17);
    // The white round-capped pen lives only between save and restore, so it does not stay set on
    // the painter for the later helpers.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(streak);
    p.restore();
    Fill(p, Box(18, 10, 1.5, 8), glass.light);
    // The lip is wider than the neck (14.5..26.5 against 16.5..24.5) and is drawn after it so that
    // it overlaps; the cork, drawn last, covers the lip's top from y 7 down.
    Bevel(p, Box(14.5, 7, 12, 3.5, 1.5), glass, 0.8);
    Bevel(p, Box(16.5, 2, 8, 6, 1.5), Wood(), 1.0);
    Glint(p, 13, 31, potion.shine);
    return canvas.Take();
}

// A coat of arms under a crown between laurel sprigs (37 × 38):
// 4 a gold star on blue, 5 a silver crescent on red, 6 a gold chevron on green.
QImage Crest(int index) {
    // At 37 pixels wide the centre line is x 18.5, which every shape below is placed round.
    Canvas canvas(QSize(37, 38));
    QPainter& p = canvas.p;
    const Mat leaf = MatOf(QColor(70, 150, 60));
    for (int side = 0; side < 2; ++side) {
        // Side 0 goes to the left (dir −1), side 1 to the right. For example, leaf k = 4 on the
        // left sits at y 32.4, x 18.5 − (14 − 2.8 − 2) = 9.3, turned −68°. The lower leaves draw
        // in towards the shield's point.
        const qreal dir = side ? 1 : -1;
        for (int k = 0; k < 5; ++k) {
            const qreal y = 14 + k * 4.6, x = 18.5 + dir * (14 - k * 0.7 - (k == 4 ? 2 : 0));
            // Translating and then rotating tilts each leaf oval about its own centre; restore
            // undoes this before the next leaf.
            p.save();
            p.translate(x, y);
            p.rotate(dir * (20 + k * 12));
            Bevel(p, Oval(0, 0, 2.2, 3.6), leaf, 0.8);
            p.restore();
        }
    }
    Mat field;
    // Only 4 and 5 are named, so any other index gets the green field and, below, the chevron.
    switch (index) {
        case 4: field = MatOf(QColor(40, 70, 170)); break;
        case 5: field = MatOf(QColor(176, 32, 36)); break;
        default: field = MatOf(QColor(36, 120, 60)); break;
    }
    QPainterPath shield;
    shield.moveTo(9, 10);
    shield.lineTo(28, 10);
    shield.lineTo(28, 22);
    shield.cubicTo(28, 29, 22, 33, 18.5, 36);
    shield.cubicTo(15, 33, 9, 29, 9, 22);
    shield.closeSubpath();
    // The whole outline is bevelled in gold first; the field, shrunk inside it, leaves this gold
    // showing as the border.
    Bevel(p, shield, Gold(), 1.2);
    // The transform scales about (18.5, 21): a point goes to 18.5 + 0.78·(x − 18.5), 21 + 0.8·(y −
    // 21). The corner (9, 10) lands on (11.09, 12.2) and the tip (18.5, 36) on (18.5, 33).
    const QTransform inner = QTransform::fromTranslate(18.5, 21).scale(0.78, 0.8).translate(-18.5, -21);
    const QPainterPath face = inner.map(shield);
    Bevel(p, face, field, 1.0);
    if (index == 4) {
        Bevel(p, Star(18.5, 21, 6, 2.4), Gold(), 0.7);
    } else if (index == 5) {
        Bevel(p, Oval(18.5, 21, 6, 6).subtracted(Oval(20.5, 19.5, 5, 5)), Silver(), 0.7);
    } else {
        // The chevron polygon is cut to the face so that its arms stop at the gold border.
        Bevel(p, Poly({{11, 26}, {18.5, 16}, {26, 26}, {26, 30}, {18.5, 20.5}, {11, 30}}).intersected(face), Gold(), 0.7);
    }
    // The crown over the shield.
    const Mat& g = Gold();
    // The crown's base lies on the shield's flat top at y 10 and is drawn after the shield, so it
    // covers that edge.
    Bevel(p, Poly({{10, 10}, {10, 4}, {14, 7}, {18.5, 1}, {23, 7}, {27, 4}, {27, 10}}), g, 1.0);
    Dot(p, 18, 6, kRuby);
    Glint(p, 12, 13, field.shine);
    return canvas.Take();
}

// One key in steel (12), bronze (13) and gold (14).
QImage Key(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    // 12 is steel, 13 bronze; any other index falls through to gold.
    const Mat m = index == 12 ? Steel() : index == 13 ? Bronze() : Gold();
    const QPainterPath bow = Oval(11, 11, 8.5, 8.5).subtracted(Oval(11, 11, 3.6, 3.6));
    const QPainterPath shaft = Bar({15, 15}, {36, 36}, 4.6);
    // The bit: two teeth on the lower left of the shaft's end.
    const QPainterPath bit = Poly({{30, 30}, {33.5, 26.5}, {22.5, 37.5}, {26, 34}}).united(
        Poly({{29.5, 33.5}, {25, 38}, {22, 35}, {26.5, 30.5}})).united(Poly({{34.5, 37.5}, {30, 42}, {27, 39}, {31.5, 34.5}}));
    // The shaft and the bit are united so that one bevel runs round them with no seam between.
    Bevel(p, shaft.united(bit), m, 1.2);
    // The bow is painted after the shaft, so it covers the shaft's upper end, which starts inside
    // the ring at (15, 15).
    Round(p, bow, m);
    Bevel(p, Oval(17.5, 17.5, 3, 3), m, 0.8);  // the collar
    // Points such as (19, 18) lie above the shaft's centre line y = x, so this thin light bar runs
    // along the shaft's upper side.
    Fill(p, Bar({19, 18}, {34, 33}, 1.0), m.light);
    Glint(p, 7, 6, m.shine);
    return canvas.Take();
}

namespace {

// Links of a chain hanging in a V from the top corners to (20.5, bottom).
void Chain(QPainter& p, const Mat& m, qreal bottom) {
    for (int side = 0; side < 2; ++side) {
        const QPointF a(side ? 35 : 6, 3), b(20.5, bottom);
        // Eight links per side at fractions k/7; k = 7 falls on (20.5, bottom), so both sides end
        // on the same link. On the left with bottom 19, k = 1 sits at (8.07, 5.29).
        for (int k = 0; k <= 7; ++k) {
            const QPointF c = a + (b - a) * (k / 7.0);
            Bevel(p, Oval(c.x(), c.y(), 1.8, 1.8), m, 0.6);
        }
    }
}

// The drop is pointed at (cx, top) and round at top + h; w sets the control points, so the drawn
// half-width stays under w.
QPainterPath Drop(qreal cx, qreal top, qreal w, qreal h) {
    QPainterPath path;
    path.moveTo(cx, top);
    path.cubicTo(cx + w, top + h * 0.3, cx + w * 0.8, top + h, cx, top + h);
    path.cubicTo(cx - w * 0.8, top + h, cx - w, top + h * 0.3, cx, top);
    path.closeSubpath();
    return path;
}

void Ring(QPainter& p, const Mat& metal, const QColor& stone) {
    // The hole is set 1.5 lower than the band, so the far side of the band shows thicker than the
    // front.
    const QPainterPath band = Oval(20.5, 26, 14, 10).subtracted(Oval(20.5, 27.5, 9.5, 5.5));
    Round(p, band, metal);
    // The front of the band is lit, the inside of the far side shadowed.
    Fill(p, Oval(20.5, 27.5, 10.5, 6.5).subtracted(Oval(20.5, 27.5, 9.5, 5.5)).intersected(Box(0, 20, 41, 7)), metal.dark);
    // The setting rises from the band top to y 10, where the gem is centred.
    Bevel(p, Poly({{13, 18}, {28, 18}, {25, 10}, {16, 10}}), metal, 1.0);
    Gem(p, 20.5, 10, 7, stone);
    Glint(p, 10, 29, metal.shine);
}

}  // namespace

// 60..62 pendants on a chain, 63..67 rings, 72 a medal, 73 a round amulet.
QImage Jewel(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    // 60 is gold with a ruby, 61 silver with a sapphire, 62 bronze with an emerald.
    if (index >= 60 && index <= 62) {
        const Mat m = index == 60 ? Gold() : index == 61 ? Silver() : Bronze();
        const QColor stone = index == 60 ? kRuby : index == 61 ? kSapphire : kEmerald;
        Chain(p, m, 19);
        Bevel(p, Box(18.5, 17, 4, 4, 1.5), m, 0.8);
        // The bail box spans y 17..21 and hides the join between the chain's last link and the
        // pendant's pointed top at 19.
        Round(p, Drop(20.5, 19, 11, 20), m);
        Round(p, Drop(20.5, 23.5, 6.5, 12.5), MatOf(stone));
        Glint(p, 18, 28, QColor(255, 255, 255));
        return canvas.Take();
    }
    if (index >= 63 && index <= 67) {
        switch (index) {
            case 63: Ring(p, Gold(), kRuby); break;
            case 64: Ring(p, Silver(), kSapphire); break;
            case 65: Ring(p, Gold(), kEmerald); break;
            case 66: Ring(p, Silver(), kAmethyst); break;
            default: Ring(p, Bronze(), kTopaz); break;
        }
        return canvas.Take();
    }
    // The two ribbon halves cross at the bottom, and the medal, whose top is at 18.5, covers their
    // ends.
    if (index == 72) {
        // A red-and-white ribbon and a gold medal with a star.
        const Mat red = MatOf(QColor(190, 36, 40));
        Bevel(p, Poly({{9, 2}, {19, 2}, {24, 21}, {17, 23}}), red, 1.0);
        Bevel(p, Poly({{22, 2}, {32, 2}, {24, 23}, {17, 21}}), MatOf(QColor(40, 70, 170)), 1.0);
        Fill(p, Poly({{13, 2}, {15.5, 2}, {20, 20}, {18, 20.5}}), QColor(236, 236, 236));
        Fill(p, Poly({{25.5, 2}, {28, 2}, {22, 20.5}, {20.5, 20}}), QColor(236, 236, 236));
        Round(p, Oval(20.5, 28.5, 10, 10), Gold());
        // A thin dark ring between radii 6 and 7 marks the medal's raised inner rim.
        Fill(p, Oval(20.5, 28.5, 7, 7).subtracted(Oval(20.5, 28.5, 6, 6)), Gold().dark);
        Fill(p, Star(20.5, 28.8, 5.2, 2.2), Gold().light);
        Glint(p, 15, 23, Gold().shine);
        return canvas.Take();
    }
    // 73: a round amulet, a blue eye of enamel in a golden rim.
    Chain(p, Gold(), 17);
    // Every index not handled above is drawn as this amulet; its discs are painted from the
    // outside in, so each covers the centre of the one before.
    Round(p, Oval(20.5, 27, 11.5, 11.5), Gold());
    Round(p, Oval(20.5, 27, 7.5, 7.5), MatOf(QColor(40, 90, 190)));
    Fill(p, Oval(20.5, 27, 6, 3.4), QColor(240, 240, 236));
    Fill(p, Oval(20.5, 27, 2.8, 2.8), QColor(36, 120, 200));
    Fill(p, Oval(20.5, 27, 1.3, 1.3), QColor(10, 14, 30));
    Glint(p, 14, 21, Gold().shine);
    return canvas.Take();
}

// 68 an ankh, 69 a cross, 70 a crystal ball, 71 a vase, 74 an hourglass,
// 75 a statuette.
QImage Relic(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    // The default branch takes 75 and any other index.
    switch (index) {
        case 68: {
            const Mat& g = Gold();
            // The loop spans y 2..20 and overlaps the arms at 18; it is drawn after them so that
            // it lies on top.
            const QPainterPath loop = Oval(20.5, 11, 7.5, 9).subtracted(Oval(20.5, 11, 3.4, 5.4));
            const QPainterPath arms = Poly({{6, 18}, {35, 18}, {35, 24}, {6, 24}});
            const QPainterPath stem = Poly({{17.5, 22}, {23.5, 22}, {26, 38}, {15, 38}});
            Bevel(p, arms.united(stem), g, 1.4);
            Round(p, loop, g);
            Glint(p, 15, 6, g.shine);
            Glint(p, 9, 20, g.shine);
            break;
        }
        case 69: {
            const Mat& s = Silver();
            // Both bars are united so the cross gets one rim; the upright's light stripe and the
            // ruby at the crossing follow it.
            Bevel(p, Box(17, 2, 7, 37, 1).united(Box(7, 10, 27, 7, 1)), s, 1.4);
            Fill(p, Box(19.5, 4, 1.5, 33), s.light);
            Gem(p, 20.5, 13, 4.5, kRuby);
            Glint(p, 10, 12, s.shine);
            break;
        }
        case 70: {
            const Mat& b = Bronze();
            Bevel(p, Poly({{12, 28}, {29, 28}, {33, 38}, {8, 38}}), b, 1.2);
            Bevel(p, Box(9, 26, 23, 4, 1.5), b, 1.0);
            const Mat orb = MatOf(QColor(140, 120, 230));
            // The orb's bottom reaches y 28.5, into the collar at 26..30, so the collar seems to
            // hold it.
            Round(p, Oval(20.5, 15.5, 13, 13), orb);
            // Mist swirling inside the glass.
            QPainterPath swirl;
            swirl.moveTo(12, 18);
            swirl.cubicTo(16, 10, 24, 24, 29, 13);
            p.save();
            p.setPen(QPen(orb.light, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(swirl);
            p.restore();
            Fill(p, Oval(15, 10, 3.5, 2.5), QColor(255, 255, 255));
            Glint(p, 26, 22, orb.shine);
            break;
        }
        case 71: {
            const Mat clay = MatOf(QColor(196, 104, 52));
            QPainterPath vase;
            vase.moveTo(15, 3);
            vase.lineTo(26, 3);
            vase.lineTo(24, 10);
            vase.cubicTo(36, 13, 36, 27, 25, 33);
            vase.lineTo(28, 38);
            vase.lineTo(13, 38);
            vase.lineTo(16, 33);
            vase.cubicTo(5, 27, 5, 13, 17, 10);
            vase.closeSubpath();
            // Handles from the neck to the shoulders.
            QPainterPath handles = Oval(11, 11.5, 4.5, 4).subtracted(Oval(11, 11.5, 2.2, 1.8));
            handles = handles.united(Oval(30, 11.5, 4.5, 4).subtracted(Oval(30, 11.5, 2.2, 1.8)));
            // The handles are bevelled before the body, so the body covers their inner halves and
            // only the outer loops show.
            Bevel(p, handles, clay, 1.0);
            Round(p, vase, clay);
            // A black band with a meander-like row of squares.
            p.save();
            // The band and the stripes are full-width boxes; the clip makes them follow the vase's
            // curved sides.
            p.setClipPath(vase);
            Fill(p, Box(0, 19, 41, 6), QColor(40, 24, 18));
            // Squares at x 9, 13 and so on up to 29: six light marks on the black band.
            for (int x = 9; x < 33; x += 4) Fill(p, Box(x, 20.5, 2, 3), clay.light);
            Fill(p, Box(0, 14, 41, 1), QColor(40, 24, 18));
            Fill(p, Box(0, 28, 41, 1), QColor(40, 24, 18));
            p.restore();
            Bevel(p, Box(14, 2, 13, 3, 1), clay, 0.8);
            Glint(p, 12, 16, clay.shine);
            break;
        }
        case 74: {
            const Mat& w = Wood();
            const Mat& glass = Glass();
            QPainterPath bulbs;
            bulbs.moveTo(11, 7);
            bulbs.lineTo(30, 7);
            bulbs.cubicTo(30, 16, 22, 17, 22, 20.5);
            bulbs.cubicTo(22, 24, 30, 25, 30, 34);
            bulbs.lineTo(11, 34);
            bulbs.cubicTo(11, 25, 19, 24, 19, 20.5);
            bulbs.cubicTo(19, 17, 11, 16, 11, 7);
            bulbs.closeSubpath();
            Fill(p, bulbs, glass.base);
            const Mat sand = MatOf(QColor(226, 184, 96));
            // Both sand shapes are cut to the bulbs' outline: a band left in the upper bulb and a
            // pile peaking at (20.5, 26) in the lower.
            Fill(p, bulbs.intersected(Box(0, 11, 41, 6)), sand.base);  // what is left above
            Fill(p, bulbs.intersected(Poly({{11, 34}, {20.5, 26}, {30, 34}})), sand.base);
            Fill(p, Box(20, 17, 1.2, 12), sand.light);  // the falling stream
            Fill(p, Box(13, 9, 1.5, 5), glass.light);
            Fill(p, Box(13, 27, 1.5, 4), glass.light);
            // The frame goes on last, so its plates and posts cover the glass's flat ends and its
            // sides.
            Bevel(p, Box(7, 3, 27, 4.5, 1.5), w, 1.0);
            Bevel(p, Box(7, 34, 27, 4.5, 1.5), w, 1.0);
            Bevel(p, Box(8.5, 7, 2.5, 27), w, 0.6);
            Bevel(p, Box(30, 7, 2.5, 27), w, 0.6);
            Glint(p, 11, 4, w.shine);
            break;
        }
        default: {  // 75: a golden idol on a stone plinth
            const Mat& g = Gold();
            Bevel(p, Box(9, 32, 23, 7, 1), Stone(), 1.2);
            Bevel(p, Box(11, 29, 19, 4), Stone(), 1.0);
            QPainterPath robe;
            robe.moveTo(17, 13);
            robe.lineTo(24, 13);
            robe.cubicTo(26, 18, 27, 24, 28, 29);
            robe.lineTo(13, 29);
            robe.cubicTo(14, 24, 15, 18, 17, 13);
            robe.closeSubpath();
            // Arms raised, holding up a sun.
            const QPainterPath arms = Bar({17, 15}, {10, 9}, 3.2).united(Bar({24, 15}, {31, 9}, 3.2));
            // The arms are bevelled before the robe, so the robe covers their shoulder ends; the
            // discs painted later sit at their raised hands.
            Bevel(p, arms, g, 0.8);
            Round(p, robe, g);
            Round(p, Oval(20.5, 9.5, 4.2, 4.5), g);
            Round(p, Oval(9.5, 6.5, 2.8, 2.8), g);
            Round(p, Oval(31.5, 6.5, 2.8, 2.8), g);
            Fill(p, Box(18.5, 9, 1.2, 1.2), g.dark);
            Fill(p, Box(21.5, 9, 1.2, 1.2), g.dark);
            Stroke(p, QPointF(20.5, 17), QPointF(20.5, 28), g.dark, 0.9);
            Glint(p, 18, 7, g.shine);
            break;
        }
    }
    // Every case breaks to here, so each relic ends its painting through the same Take().
    return canvas.Take();
}

}  // namespace art::icon_kit
