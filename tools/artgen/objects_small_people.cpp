// Standing people. 150..153 are one robed figure in four colours and share a
// mask; the woman and the old man have figures of their own.
#include <cmath>

#include "art.h"
#include "objects_small_kit.h"

namespace art::small {

namespace {

const Tones kSkin = MakeTones(QColor(196, 140, 100), QColor(236, 190, 150), QColor(250, 218, 186));
const QColor kEye(40, 30, 30);

void Face(Pix& p, double cx, double cy) {
    p.Ellipse(cx, cy, 3.6, 4.1, [&](double nx, double ny, int, int) { return ToneFor(kSkin, LightOf(nx, ny) + 0.3); });
    p.Set(static_cast<int>(cx) - 2, static_cast<int>(cy), kEye);
    p.Set(static_cast<int>(cx) + 1, static_cast<int>(cy), kEye);
}

// A garment from the shoulders down, lit across its width.
void Garment(Pix& p, const QPolygonF& outline, double cx, double half, const Tones& t) {
    p.Poly(outline, [&](int x, int y) {
        double l = LightOf((x + 0.5 - cx) / half, -0.2);
        if (y > 23 && (x + 1) % 5 == 0 && Hash(x, y / 3, 149) < 0.8) l -= 0.7;  // folds falling to the hem
        return ToneFor(t, l);
    });
}

void Hand(Pix& p, double x, double y) { p.Ball(x, y, 1.8, 1.8, kSkin); }

struct RobeColours {
    Tones robe;
    QColor trim;
};

RobeColours RobeOf(int index) {
    // White, orange, red and a deep crimson: four steps of lightness.
    switch (index) {
        case 150: return {MakeTones(QColor(170, 170, 176), QColor(226, 226, 222), QColor(250, 250, 246)), QColor(200, 170, 70)};
        case 151: return {MakeTones(QColor(170, 80, 10), QColor(232, 134, 30), QColor(252, 190, 90)), QColor(120, 50, 20)};
        case 152: return {MakeTones(QColor(140, 20, 24), QColor(212, 40, 40), QColor(246, 106, 90)), QColor(250, 220, 120)};
        default: return {MakeTones(QColor(54, 8, 20), QColor(104, 18, 36), QColor(150, 44, 62)), QColor(230, 180, 60)};
    }
}

QImage Robed(int index) {
    Pix p({kCellW, kCellH});
    const RobeColours c = RobeOf(index);
    // Hood, then the robe, sleeves and hands, a belt and the hem.
    p.Ellipse(17.5, 8, 6.5, 7, [&](double nx, double ny, int, int) { return ToneFor(c.robe, LightOf(nx, ny)); });
    Garment(p, QPolygonF({QPointF(11, 13), QPointF(24, 13), QPointF(28, 36), QPointF(7, 36)}), 17.5, 10, c.robe);
    p.Poly(QPolygonF({QPointF(11, 13), QPointF(6, 25), QPointF(9.5, 26), QPointF(13, 17)}), c.robe.light);
    p.Poly(QPolygonF({QPointF(24, 13), QPointF(29, 25), QPointF(25.5, 26), QPointF(22, 17)}), c.robe.dark);
    Hand(p, 7.8, 26.5);
    Hand(p, 27.2, 26.5);
    Face(p, 17.5, 8.5);
    p.Ellipse(17.5, 4, 4.5, 2, [&](double, double, int, int) { return c.robe.base; });  // the hood's rim over the brow
    p.Rect(12, 21, 11, 1, c.trim);  // belt
    p.Rect(17, 22, 1, 5, c.trim);   // its hanging end
    for (int x = 7; x <= 27; ++x) p.Set(x, 34, c.trim);
    p.Rect(16, 13, 3, 7, c.trim);  // the trim down the front
    return p.Take();
}

QImage Woman() {
    Pix p({kCellW, kCellH});
    const Tones hair = MakeTones(QColor(96, 44, 20), QColor(146, 74, 34), QColor(190, 114, 60));
    const Tones dress = MakeTones(QColor(22, 82, 110), QColor(44, 126, 160), QColor(96, 176, 204));
    // Long hair behind the head and shoulders.
    p.Ellipse(17.5, 9, 6.5, 8.5, [&](double nx, double ny, int, int) { return ToneFor(hair, LightOf(nx, ny)); });
    // Dress: a fitted top, a flared skirt; bare arms.
    Garment(p, QPolygonF({QPointF(12, 14), QPointF(23, 14), QPointF(22, 21), QPointF(30, 36), QPointF(5, 36), QPointF(13, 21)}), 17.5, 9, dress);
    p.Thick(12, 15, 9, 25, 2.6, kSkin.base);
    p.Thick(23, 15, 26, 25, 2.6, kSkin.dark);
    Hand(p, 9, 25.5);
    Hand(p, 26, 25.5);
    p.Rect(13, 21, 9, 1, dress.dark);  // the waist
    // A white apron over the skirt.
    p.Poly(QPolygonF({QPointF(14, 22), QPointF(21, 22), QPointF(23, 32), QPointF(12, 32)}), QColor(236, 234, 226));
    Face(p, 17.5, 9);
    p.Rect(13, 4, 9, 2, hair.base);  // fringe
    p.Rect(13, 4, 9, 1, hair.light);
    p.Rect(16, 12, 3, 1, QColor(200, 90, 90));  // mouth
    return p.Take();
}

QImage OldMan() {
    Pix p({kCellW, kCellH});
    const Tones robe = MakeTones(QColor(80, 56, 34), QColor(124, 90, 56), QColor(166, 128, 84));
    const Tones white = MakeTones(QColor(170, 170, 168), QColor(220, 220, 216), QColor(248, 248, 246));
    // A staff in his left hand, taller than he is.
    p.Rect(28, 1, 2, 35, QColor(120, 84, 46));
    p.Rect(28, 1, 1, 35, QColor(170, 128, 80));
    p.Ball(28.5, 2, 2.2, 2.2, MakeTones(QColor(120, 84, 46)));
    Garment(p, QPolygonF({QPointF(11, 14), QPointF(24, 14), QPointF(27, 36), QPointF(8, 36)}), 17.5, 10, robe);
    p.Thick(23, 15, 27.5, 22, 3, robe.dark);  // the arm reaching for the staff
    p.Thick(12, 15, 9, 26, 3, robe.base);
    Hand(p, 28.5, 22);
    Hand(p, 9, 27);
    // Grey hair round a bald crown, bushy brows and a long beard.
    p.Ellipse(17.5, 8, 6, 6.5, [&](double nx, double ny, int, int) { return ToneFor(white, LightOf(nx, ny)); });
    Face(p, 17.5, 8);
    p.Ellipse(17.5, 4.5, 4, 2.5, [&](double nx, double ny, int, int) { return ToneFor(kSkin, LightOf(nx, ny) + 0.3); });
    p.Rect(14, 6, 2, 1, white.light);
    p.Rect(19, 6, 2, 1, white.light);
    p.Poly(QPolygonF({QPointF(13, 10), QPointF(22, 10), QPointF(20, 22), QPointF(17.5, 25), QPointF(15, 22)}), [&](int x, int y) {
        return (x + y) % 4 == 0 ? white.base : (x < 17 ? white.light : white.base);
    });
    p.Rect(16, 11, 3, 1, QColor(150, 90, 80));  // mouth under the moustache
    p.Rect(13, 10, 9, 1, white.light);
    p.Rect(10, 28, 15, 1, robe.dark);  // a hem line
    return p.Take();
}

}  // namespace

QImage Person(int index) {
    if (index == 149) return Woman();
    if (index == 154) return OldMan();
    return Robed(index);
}

}  // namespace art::small
