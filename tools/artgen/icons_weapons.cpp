// Icons of tools and weapons, lying from the lower left to the upper right.
#include "art.h"
#include "icons_kit.h"

namespace art::icon_kit {

namespace {

// A wooden handle from a to b.
void Handle(QPainter& p, QPointF a, QPointF b, qreal width) {
    Bevel(p, Bar(a, b, width), Wood(), 1.0);
    Stroke(p, a + QPointF(-0.6, -0.6), b + QPointF(-0.6, -0.6), Wood().light, 0.8);
}

}  // namespace

// 76 a club, 77 a pick, 78 a flail, 79 a sword, 80 an axe.
QImage Weapon(int index) {
    Canvas canvas;
    QPainter& p = canvas.p;
    switch (index) {
        case 76: {
            const Mat w = MatOf(QColor(176, 122, 66));
            QPainterPath club;
            club.moveTo(4, 34);
            club.lineTo(8, 38);
            club.lineTo(22, 27);
            club.cubicTo(30, 24, 39, 16, 36, 7);
            club.cubicTo(32, 1, 22, 5, 18, 14);
            club.lineTo(4, 34);
            club.closeSubpath();
            Round(p, club, w);
            // Knots and a worn grip.
            for (const QPointF& k : {QPointF(28, 12), QPointF(23, 19), QPointF(31, 19)}) {
                Fill(p, Oval(k.x(), k.y(), 2, 1.6), w.dark);
                Dot(p, static_cast<int>(k.x()) - 1, static_cast<int>(k.y()) - 1, w.light);
            }
            Bevel(p, Bar({6, 36}, {11, 30}, 5.2), DarkLeather(), 0.8);
            Glint(p, 26, 7, w.shine);
            break;
        }
        case 77: {
            Handle(p, {6, 38}, {27, 12}, 4.4);
            const Mat& iron = Iron();
            QPainterPath head;
            head.moveTo(4, 15);
            head.cubicTo(12, 6, 21, 2, 29, 4);
            head.cubicTo(36, 6, 39, 14, 39, 24);
            head.cubicTo(35, 17, 31, 14, 26, 14);
            head.cubicTo(19, 13, 12, 13, 4, 15);
            head.closeSubpath();
            Bevel(p, head, iron, 1.2);
            Bevel(p, Box(22.5, 5, 7, 9, 1), iron, 0.8);
            Glint(p, 17, 8, iron.shine);
            break;
        }
        case 78: {
            // The handle stands up at the left; its chain arches over and
            // hangs the spiked ball down at the right, so the links show
            // against the open ground between them.
            Handle(p, {6, 39}, {11, 19}, 5.2);
            Bevel(p, Box(8, 14, 6, 6, 1), Iron(), 0.8);  // the ring cap the chain hangs from
            const Mat& steel = Steel();
            const QPointF links[] = {{13.2, 11.4}, {17.2, 8.4}, {21.8, 7.6}, {26.0, 9.4}, {28.8, 12.8}, {29.6, 17.2}};
            for (int k = 0; k < 6; ++k) {
                const QPointF c = links[k];
                if (k % 2 == 0) {
                    // A link seen flat: a ring with its hole.
                    QPainterPath ring = Oval(c.x(), c.y(), 3.0, 2.4).subtracted(Oval(c.x(), c.y(), 1.2, 0.7));
                    Bevel(p, ring, steel, 0.6);
                } else {
                    // A link seen edge on: a short bar across the two rings.
                    // The last one runs into the ball's top.
                    const QPointF d = (k + 1 < 6 ? links[k + 1] - links[k - 1] : (links[k] - links[k - 1]) * 2) / 2.6;
                    Bevel(p, Bar(c - d, c + d, 1.8), Iron(), 0.5);
                }
            }
            for (int k = 0; k < 8; ++k) {
                p.save();
                p.translate(29.5, 26.5);
                p.rotate(k * 45 + 22.5);
                Fill(p, Poly({{-2.4, -6}, {2.4, -6}, {0, -11}}), steel.base);
                p.restore();
            }
            Round(p, Oval(29.5, 26.5, 7.6, 7.6), steel);
            Glint(p, 27, 23, steel.shine);
            break;
        }
        case 79: {
            const Mat& s = Steel();
            // Blade from the guard to the point, with a fuller down its middle.
            const QPainterPath blade = Poly({{13, 23}, {32, 4}, {37, 4}, {37, 9}, {18, 28}});
            Fill(p, blade, s.base);
            Fill(p, Poly({{13, 23}, {32, 4}, {37, 4}, {35, 6}, {15.5, 25.5}}), s.light);
            Fill(p, Poly({{18, 28}, {37, 9}, {37, 4}, {35, 6}, {15.5, 25.5}}), s.dark.lighter(120));
            Stroke(p, QPointF(17, 24.5), QPointF(33, 8.5), s.shine, 0.8);
            Bevel(p, Bar({10.5, 20.5}, {20.5, 30.5}, 3.6), Gold(), 0.8);  // cross-guard
            Bevel(p, Bar({8, 33}, {14.5, 26.5}, 3.4), DarkLeather(), 0.7);
            Round(p, Oval(6.5, 34.5, 3, 3), Gold());
            Glint(p, 29, 10, s.shine);
            break;
        }
        default: {  // 80
            Handle(p, {6, 38}, {29, 7}, 3.8);
            const Mat& s = Steel();
            QPainterPath head;
            head.moveTo(21, 7);
            head.lineTo(28, 12);
            head.cubicTo(20, 14, 12, 18, 9, 24);
            head.cubicTo(5, 18, 5, 8, 10, 2);
            head.cubicTo(12, 5, 17, 7, 21, 7);
            head.closeSubpath();
            Bevel(p, head, s, 1.3);
            // The ground edge shines.
            QPainterPath edge;
            edge.moveTo(10, 3.5);
            edge.cubicTo(6.5, 9, 6.5, 17, 9, 22);
            p.save();
            p.setPen(QPen(s.shine, 1.4));
            p.drawPath(edge);
            p.restore();
            Bevel(p, Bar({22, 12.5}, {29, 4}, 6), Iron(), 0.8);  // the eye round the handle
            Round(p, Oval(31, 5, 2.6, 2.6), Wood());
            break;
        }
    }
    return canvas.Take();
}

}  // namespace art::icon_kit
