// Furniture, bones and obelisks.
#include <algorithm>
#include <cmath>

#include "objects_large_kit.h"
#include "objects_large_parts.h"

namespace art::large {

namespace {

using namespace pal;

// Radians, used for the dragon's curves.
constexpr double kPi = 3.14159265358979;

// twin picks dark wood, a blue cover, two pillows and light-blue quilt dots; otherwise the bed
// gets a red cover, one wide pillow and gold dots. Steps paint back to front: headboard and posts,
// mattress, pillows, blanket and pattern, and the footboard last so it overlaps the blanket's end.
void Bed(QPainter& p, QSize s, bool twin) {
    const int w = s.width(), h = s.height();
    const Tones wood = twin ? kDarkWood : kWood;
    const Tones cover = twin ? MakeTones(QColor(30, 60, 130), QColor(50, 95, 180), QColor(95, 140, 220), QColor(170, 200, 245))
                             : MakeTones(QColor(130, 25, 30), QColor(180, 45, 45), QColor(220, 90, 80), QColor(245, 160, 150));
    const Tones linen = MakeTones(QColor(190, 190, 200), QColor(232, 232, 238), QColor(250, 250, 255), QColor(255, 255, 255));
    // Headboard at the back with two posts.
    Planks(p, QRect(4, 4, w - 8, 18), wood, true, 5);
    HLine(p, 4, w - 5, 4, wood.hi);
    // Posts stand at x 2 and w - 8, and their round caps start at y -1, one row above the image.
    for (const int x : {2, w - 8}) {
        Cylinder(p, QRect(x, 0, 6, 26), wood);
        Ball(p, QRectF(x - 1, -1, 8, 7), wood, true);
    }
    // The mattress seen from above, then pillows and the blanket.
    Slab(p, QRect(6, 18, w - 12, h - 26), linen);
    // Twin pillows are 24 wide and 9 in from each side; the single pillow spans all but 12 pixels
    // on each side.
    if (twin) {
        Ball(p, QRectF(9, 20, 24, 12), linen, false);
        Ball(p, QRectF(w - 33, 20, 24, 12), linen, false);
    } else {
        Ball(p, QRectF(12, 20, w - 24, 12), linen, false);
    }
    const QRect blanket(5, 34, w - 10, h - 42);
    Box(p, blanket.x(), blanket.y(), blanket.width(), blanket.height(), cover.base);
    Box(p, blanket.x(), blanket.y(), blanket.width(), 4, linen.base);  // folded sheet
    HLine(p, blanket.left(), blanket.right(), blanket.y(), linen.light);
    HLine(p, blanket.left(), blanket.right(), blanket.y() + 4, cover.dark);
    // Quilt pattern and folds.
    for (int y = blanket.top() + 8; y < blanket.bottom(); y += 8) HLine(p, blanket.left() + 1, blanket.right() - 1, y, cover.dark);
    for (int x = blanket.left() + 10; x < blanket.right(); x += 10) VLine(p, x, blanket.top() + 5, blanket.bottom(), cover.dark);
    for (int y = blanket.top() + 5; y < blanket.bottom(); y += 8)
        for (int x = blanket.left() + 1; x < blanket.right(); x += 10) Box(p, x + 3, y + 2, 3, 2, twin ? cover.light : kGold.light);
    // The blanket gets a lit left edge and a shaded right edge that starts below the sheet.
    VLine(p, blanket.left(), blanket.top(), blanket.bottom(), cover.light);
    VLine(p, blanket.right(), blanket.top() + 4, blanket.bottom(), cover.dark);
    // Footboard and feet.
    Slab(p, QRect(2, h - 10, w - 4, 7), wood);
    Box(p, 3, h - 3, 5, 3, wood.dark);
    Box(p, w - 8, h - 3, 5, 3, wood.dark);
}

// stone draws two carved pillars under a thick slab and returns early; otherwise a wooden bench
// with a backrest. The stone version paints the pillars first, then the slab's light top, front
// face and dots, with the highlight edge last, so the slab covers the pillar tops.
void Bench(QPainter& p, QSize s, bool stone) {
    const int w = s.width(), h = s.height();
    if (stone) {
        const Tones t = kGreyStone;
        // Two carved blocks carrying a thick slab.
        for (const int x : {6, w - 20}) {
            Slab(p, QRect(x, 18, 14, h - 18), t);
            // The base box one pixel inside the dark box leaves a dark frame, giving each pillar a
            // sunken panel.
            Box(p, x + 3, 22, 8, h - 26, t.dark);
            Box(p, x + 4, 23, 6, h - 28, t.base);
        }
        Box(p, 1, 8, w - 2, 5, t.light);  // top of the slab
        for (int x = 4; x < w - 4; x += 9) Px(p, x, 10, t.base);
        Slab(p, QRect(0, 12, w, 7), t);
        for (int x = 3; x < w - 3; x += 6) Px(p, x, 15, t.dark);
        HLine(p, 1, w - 2, 8, t.hi);
        return;
    }
    const Tones t = kWood;
    // Backrest of two rails between posts, a seat of planks, legs.
    for (const int x : {4, w - 8}) Slab(p, QRect(x, 0, 4, 22), t);
    Slab(p, QRect(2, 2, w - 4, 4), t);
    Slab(p, QRect(2, 8, w - 4, 4), t);
    Planks(p, QRect(0, 15, w, 9), t, false, 3);
    Slab(p, QRect(0, 23, w, 3), t);
    for (const int x : {3, w - 8}) {
        Box(p, x, 26, 5, h - 26, t.dark);
        VLine(p, x, 26, h - 1, t.base);
    }
    HLine(p, 8, w - 9, h - 5, t.dark);
}

// One long bone with knobbed ends, lying from (x0, y0) to (x1, y1).
void Bone(QPainter& p, int x0, int y0, int x1, int y1, const Tones& t, int thick = 2) {
    // Clamping the length to 1 avoids dividing by zero. Coincident ends then give a zero normal,
    // and all strands draw on one line.
    const double len = std::max(1.0, std::hypot(x1 - x0, y1 - y0));
    // The unit normal is the direction rotated a quarter turn. A bone drawn left to right gets (0,
    // 1), so its extra strands stack downwards.
    const double nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
    // The bone is thick strands, each offset by k along the normal and rounded; the first is
    // light, the rest base tone. With thick 3 on a flat bone they fill rows y0 to y0 + 2.
    for (int k = 0; k < thick; ++k) {
        const int ox = static_cast<int>(std::lround(nx * k)), oy = static_cast<int>(std::lround(ny * k));
        Line(p, x0 + ox, y0 + oy, x1 + ox, y1 + oy, k == 0 ? t.light : (k == thick - 1 ? t.base : t.base));
    }
    // Each end gets a knob: an ellipse 3 + thick across, starting 2 pixels up and left of the end,
    // so thick 2 gives 5 × 5.
    for (const QPoint& end : {QPoint(x0, y0), QPoint(x1, y1)}) {
        Ball(p, QRectF(end.x() - 2, end.y() - 2, 3 + thick, 3 + thick), t, false);
    }
}

// A cranium ellipse, then a jaw block from 0.6 of size down with a row of tooth dots, then eye
// sockets; sideways shows one socket mid-skull and no nose. With size 14 the jaw starts at y + 8
// and is 8 wide from x + 2. The 3 × 3 eyes sit at x + 2 and x + 9 on row y + 4, and the nose at (x
// + 7, y + 8).
void Skull(QPainter& p, int x, int y, int size, const Tones& t, bool sideways) {
    Ball(p, QRectF(x, y, size, size * 0.85), t, false);
    const int jawY = y + static_cast<int>(size * 0.6);
    Box(p, x + size / 5, jawY, size * 3 / 5, size / 3, t.base);
    for (int tx = x + size / 5; tx < x + size * 4 / 5; tx += 2) Px(p, tx, jawY + size / 6, t.dark);
    const QColor hole(35, 28, 22);
    const int eye = std::max(2, size / 4);
    if (sideways) {
        Box(p, x + size / 2, y + size / 3, eye, eye, hole);
    } else {
        Box(p, x + size / 5, y + size / 3, eye, eye, hole);
        Box(p, x + size - size / 5 - eye, y + size / 3, eye, eye, hole);
        Px(p, x + size / 2, y + size / 3 + eye + 1, hole);
    }
}

// Fixed x positions run up to the pelvis at 42 to 50; only the far leg ends and toes follow w, and
// h centres the body vertically. Skull, spine, ribs, pelvis, arms and legs are drawn in that
// order.
void Skeleton(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones t = kBone;
    // Lying on its back, head to the left.
    Skull(p, 1, h / 2 - 8, 14, t, false);
    Bone(p, 14, h / 2, 44, h / 2, t, 2);  // spine
    // Five rib pairs at x 19, 23, 27, 31 and 35, each bent outward above and below the spine.
    for (int x = 19; x < 38; x += 4) {
        // Ribs curve out above and below the spine.
        Line(p, x, h / 2, x + 2, h / 2 - 7, t.light);
        Line(p, x + 2, h / 2 - 7, x + 5, h / 2 - 8, t.base);
        Line(p, x, h / 2 + 1, x + 2, h / 2 + 8, t.base);
        Line(p, x + 2, h / 2 + 8, x + 5, h / 2 + 9, t.dark);
    }
    // Pelvis: two hip blades either side of the spine's end.
    Ball(p, QRectF(42, h / 2 - 8, 8, 8), t, false);
    Ball(p, QRectF(42, h / 2 + 1, 8, 8), t, false);
    Box(p, 43, h / 2 - 1, 6, 3, t.base);
    // Arms flung out, legs stretched.
    Bone(p, 18, h / 2 - 9, 28, 2, t, 2);
    Bone(p, 28, 2, 38, 5, t, 2);
    Bone(p, 18, h / 2 + 9, 26, h - 4, t, 2);
    Bone(p, 26, h - 4, 36, h - 3, t, 2);
    Bone(p, 50, h / 2 - 3, w - 12, h / 2 - 8, t, 2);
    Bone(p, w - 12, h / 2 - 8, w - 3, h / 2 - 6, t, 2);
    Bone(p, 50, h / 2 + 3, w - 12, h / 2 + 7, t, 2);
    Bone(p, w - 12, h / 2 + 7, w - 3, h - 2, t, 2);
    // Fingers and toes.
    for (int k = 0; k < 3; ++k) {
        Px(p, 40 + k, 4 + k, t.base);
        Px(p, 38 + k * 2, h - 2, t.base);
        Px(p, w - 1, h / 2 - 8 + k * 2, t.base);
        VLine(p, w - 3 + k, h - 4, h - 1, t.base);
    }
}

// Only h is read and every x is fixed: a skull, six loose bones, a broken rib piece and four
// vertebrae.
void ScatteredBones(QPainter& p, QSize s) {
    const int h = s.height();
    const Tones t = kBone;
    Skull(p, 30, 6, 13, t, false);
    Bone(p, 3, 8, 20, 14, t, 3);
    Bone(p, 6, h - 6, 26, h - 12, t, 3);
    Bone(p, 46, h - 8, 66, h - 4, t, 3);
    Bone(p, 50, 4, 60, 18, t, 2);
    Bone(p, 56, 10, 68, 8, t, 2);
    // A broken rib cage piece and some vertebrae.
    for (int k = 0; k < 4; ++k) {
        Line(p, 18 + k * 5, h - 18, 22 + k * 5, h - 26, t.light);
        Line(p, 22 + k * 5, h - 26, 24 + k * 5, h - 25, t.base);
    }
    HLine(p, 16, 38, h - 17, t.base);
    // The vertebrae sit 5 pixels apart, alternating by one row.
    for (int k = 0; k < 4; ++k) Ball(p, QRectF(42 + k * 5, 22 + (k % 2), 4, 4), t, false);
    Bone(p, 10, 22, 14, 30, t, 2);
}

// Everything hangs off spineY, which gives the spine's row for any x: a tail from x 0 to 60, a
// back arching up from 60 to 150, and a neck rising after. The order is membrane, tears, wing
// bones, ribs, legs, vertebrae, skull, so the bones cover the membrane and the tears never cut
// into a bone.
void DragonSkeleton(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones t = kBone;
    const Tones old = MakeTones(QColor(150, 135, 105), QColor(195, 180, 145), QColor(225, 215, 185), QColor(250, 245, 225));
    // Spine: a curve from the tail tip (left) over the back to the neck (right).
    auto spineY = [&](double x) {
        // The three pieces meet at the same rows: at x 60 the tail and back both give h - 52, and
        // at 150 the back and neck do. The tail starts at h - 20, the back peaks at h - 60 at x
        // 105, and the neck reaches about h - 67 at x 178.
        if (x < 60) return h - 52 + 32 * std::pow(1 - x / 60, 2) - 12 * std::sin(x / 60 * kPi);  // tail
        if (x < 150) return h - 52 - 8 * std::sin((x - 60) / 90 * kPi);  // the back
        return h - 52 - (x - 150) * 0.55;                                // neck rising to the head
    };
    // Wings: finger bones fanning up from the shoulder, with torn membrane.
    const QPoint shoulder(128, static_cast<int>(spineY(128)));
    const QPoint fingers[] = {{70, 2}, {98, 0}, {126, 4}, {152, 10}};
    // What is left of the membrane: leathery tatters between the fingers.
    const Tones hide = MakeTones(QColor(70, 55, 50), QColor(105, 82, 70), QColor(135, 110, 92), QColor(165, 140, 120));
    // The outline starts on the back at x 84 and visits each finger tip, with a sag point 16 rows
    // lower between neighbours, then ends on the back at x 146. Between (70, 2) and (98, 0) the
    // sag point is (86, 17).
    QPolygon membrane;
    membrane << QPoint(84, static_cast<int>(spineY(84)) - 2);
    for (int k = 0; k < 4; ++k) {
        membrane << fingers[k];
        if (k < 3) membrane << QPoint((fingers[k].x() + fingers[k + 1].x()) / 2 + 2, (fingers[k].y() + fingers[k + 1].y()) / 2 + 16);
    }
    membrane << QPoint(146, static_cast<int>(spineY(146)) - 2);
    Poly(p, membrane, hide.base);
    // The stripes are clipped to the membrane so they stay inside it. restore drops the clip
    // before anything else is painted.
    p.save();
    p.setClipRegion(QRegion(membrane));
    for (int k = 0; k < 4; ++k) Line(p, shoulder.x() - 10, shoulder.y() - 4, fingers[k].x() + 6, fingers[k].y() + 14, hide.dark);
    for (int y = 6; y < shoulder.y(); y += 5) Line(p, 80, y, 150, y + 2, (y / 5) % 2 ? hide.light : hide.dark);
    p.restore();
    {
        // Tears through it.
        QRegion holes;
        // The tears are fixed ellipses, cut before any bone is drawn, so bones crossing a tear are
        // painted over it.
        holes += QRegion(84, 22, 7, 5, QRegion::Ellipse);
        holes += QRegion(108, 28, 6, 9, QRegion::Ellipse);
        holes += QRegion(138, 20, 5, 6, QRegion::Ellipse);
        holes += QRegion(96, 40, 8, 4, QRegion::Ellipse);
        Erase(p, holes);
    }
    for (int k = 0; k < 4; ++k) {
        const QPoint tip = fingers[k];
        // Each joint sits 6 right of and 8 below the midpoint so the finger bends. The inner half
        // is 3 strands thick, the outer 2.
        const QPoint mid((shoulder.x() + tip.x()) / 2 + 6, (shoulder.y() + tip.y()) / 2 + 8);
        Bone(p, shoulder.x(), shoulder.y(), mid.x(), mid.y(), old, 3);
        Bone(p, mid.x(), mid.y(), tip.x(), tip.y(), old, 2);
    }
    // Ribs hanging below the back.
    for (int x = 74; x <= 142; x += 6) {
        const int y = static_cast<int>(spineY(x));
        const int len = 26 - std::abs(x - 108) / 4;
        for (int k = 0; k < len; ++k) {
            const int rx = x + static_cast<int>(5 * std::sin(k / static_cast<double>(len) * kPi * 0.8));
            Px(p, rx, y + k, t.base);
            Px(p, rx + 1, y + k, k < len / 2 ? t.light : t.dark);
        }
    }
    // Legs with claws.
    for (const int x : {82, 134}) {
        const int y = static_cast<int>(spineY(x));
        Bone(p, x, y + 2, x - 8, h - 22, t, 3);
        Bone(p, x - 8, h - 22, x + 2, h - 6, t, 3);
        for (int c = 0; c < 3; ++c) Line(p, x + 1 + c * 3, h - 5, x + 3 + c * 3, h - 1, t.dark);
    }
    // Vertebrae along the whole spine.
    for (int x = 2; x < 178; x += x < 50 ? 3 : 4) {
        const int y = static_cast<int>(spineY(x));
        const int r = x < 60 ? 2 + x / 30 : 4;
        Ball(p, QRectF(x - 1, y - r, r + 3, 2 * r), t, false);
        if (x > 40 && x < 170) Box(p, x, y - r - 3, 2, 3, t.light);  // spines along the ridge
    }
    // The skull with horns and teeth at the end of the neck.
    const int sx = 170, sy = static_cast<int>(spineY(178)) - 20;
    Ball(p, QRectF(sx, sy, 26, 22), t, false);
    Poly(p, QPolygon({QPoint(sx + 18, sy + 6), QPoint(w - 1, sy + 16), QPoint(w - 2, sy + 22), QPoint(sx + 16, sy + 20)}), t.base);
    HLine(p, sx + 18, w - 2, sy + 16, t.light);
    Poly(p, QPolygon({QPoint(sx + 10, sy + 22), QPoint(w - 4, sy + 26), QPoint(w - 8, sy + 30), QPoint(sx + 8, sy + 26)}), t.dark);
    for (int x = sx + 20; x < w - 4; x += 3) {
        Px(p, x, sy + 22, QColor(250, 248, 235));
        Px(p, x, sy + 23, QColor(250, 248, 235));
    }
    Ball(p, QRectF(sx + 9, sy + 6, 7, 6), MakeTones(QColor(30, 22, 18)), false);
    Px(p, w - 8, sy + 18, QColor(30, 22, 18));
    // Each horn steps 1 pixel left and half a row up per k, its width shrinking from 3 to 2 at k 5
    // and to 1 at k 10.
    for (int k = 0; k < 12; ++k) {
        // Two horns sweeping back.
        Box(p, sx + 4 - k, sy + 2 - k / 2, 3 - k / 5, 2, t.light);
        Box(p, sx + 12 - k, sy - k / 2 - 1, 3 - k / 5, 2, t.base);
    }
}

// The obelisk is a plinth of two stacked slabs, a shaft from row 12 to h - 11 lit on the left and
// shaded on the right, a pyramid cap, and carved marks. darkStone swaps the carving to the
// highlight tone.
void Obelisk(QPainter& p, QSize s, const Tones& t, bool darkStone) {
    const int w = s.width(), h = s.height();
    // Plinth of two steps.
    Slab(p, QRect(1, h - 6, w - 2, 6), t);
    Slab(p, QRect(4, h - 11, w - 8, 6), t);
    // A tapering shaft: left face in light, right face in shade.
    const int top = 12, bottom = h - 11;
    for (int y = top; y < bottom; ++y) {
        // The half-width grows from 6 at the top but stays under 10 with integer division, so a
        // 30-row shaft goes from 6 to 9. If h is 23 or less the loop never runs, so the division
        // never sees zero.
        const int half = 6 + (y - top) * 4 / (bottom - top);
        HLine(p, w / 2 - half, w / 2 - 1, y, t.light);
        HLine(p, w / 2, w / 2 + half, y, t.base);
        Px(p, w / 2 + half, y, t.dark);
    }
    // Pyramid cap.
    for (int y = 2; y < top; ++y) {
        // The cap's half-width rises from 0 at row 2 to 5 at row 11, one pixel narrower than the
        // shaft's top.
        const int half = (y - 2) * 6 / (top - 2);
        HLine(p, w / 2 - half, w / 2 - 1, y, t.hi);
        HLine(p, w / 2, w / 2 + half, y, t.light);
    }
    // Carved signs down the lit face.
    const QColor carve = darkStone ? t.hi : t.dark;
    // A glyph is carved every 7 rows, and Hash of the row picks its shape. Odd values add a
    // vertical stroke, even ones a dot below, and multiples of 3 an extra dot. A 2 × 2 mark sits
    // on the shaded face beside each glyph.
    for (int y = top + 4; y < bottom - 4; y += 7) {
        const std::uint32_t g = Hash(y, 0, 142);
        Box(p, w / 2 - 4, y, 3, 1, carve);
        if (g % 2) VLine(p, w / 2 - 3, y, y + 3, carve);
        else Px(p, w / 2 - 4, y + 2, carve);
        if (g % 3 == 0) Px(p, w / 2 - 2, y + 3, carve);
        Box(p, w / 2 + 2, y + 1, 2, 2, darkStone ? t.light : t.dark);
    }
}

}  // namespace

bool DrawThings(int index, QPainter& p, QSize s) {
    // White, black, green, violet, blue, sand, pale blue: lightness spread wide.
    static const Tones kObelisks[7] = {
        MakeTones(QColor(185, 185, 180), QColor(228, 226, 218), QColor(246, 245, 240), QColor(255, 255, 255)),
        MakeTones(QColor(8, 8, 10), QColor(28, 28, 32), QColor(52, 52, 60), QColor(190, 170, 100)),
        MakeTones(QColor(20, 90, 45), QColor(40, 140, 70), QColor(85, 185, 110), QColor(170, 230, 180)),
        MakeTones(QColor(75, 35, 110), QColor(115, 60, 165), QColor(160, 105, 210), QColor(215, 180, 245)),
        MakeTones(QColor(20, 45, 120), QColor(35, 75, 175), QColor(80, 120, 220), QColor(170, 200, 250)),
        MakeTones(QColor(160, 130, 80), QColor(205, 178, 120), QColor(230, 210, 160), QColor(248, 238, 205)),
        MakeTones(QColor(120, 160, 195), QColor(165, 200, 230), QColor(200, 225, 245), QColor(240, 250, 255)),
    };
    // Indices 142 to 148 pick the matching kObelisks entry, so the range check keeps the lookup
    // inside the seven entries. Only 143, the black one, carves in its highlight tone; other
    // indices go to the switch and return false if not listed.
    if (index >= 142 && index <= 148) {
        Obelisk(p, s, kObelisks[index - 142], index == 143);
        return true;
    }
    switch (index) {
        case 118: Bed(p, s, false); return true;
        case 119: Bed(p, s, true); return true;
        case 120: Bench(p, s, false); return true;
        case 122: Bench(p, s, true); return true;
        case 138: Skeleton(p, s); return true;
        case 140: ScatteredBones(p, s); return true;
        case 141: DragonSkeleton(p, s); return true;
        default: return false;
    }
}

}  // namespace art::large
