// Shrubs, cacti, grasses and other low plants, the potted plant, the large
// bush and the mushroom.
#include <array>
#include <cmath>

#include "art.h"
#include "objects_small_kit.h"

namespace art::small {

namespace {

// A leaf or blade along a bent path from (x0, y0) to (x1, y1) through the
// control point (cx, cy); it is `w` wide at its widest and pointed at the tip.
// `swell` puts the widest place near the foot (0) or the middle (1).
void Blade(Pix& p, double x0, double y0, double cx, double cy, double x1, double y1, double w, const Tones& t,
           double swell = 0.0) {
    // Each of the 40 steps paints a disc at the next point of a quadratic Bézier curve, so the
    // blade is a chain of overlapping dots; the foot point itself (u = 0) is never painted, and
    // the first dot sits at u = 1/40.
    const int steps = 40;
    double px = x0, py = y0;
    for (int s = 1; s <= steps; ++s) {
        const double u = static_cast<double>(s) / steps;
        // Quadratic Bézier in u: for u = 0.5 this gives 0.25*x0 + 0.5*cx + 0.25*x1, so the control
        // point pulls the middle of the blade but is never reached.
        const double x = (1 - u) * (1 - u) * x0 + 2 * u * (1 - u) * cx + u * u * x1;
        const double y = (1 - u) * (1 - u) * y0 + 2 * u * (1 - u) * cy + u * u * y1;
        // With swell 0 the width falls linearly from w + 0.6 at the foot to 0.6 at the tip; with
        // swell 1 it is 0.6 at both ends and w + 0.6 at u = 0.5. The 0.6 keeps the tip at least
        // one dot wide.
        const double width = w * ((1 - swell) * (1 - u) + swell * std::sin(M_PI * u)) + 0.6;
        // The side facing up-left is lit.
        const double dx = x - px, dy = y - py;
        // The floor of 1e-6 avoids dividing by zero when two successive points coincide, for
        // example when all three points are the same.
        const double len = std::max(1e-6, std::hypot(dx, dy));
        // Rotating the step (dx, dy) by a quarter turn gives a unit vector across the blade; its
        // sign decides which edge gets the highlight.
        const double nx = dy / len, ny = -dx / len;  // normal to the left of the way
        // The last fifth of the blade, u above 0.8, is drawn in the dark tone, which darkens the
        // tips.
        const QColor c = u > 0.8 ? t.dark : t.base;
        p.Thick(x, y, x, y, width, c);
        // An edge pixel is only picked out on blades wider than 1.8. It sits width/2.5 out along
        // the normal and is light or dark depending on whether LightOf finds that side facing the
        // light.
        if (width > 1.8) p.Set(static_cast<int>(x + nx * width / 2.5), static_cast<int>(y + ny * width / 2.5), LightOf(nx, ny) > 0 ? t.light : t.dark);
        px = x, py = y;
    }
}

// Index 14 gives the saguaro, 15 the barrel, and every other index the prickly pear.
QImage Cactus(int index) {
    Pix p({kCellW, kCellH});
    const Tones green = MakeTones(QColor(34, 94, 46), QColor(62, 140, 70), QColor(118, 190, 110));
    // Ribs: every column is lit by its place across the stem.
    auto ribbed = [&](double cx, double half) {
        return [&, cx, half](int x, int y) {
            // Places the column across a stem of half-width `half`; nx runs from -1 at the left
            // edge to 1 at the right, so the tone varies by column and not by row.
            const double nx = (x + 0.5 - cx) / half;
            QColor c = ToneFor(green, LightOf(nx, -0.2));
            // Every third column (x = 2, 5, 8, ...) is forced dark to mark a rib groove, whatever
            // its lit tone.
            if ((x + 1) % 3 == 0) c = green.dark;
            // Spines are checked last, so they win over the rib groove on the pixels where x + 2y
            // is a multiple of 7.
            if ((x + y * 2) % 7 == 0) c = QColor(236, 232, 200);  // spines
            return c;
        };
    };
    switch (index) {
        case 14: {  // tall saguaro with two arms
            auto stem = [](double x0, double y0, double x1, double y1) {
                QPolygonF r;
                r << QPointF(x0, y0) << QPointF(x1, y0) << QPointF(x1, y1) << QPointF(x0, y1);
                return r;
            };
            // The four arm pieces are painted before the main stem, so the stem covers the joints
            // where the arms meet it.
            p.Poly(stem(6, 10, 11, 22), ribbed(8.5, 2.5));
            p.Poly(stem(6, 19, 16, 24), ribbed(11, 5));
            p.Poly(stem(24, 6, 29, 19), ribbed(26.5, 2.5));
            p.Poly(stem(19, 16, 29, 21), ribbed(24, 5));
            p.Poly(stem(13, 3, 22, 36), ribbed(17.5, 4.5));
            // Ellipses round off the tops of the stem and of both arms; they are drawn after the
            // rectangles so they sit over their square ends.
            p.Ellipse(17.5, 3.5, 4.5, 3, [&](double nx, double ny, int, int) { return ToneFor(green, LightOf(nx, ny)); });
            p.Ellipse(8.5, 10, 2.5, 2, [&](double nx, double ny, int, int) { return ToneFor(green, LightOf(nx, ny)); });
            p.Ellipse(26.5, 6, 2.5, 2, [&](double nx, double ny, int, int) { return ToneFor(green, LightOf(nx, ny)); });
            const Tones bloom = MakeTones(QColor(200, 60, 110));
            // A 3 by 2 flower in the top rows of the stem, with its top-left pixel in the light
            // tone.
            p.Rect(16, 0, 3, 2, bloom.base);
            p.Set(16, 0, bloom.light);
            break;
        }
        case 15: {  // barrel cactus with a crown of flowers
            p.Ellipse(17.5, 23, 12, 13, [&](double nx, double ny, int x, int y) {
                QColor c = ToneFor(green, LightOf(nx, ny) + 0.1);
                // asin turns the horizontal place into an angle around the round body, so ribs
                // spaced evenly in angle crowd together towards the sides. Times 4.5 gives about
                // nine ribs across the face. The clamp keeps asin's argument in range.
                const double rib = std::asin(std::clamp(nx, -1.0, 1.0)) * 4.5;
                // A pixel counts as a rib groove when it lies within 0.12 of a whole rib number.
                if (std::abs(rib - std::round(rib)) < 0.12) c = green.dark;
                if ((x * 3 + y * 5) % 11 == 0) c = QColor(240, 226, 170);
                return c;
            });
            const Tones bloom = MakeTones(QColor(240, 186, 40));
            // Five blooms 3.5 apart, from x = 10.5 to 24.5, whose rows alternate between 10.5 and
            // 9.5 to give a ragged crown.
            for (int i = 0; i < 5; ++i) p.Ball(10.5 + i * 3.5, 10.5 - (i % 2), 2, 2, bloom);
            break;
        }
        default: {  // 21: prickly pear of flat paddles, red fruit on the rims
            // Each pad is {centre x, centre y, radius x, radius y}. They are drawn in order, so
            // later pads cover earlier ones, and the small pad at the left foot ends up in front.
            const double pads[5][4] = {{17.5, 27, 7, 8.5}, {10, 17, 5, 7}, {25, 16, 5, 7.5}, {17.5, 12, 4.5, 6}, {6.5, 26, 4, 6}};
            int seed = 21;
            for (const auto& pad : pads)
                p.Ellipse(pad[0], pad[1], pad[2], pad[3], [&](double nx, double ny, int x, int y) {
                    // The outer band of each pad, where nx² + ny² exceeds 0.8, is the dark rim.
                    if (nx * nx + ny * ny > 0.8) return green.dark;
                    QColor c = ToneFor(green, LightOf(nx, ny));
                    // Pixels whose Hash falls under 0.08 become pale areoles. The seed is fixed,
                    // so every pad uses the same pattern keyed by position.
                    if (Hash(x, y, seed) < 0.08) c = QColor(236, 232, 190);
                    return c;
                });
            const Tones fruit = MakeTones(QColor(196, 30, 70));
            // The fruit is drawn after all the pads, so it always sits on top of them.
            for (auto [x, y] : {std::pair{9, 10}, {24, 8}, {17, 5}, {5, 20}})
                p.Ball(x + 0.5, y + 0.5, 1.7, 1.7, fruit);
            break;
        }
    }
    return p.Take();
}

// Index 16 gives the upright tuft; any other index gives the meadow tuft.
QImage Grass(int index) {
    Pix p({kCellW, kCellH});
    if (index == 16) {  // a thick green tuft
        const Tones t = MakeTones(QColor(40, 110, 34), QColor(76, 156, 52), QColor(140, 204, 90));
        // Each entry is the {x, y} of one blade tip. The feet of the blades are derived from it.
        const double tips[9][2] = {{3, 14}, {8, 6}, {13, 3}, {17, 1}, {22, 4}, {27, 7}, {32, 15}, {11, 12}, {24, 12}};
        // The foot lies a quarter of the way out from the centre and the control point halfway out
        // at y = 22. For the tip {3, 14} the foot is (13.875, 36) and the control point (10.25,
        // 22).
        for (const auto& tip : tips)
            Blade(p, 17.5 + (tip[0] - 17.5) * 0.25, 36, 17.5 + (tip[0] - 17.5) * 0.5, 22, tip[0], tip[1], 3.2, t);
    } else {  // 17: a low, spreading tuft of meadow grass
        // Blades arch out and droop to both sides from a wide foot, and a few
        // thin stems carry tiny spikelets: a tuft, not a stand of reeds.
        const Tones t = MakeTones(QColor(92, 120, 36), QColor(142, 172, 62), QColor(198, 218, 112));
        // The outer tips sit low (y = 27 at x = 1), so their blades spread sideways rather than
        // upwards.
        const double tips[11][2] = {{1, 27}, {3, 20}, {7, 15}, {12, 12}, {17, 11}, {22, 12}, {27, 14}, {31, 19},
                                    {34, 26}, {10, 22}, {25, 21}};
        for (const auto& tip : tips) {
            // This is the tip's signed distance from the centre line x = 17.5.
            const double out = tip[0] - 17.5;
            // The control point sits 5 rows above the tip, so a blade rises and then bends down to
            // it. For the tip {1, 27}, out = -16.5, the foot is (12.55, 36) and the control point
            // (8.425, 22).
            Blade(p, 17.5 + out * 0.3, 36, 17.5 + out * 0.55, tip[1] - 5, tip[0], tip[1], 2.6, t);
        }
        const Tones stem = MakeTones(QColor(130, 118, 52), QColor(176, 160, 84), QColor(220, 206, 136));
        // Each stem is {foot x, foot y, tip x, tip y}.
        for (const auto& s : {std::array<double, 4>{15, 36, 11, 8}, std::array<double, 4>{19, 36, 21, 5},
                              std::array<double, 4>{22, 36, 27, 9}}) {
            p.Line(static_cast<int>(s[0]), static_cast<int>(s[1]), static_cast<int>(s[2]), static_cast<int>(s[3]), stem.base);
            for (int k = 0; k < 3; ++k) {
                // Three spikelets hang at the tip and 2 and 4 rows below it. x is found by moving
                // back along the stem towards its foot. For the stem {15, 36, 11, 8} at k = 1: y =
                // 10 and x = 11 + 4*2/28, which truncates to 11.
                const int y = static_cast<int>(s[3]) + k * 2, x = static_cast<int>(s[2] + (s[0] - s[2]) * (k * 2) / (s[1] - s[3]));
                // Each spikelet is a pair of pixels one row below the stem point: a light pixel on
                // the left and a dark one on the right.
                p.Set(x - 1, y + 1, stem.light);
                p.Set(x + 1, y + 1, stem.dark);
            }
        }
    }
    return p.Take();
}

// A bush as a crown of clumps sitting on the ground.
QImage Bush(const std::vector<Clump>& clumps, const Tones& leaves, int seed) {
    Pix p({kCellW, kCellH});
    Crown(p, clumps, leaves, seed);
    return p.Take();
}

// Each flower is a plus of four petal pixels around a centre pixel in the heart colour. It is
// drawn over whatever is already there.
void Flowers(Pix& p, const std::vector<std::pair<int, int>>& at, QColor petals, QColor heart) {
    for (auto [x, y] : at) {
        p.Set(x, y - 1, petals);
        p.Set(x - 1, y, petals);
        p.Set(x + 1, y, petals);
        p.Set(x, y + 1, petals);
        p.Set(x, y, heart);
    }
}

QImage DryBush() {
    Pix p({kCellW, kCellH});
    const Tones t = MakeTones(QColor(92, 74, 56), QColor(140, 116, 86), QColor(190, 166, 128));
    // Twigs fan out from the foot and fork once or twice.
    for (int i = 0; i < 9; ++i) {
        // The nine twigs fan out evenly from 0.12π (low right) to 0.88π (low left), so none of
        // them lies flat along the ground.
        const double a = M_PI * (0.12 + 0.76 * i / 8.0);
        // Lengths vary between 21 and 26 by twig, depending on Hash with the fixed seed 18.
        const double len = 21 + 5 * Hash(i, 0, 18);
        // The horizontal reach is stretched by 1.05 to make the fan a little wider. y is
        // subtracted because image rows grow downwards.
        const double x1 = 17.5 + std::cos(a) * len * 1.05, y1 = 35 - std::sin(a) * len;
        // Twigs alternate between the base and dark tones so that neighbours stay apart where they
        // overlap.
        p.Thick(17.5, 35, x1, y1, 1.6, i % 2 ? t.base : t.dark);
        const double mx = (17.5 + x1) / 2, my = (35 + y1) / 2;
        // A side twig branches off at the midpoint, turned 0.6 rad counter-clockwise and 7 pixels
        // long.
        p.Line(static_cast<int>(mx), static_cast<int>(my), static_cast<int>(mx + std::cos(a + 0.6) * 7),
               static_cast<int>(my - std::sin(a + 0.6) * 7), t.light);
        // A short fork, 4 pixels long and turned 0.5 rad the other way, ends each twig.
        p.Line(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x1 + std::cos(a - 0.5) * 4),
               static_cast<int>(y1 - std::sin(a - 0.5) * 4), t.base);
    }
    // A few dead leaves still hanging on.
    // A few dead leaves still hanging on, only where a twig holds them.
    const QColor leaf(176, 136, 60);
    // Only pixels that are already painted and lie above row 28 can become leaves, so leaves never
    // float in empty space and never sit at the foot.
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x)
            if (p.On(x, y) && y < 28 && Hash(x, y, 18) < 0.12) p.Set(x, y, leaf);
    return p.Take();
}

// The long leaves are drawn first from the tips table. Each control point lies 35% of the way out
// and 55% of the way up, which gives a curve that bows outwards.
QImage Agave() {
    Pix p({kCellW, kCellH});
    const Tones t = MakeTones(QColor(52, 100, 96), QColor(92, 150, 136), QColor(156, 202, 184));
    const double tips[9][2] = {{2, 26}, {4, 14}, {9, 5}, {15, 1}, {22, 2}, {28, 7}, {33, 17}, {33, 29}, {1, 33}};
    for (const auto& tip : tips)
        Blade(p, 17.5, 34, 17.5 + (tip[0] - 17.5) * 0.35, 34 - (34 - tip[1]) * 0.55, tip[0], tip[1], 5.0, t);
    // The short inner leaves in front.
    Blade(p, 17.5, 35, 14, 28, 11, 20, 4.5, t);
    // The three short inner leaves are drawn last, so they overlap the bases of the outer ring.
    Blade(p, 17.5, 35, 21, 28, 24, 19, 4.5, t);
    // This one goes straight up, with the control point on the centre line.
    Blade(p, 17.5, 35, 17.5, 26, 17.5, 14, 4.5, t);
    return p.Take();
}

QImage Fern() {
    Pix p({kCellW, kCellH});
    const Tones t = MakeTones(QColor(34, 96, 40), QColor(64, 142, 58), QColor(128, 192, 92));
    // Fronds: a bent stalk with leaflets on both sides, shorter towards the tip.
    const double fronds[7][2] = {{1, 20}, {5, 8}, {12, 2}, {22, 2}, {30, 8}, {34, 20}, {17.5, 6}};
    for (const auto& f : fronds) {
        // The control point lies 40% of the way out from the centre and 4 rows above the tip, so
        // each stalk arches.
        const double cx = 17.5 + (f[0] - 17.5) * 0.4, cy = f[1] - 4;
        // Ten pairs of leaflets, at u = 0.1, 0.2, up to 1.0 along the same curve the stalk uses.
        for (int s = 2; s <= 20; s += 2) {
            const double u = s / 20.0;
            const double x = (1 - u) * (1 - u) * 17.5 + 2 * u * (1 - u) * cx + u * u * f[0];
            const double y = (1 - u) * (1 - u) * 35 + 2 * u * (1 - u) * cy + u * u * f[1];
            // Leaflet length falls from 5.05 at u = 0.1 to 1 at the tip.
            const double leaf = 4.5 * (1 - u) + 1;
            // The left leaflet is light and the right one base, and each falls one row towards its
            // outer end.
            p.Line(static_cast<int>(x - leaf), static_cast<int>(y + 1), static_cast<int>(x), static_cast<int>(y), t.light);
            p.Line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + leaf), static_cast<int>(y + 1), t.base);
        }
        // The stalk is drawn after its leaflets, one unit wide in the dark tone, so it covers
        // their inner ends as a midrib.
        Blade(p, 17.5, 36, cx, cy, f[0], f[1], 1.0, MakeTones(t.dark, t.dark, t.base));
    }
    return p.Take();
}

QImage Sapling() {
    // The stake is painted first, three columns wide with a light left column, so the stem and
    // leaves painted later sit in front of it.
    Pix p({kCellW, kCellH});
    const Tones stake = MakeTones(QColor(150, 120, 80));
    p.Rect(19, 9, 3, 27, stake.base);
    p.Rect(19, 9, 1, 27, stake.light);
    p.Thick(17, 35, 17, 11, 2.0, QColor(110, 80, 50));
    p.Rect(16, 21, 6, 1, QColor(226, 218, 190));  // the ties to the stake
    p.Rect(16, 29, 6, 1, QColor(226, 218, 190));
    const Tones leaf = MakeTones(QColor(52, 120, 38), QColor(88, 168, 56), QColor(150, 214, 96));
    // swell = 1 makes each leaf widest at its middle and narrow at both ends, unlike the grass
    // blades.
    Blade(p, 17, 12, 12, 7, 7, 7, 4, leaf, 1);
    Blade(p, 17, 11, 22, 5, 27, 5, 4, leaf, 1);
    Blade(p, 17, 11, 16, 5, 17, 0, 4, leaf, 1);
    Blade(p, 17, 18, 12, 15, 8, 16, 3.6, leaf, 1);
    Blade(p, 17, 17, 22, 14, 27, 15, 3.6, leaf, 1);
    return p.Take();
}

// The leaves grow from (17.5, 24), the top of the pot, and are drawn first, so the pot, rim and
// soil cover their feet.
QImage PottedPlant() {
    Pix p({kCellW, kCellH});
    const Tones leaf = MakeTones(QColor(30, 100, 50), QColor(58, 150, 76), QColor(124, 204, 124));
    const double tips[7][2] = {{3, 10}, {8, 3}, {16, 0}, {23, 2}, {31, 9}, {11, 14}, {26, 15}};
    for (const auto& tip : tips) Blade(p, 17.5, 24, 17.5 + (tip[0] - 17.5) * 0.4, tip[1] + 4, tip[0], tip[1], 5, leaf, 1);
    const Tones clay = MakeTones(QColor(130, 60, 34), QColor(188, 96, 56), QColor(226, 146, 96));
    QPolygonF pot;
    pot << QPointF(9, 24) << QPointF(26, 24) << QPointF(23, 36) << QPointF(12, 36);
    // The shade depends only on the column, over a half-width of 8 around the centre line.
    p.Poly(pot, [&](int x, int) { return ToneFor(clay, LightOf((x + 0.5 - 17.5) / 8, 0)); });
    // The rim covers rows 22 to 24; the next line turns its bottom row dark.
    p.Rect(8, 22, 19, 3, clay.light);  // the rim
    p.Rect(8, 24, 19, 1, clay.dark);
    // The soil is a single row just above the rim, narrower than the rim.
    p.Rect(10, 21, 15, 1, QColor(70, 50, 34));  // soil
    return p.Take();
}

QImage Mushroom() {
    Pix p({kCellW, kCellH});
    const Tones cap = MakeTones(QColor(150, 20, 18), QColor(214, 38, 30), QColor(246, 100, 76));
    // The cap is an ellipse centred at row 16 with a vertical radius of 15. Its lit tone is raised
    // by 0.2 to keep the red bright.
    p.Ellipse(17.5, 16, 17, 15, [&](double nx, double ny, int x, int y) {
        // Returning the pixel already there leaves it untouched. ny = 0.45 falls near row 22.75,
        // so everything below is cut off flat.
        if (ny > 0.45) return p.At(x, y);  // the flat underside is cut below
        return ToneFor(cap, LightOf(nx, ny) + 0.2);
    });
    // The gills fill row 23, just under the flat cut of the cap.
    for (int x = 3; x < 32; ++x) p.Set(x, 23, QColor(206, 190, 160));  // gills under the rim
    // Each spot is a 3 by 2 white patch with its lower right pixel shaded.
    for (auto [x, y] : {std::pair{9, 8}, {17, 4}, {24, 10}, {13, 14}, {27, 17}, {5, 15}, {20, 13}}) {
        p.Rect(x, y, 3, 2, QColor(250, 248, 240));
        p.Set(x + 2, y + 1, QColor(214, 206, 190));
    }
    const Tones stem = MakeTones(QColor(196, 186, 160), QColor(236, 228, 206), QColor(252, 250, 240));
    QPolygonF s;
    // The stem widens from 9 pixels under the cap to 13 at the bottom.
    s << QPointF(13, 23) << QPointF(22, 23) << QPointF(24, 36) << QPointF(11, 36);
    // Like the pot, the stem is shaded by column only, here over a half-width of 6.
    p.Poly(s, [&](int x, int) { return ToneFor(stem, LightOf((x + 0.5 - 17.5) / 6, 0)); });
    p.Rect(13, 27, 9, 1, stem.dark);  // the ring on the stem
    return p.Take();
}

}  // namespace

// Any index not listed falls through to the mushroom.
QImage Plant(int index) {
    switch (index) {
        case 13: {  // small brown shrub: forked stems with tufts of dry leaves
            Pix p({kCellW, kCellH});
            const Tones twig = MakeTones(QColor(60, 42, 26), QColor(92, 64, 38), QColor(130, 96, 60));
            const double ends[6][2] = {{4, 16}, {9, 8}, {17, 4}, {25, 7}, {31, 15}, {17.5, 14}};
            // Each twig stops 3 rows below its end point and each tuft is centred 2 rows below it,
            // so the tufts painted later hide the twig tips.
            for (const auto& e : ends) p.Thick(17.5, 35, e[0], e[1] + 3, 1.6, twig.base);
            std::vector<Clump> tufts;
            for (const auto& e : ends) tufts.push_back({e[0], e[1] + 2, 4.2});
            // Three more tufts low down fill the gap between the stems near the ground.
            tufts.push_back({9, 24, 4});
            tufts.push_back({26, 24, 4});
            tufts.push_back({17.5, 27, 3.5});
            Crown(p, tufts, MakeTones(QColor(104, 64, 30), QColor(156, 104, 52), QColor(204, 152, 88)), 13);
            return p.Take();
        }
        case 14: case 15: case 21:
            return Cactus(index);
        case 16: case 17:
            return Grass(index);
        case 18:
            return DryBush();
        case 19:  // small round green bush
            return Bush({{17.5, 24, 10}, {10, 28, 7}, {25, 28, 7}, {17.5, 16, 7}},
                        MakeTones(QColor(30, 96, 40), QColor(54, 144, 60), QColor(110, 192, 90)), 19);
        case 20: {  // small bush in flower
            Pix p({kCellW, kCellH});
            Crown(p, {{17.5, 23, 10.5}, {9, 28, 7}, {26, 28, 7}, {12, 17, 6}, {23, 17, 6}},
                  MakeTones(QColor(40, 90, 56), QColor(70, 134, 84), QColor(124, 180, 124)), 20);
            Flowers(p, {{10, 20}, {17, 15}, {24, 19}, {14, 26}, {21, 25}, {28, 27}, {7, 28}},
                    QColor(250, 170, 210), QColor(250, 230, 90));
            return p.Take();
        }
        case 22:
            return Agave();
        case 23:
            return Fern();
        case 24:
            return Sapling();
        case 28:  // red shrub
            return Bush({{17.5, 22, 9}, {8, 28, 5.5}, {27, 28, 5.5}, {11, 16, 5.5}, {24, 16, 5.5}, {17.5, 11, 5.5},
                         {12, 25, 5}, {23, 25, 5}, {17.5, 30, 5}},
                        MakeTones(QColor(110, 18, 24), QColor(176, 40, 40), QColor(230, 96, 78)), 28);
        case 52:
            return PottedPlant();
        case 53:  // large bush filling the cell
            return Bush({{17.5, 19, 13}, {6, 27, 6.5}, {29, 27, 6.5}, {9, 13, 7}, {26, 13, 7}, {17.5, 6, 6.5},
                         {12, 29, 7}, {23, 29, 7}, {17.5, 28, 8}},
                        MakeTones(QColor(26, 84, 34), QColor(48, 128, 50), QColor(98, 176, 76)), 53);
        default:
            return Mushroom();
    }
}

}  // namespace art::small
