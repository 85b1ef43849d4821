// Trees: the round-crowned family, the leafy trees, the palm and the bare ones.
#include <cmath>

#include "art.h"
#include "objects_small_kit.h"

namespace art::small {

namespace {

// The shared trunk colour for the round-crowned trees, the fir, the poplar, the apple, the willow
// and the tree on sand.
const QColor kBark(112, 76, 44);

// One crown shape for the whole round-crowned family, so that every colour
// shares the mask.
const std::vector<Clump> kRoundCrown = {
    {17.5, 13.5, 12.0}, {10.5, 16.5, 7.0}, {24.5, 16.5, 7.0}, {17.5, 19.0, 7.5},
    {11.5, 9.5, 6.5},   {23.5, 9.5, 6.5},  {17.5, 6.5, 6.5},
};

// Covers indexes 0 to 5. Index 5, and any other value, gets blue.
Tones RoundCrownTones(int index) {
    // Lightness differs as well as hue, so that the family still reads for a
    // player who cannot tell red from green.
    switch (index) {
        case 0: return MakeTones(QColor(30, 88, 28), QColor(56, 136, 42), QColor(112, 186, 68));    // green
        case 1: return MakeTones(QColor(16, 84, 90), QColor(34, 140, 140), QColor(96, 206, 196));   // blue-green
        case 2: return MakeTones(QColor(102, 106, 104), QColor(156, 160, 158), QColor(212, 214, 210));  // grey
        case 3: return MakeTones(QColor(178, 136, 16), QColor(232, 196, 44), QColor(252, 238, 128));  // yellow
        case 4: return MakeTones(QColor(104, 16, 18), QColor(168, 34, 30), QColor(222, 84, 64));     // red
        default: return MakeTones(QColor(22, 36, 112), QColor(44, 70, 176), QColor(104, 136, 232));  // blue
    }
}

// The trunk is painted before the crown, so the crown covers its top. Every index uses the same
// clumps and the same seed 1, so the six trees differ only in tone.
QImage RoundCrowned(int index) {
    Pix p({kCellW, kCellH});
    TreeTrunk(p, 15, 22, 5, kBark);
    Crown(p, kRoundCrown, RoundCrownTones(index), 1);
    return p.Take();
}

// A branch and its forks, drawn from the base upwards; `depth` forks left.
void Branch(Pix& p, double x, double y, double angle, double length, double width, int depth, QColor c, int seed) {
    // The angle is counted counter-clockwise from the right, so π/2 points straight up. The sine
    // is subtracted because rows grow downwards.
    const double x1 = x + std::cos(angle) * length, y1 = y - std::sin(angle) * length;
    p.Thick(x, y, x1, y1, width, c);
    // Depth 0 draws one stroke and stops. A call with depth d draws 2^(d+1) - 1 strokes in total,
    // so depth 4 gives 31.
    if (depth == 0) return;
    // The fork angle is 0.42 plus up to 0.25 times Hash of this depth and seed, so trees with
    // different seeds fork differently.
    const double spread = 0.42 + 0.25 * Hash(depth, seed, 3);
    // The left fork turns by the full spread and keeps 72% of the length; the right fork turns by
    // 90% of it and keeps 68%. Width drops to 62% each level but never below 1. For case 29 the
    // trunk is 12 long, then 8.64 and 8.16.
    Branch(p, x1, y1, angle + spread, length * 0.72, std::max(1.0, width * 0.62), depth - 1, c, seed + 1);
    Branch(p, x1, y1, angle - spread * 0.9, length * 0.68, std::max(1.0, width * 0.62), depth - 1, c, seed + 2);
}

// Bare wood lit from the left: a lighter left edge on every stroke.
void LightWood(Pix& p, const Tones& t) {
    const QColor base = t.base;
    for (int y = 0; y < p.H(); ++y)
        for (int x = 0; x < p.W(); ++x) {
            // Only pixels still exactly the base colour are reshaded, so other colours already
            // painted are left alone.
            if (!p.On(x, y) || p.At(x, y) != base) continue;
            // A pixel with no painted neighbour on its left becomes light. Otherwise, one with no
            // painted neighbour on its right becomes dark.
            if (!p.On(x - 1, y)) p.Set(x, y, t.light);
            else if (!p.On(x + 1, y) && p.On(x - 1, y)) p.Set(x, y, t.dark);
        }
}

// The first switch picks the colour and the second the shape, so the same index drives both.
QImage BareTree(int index) {
    Pix p({kCellW, kCellH});
    Tones t;
    switch (index) {
        case 26: t = MakeTones(QColor(150, 148, 140), QColor(222, 220, 212), QColor(250, 250, 246)); break;  // white, dead
        case 29: t = MakeTones(QColor(74, 50, 30), QColor(118, 82, 50), QColor(160, 120, 80)); break;
        case 30: t = MakeTones(QColor(52, 50, 54), QColor(88, 86, 92), QColor(130, 128, 134)); break;
        // The default tones serve index 31 and any index not listed.
        default: t = MakeTones(QColor(96, 40, 30), QColor(146, 70, 50), QColor(190, 110, 84)); break;
    }
    switch (index) {
        case 26:  // a dead trunk, broken top, few stubby limbs
            p.Thick(17, 35, 17, 12, 4.5, t.base);
            p.Thick(17, 24, 9, 15, 2.2, t.base);
            p.Thick(9, 15, 6, 8, 1.5, t.base);
            p.Thick(17, 19, 26, 10, 2.2, t.base);
            p.Thick(26, 10, 28, 4, 1.4, t.base);
            // The short thick stroke rising to (14, 3) is the broken top.
            p.Thick(17, 14, 14, 3, 2.0, t.base);
            p.Thick(14, 35, 21, 35, 2.0, t.base);
            break;
        case 29:  // a broad spreading crown of twigs
            Branch(p, 17.5, 36, M_PI / 2, 12, 4.5, 4, t.base, 29);
            break;
        case 30:  // a gnarled, lower, leaning tree
            p.Thick(15, 35, 19, 22, 4.5, t.base);
            // The trunk ends at (19, 22), and the branches start there, tilted 0.25 rad to the
            // right of vertical, to continue the lean.
            Branch(p, 19, 22, M_PI / 2 - 0.25, 8, 3.2, 4, t.base, 30);
            break;
        default:  // 31: tall and narrow, the forks close together
            p.Thick(17.5, 36, 17.5, 16, 3.8, t.base);
            // Two forks at row 16 spread 0.6 rad either side. The lower pairs spread wider (1.0
            // rad) but go one level less deep, which keeps the crown narrow.
            Branch(p, 17.5, 16, M_PI / 2 + 0.6, 9, 2.2, 3, t.base, 31);
            Branch(p, 17.5, 16, M_PI / 2 - 0.6, 9, 2.2, 3, t.base, 32);
            Branch(p, 17.5, 20, M_PI / 2 + 1.0, 7, 1.8, 2, t.base, 33);
            Branch(p, 17.5, 22, M_PI / 2 - 1.0, 7, 1.8, 2, t.base, 34);
            break;
    }
    // This runs after every stroke, so the edges come from the finished silhouette.
    LightWood(p, t);
    return p.Take();
}

QImage Fir() {
    Pix p({kCellW, kCellH});
    // The trunk is painted before the tiers, so only its foot below row 30 shows.
    TreeTrunk(p, 15, 28, 5, kBark);
    const Tones t = MakeTones(QColor(14, 66, 42), QColor(28, 104, 62), QColor(70, 150, 88));
    // Four tiers, each a triangle whose lower edge droops.
    const double tiers[4][3] = {{1, 11, 5}, {6, 17, 9}, {12, 24, 13}, {18, 30, 17}};
    for (const auto& tier : tiers) {
        const double top = tier[0], bottom = tier[1], half = tier[2];
        QPolygonF tri;
        // The fourth point sits in the middle, 2 rows above the corners, so the lower edge dips
        // towards the centre and leaves the tips hanging lowest.
        tri << QPointF(17.5, top) << QPointF(17.5 + half, bottom) << QPointF(17.5, bottom - 2) << QPointF(17.5 - half, bottom);
        p.Poly(tri, [&](int x, int y) {
            const double nx = (x + 0.5 - 17.5) / half;
            // The left side is lit: at the left tip, nx = -1 gives 0.7 before the noise of ±0.25.
            // Rows below the centre notch lose 0.6, which shades the drooping edge.
            const double l = -0.9 * nx - 0.2 + (Hash(x, y, 9) - 0.5) * 0.5 - (y + 0.5 > bottom - 2 ? 0.6 : 0.0);
            return ToneFor(t, l);
        });
    }
    return p.Take();
}

QImage Palm() {
    Pix p({kCellW, kCellH});
    const Tones trunk = MakeTones(QColor(110, 80, 44), QColor(156, 118, 70), QColor(196, 160, 108));
    // A curved, ringed trunk.
    for (int y = 12; y <= 35; ++y) {
        // t runs from 0 at the foot (y = 35) to 1 at the top (y = 12).
        const double t = (35.0 - y) / 23.0;
        // The centre moves from x = 14 at the foot to x = 20 at the top. Because it grows with t²,
        // the trunk bends mostly near the crown.
        const double cx = 14 + 6 * t * t;
        // Four columns from cx - 2 to cx + 1: the leftmost is light, the rightmost dark, and the
        // two inner ones base.
        for (int x = static_cast<int>(cx - 2); x <= static_cast<int>(cx + 1); ++x) {
            QColor c = x == static_cast<int>(cx - 2) ? trunk.light : (x == static_cast<int>(cx + 1) ? trunk.dark : trunk.base);
            // Every third row turns dark across the whole width, overriding the edge tones, which
            // draws the rings.
            if (y % 3 == 0) c = trunk.dark;
            p.Set(x, y, c);
        }
    }
    const Tones leaf = MakeTones(QColor(30, 96, 30), QColor(58, 146, 46), QColor(118, 196, 80));
    // Fronds: arcs out of the crown, each with a lit upper edge.
    const double fronds[6][4] = {{-1, -0.2, 16, 0}, {1, -0.25, 15, 1}, {-0.8, 0.7, 14, 2}, {0.9, 0.75, 13, 3}, {-0.3, -1, 10, 4}, {0.45, -0.95, 10, 5}};
    // The crown point all fronds start from, just right of the trunk top.
    const double hx = 19, hy = 10;
    for (const auto& f : fronds) {
        const double len = f[2];
        // 25 steps from the crown point out to the tip.
        for (int s = 0; s <= 24; ++s) {
            const double t = s / 24.0;
            const double x = hx + f[0] * len * t;
            // The first two values give the direction and are scaled by the frond length. For {-1,
            // -0.2, 16} the tip lands at (3, 13.8): the 7t² term pulls it 7 rows down.
            const double y = hy + f[1] * len * t + 7 * t * t;  // the tip droops
            // The width shrinks from 5.4 at the crown to 1.2 at the tip.
            const double w = 4.2 * (1 - t) + 1.2;
            p.Thick(x, y, x, y, w, t < 0.5 ? leaf.base : leaf.dark);
            // The light pixel marks the upper edge, half a width above the centre.
            p.Set(static_cast<int>(x), static_cast<int>(y - w / 2), leaf.light);
        }
    }
    const Tones nut = MakeTones(QColor(70, 46, 22), QColor(112, 76, 38), QColor(160, 116, 64));
    // The nuts are drawn after the fronds, so they hang in front of them just under the crown.
    p.Ball(18, 13.5, 2, 2, nut);
    p.Ball(21.5, 14, 2, 2, nut);
    return p.Take();
}

QImage Leafy(int index) {
    Pix p({kCellW, kCellH});
    // Index 12, and any other index that reaches here, takes the default case.
    switch (index) {
        case 6: {  // broad oak: heavy trunk, wide dark crown
            TreeTrunk(p, 14, 22, 7, QColor(96, 66, 40));
            Crown(p, {{17.5, 12, 11}, {7, 15, 6.5}, {28, 15, 6.5}, {10, 7, 6}, {25, 7, 6}, {17.5, 5, 6}, {12, 19, 6}, {23, 19, 6}},
                  MakeTones(QColor(24, 70, 26), QColor(44, 108, 38), QColor(92, 150, 56)), 6);
            break;
        }
        case 7: {  // poplar: tall narrow crown
            TreeTrunk(p, 16, 27, 4, kBark);
            Crown(p, {{17.5, 8, 5.5}, {17.5, 15, 7}, {17.5, 22, 6.5}, {15, 4, 3.5}},
                  MakeTones(QColor(52, 96, 26), QColor(92, 146, 40), QColor(156, 196, 76)), 7);
            break;
        }
        case 8: {  // birch: white trunk with black marks, light airy crown
            const Tones bark = MakeTones(QColor(170, 168, 160), QColor(232, 230, 222), QColor(250, 250, 248));
            for (int y = 14; y <= 35; ++y)
                for (int x = 16; x <= 19; ++x) p.Set(x, y, x == 16 ? bark.light : (x == 19 ? bark.dark : bark.base));
            // Odd rows (17, 31) start their mark at x = 17 and even rows (22, 26) at x = 16, so
            // the marks are staggered.
            for (int y : {17, 22, 26, 31}) p.Rect(16 + (y % 2), y, 2, 1, QColor(40, 38, 36));
            Crown(p, {{12, 10, 6.5}, {23, 9, 6.5}, {17.5, 5, 5.5}, {9, 17, 5}, {26, 16, 5}, {17.5, 13, 5}},
                  MakeTones(QColor(76, 130, 40), QColor(120, 176, 60), QColor(180, 220, 110)), 8);
            // The line is drawn after the crown, so it shows on top of the leaves.
            p.Line(17, 20, 12, 15, bark.base);  // a limb seen through the gap
            break;
        }
        case 10: {  // apple tree with red fruit
            TreeTrunk(p, 15, 23, 5, kBark);
            Crown(p, {{17.5, 13, 11}, {9, 16, 6}, {26, 16, 6}, {17.5, 18, 7}, {17.5, 5, 6}},
                  MakeTones(QColor(34, 96, 34), QColor(64, 144, 52), QColor(124, 190, 84)), 10);
            const Tones apple = MakeTones(QColor(150, 10, 16), QColor(214, 30, 30), QColor(255, 120, 100));
            // Each apple is a 2 by 2 block with a light top-left pixel and a dark bottom-right
            // one.
            for (auto [x, y] : {std::pair{10, 12}, {22, 8}, {25, 17}, {15, 18}, {19, 13}, {13, 6}}) {
                p.Rect(x, y, 2, 2, apple.base);
                p.Set(x, y, apple.light);
                p.Set(x + 1, y + 1, apple.dark);
            }
            break;
        }
        case 11: {  // weeping willow: strands hanging from a domed crown
            TreeTrunk(p, 15, 20, 5, kBark);
            const Tones t = MakeTones(QColor(70, 110, 40), QColor(116, 160, 62), QColor(170, 206, 104));
            Crown(p, {{17.5, 9, 8}, {11, 11, 6}, {24, 11, 6}}, t, 11);
            for (int x = 5; x <= 30; x += 2) {
                // Strands get shorter away from the centre. At x = 5 the end is 22.25 plus up to 4
                // times Hash.
                const double reach = 26 + 4 * Hash(x, 0, 11) - std::abs(x - 17.5) * 0.3;
                // Strands start lower further out, following the dome. At x = 5 the top is 10 + 4
                // = 14.
                const int top = 10 + static_cast<int>(std::abs(x - 17.5) * 0.35);
                for (int y = top; y < reach; ++y) {
                    // Each strand is two columns wide. The left column is light on the left half
                    // of the tree and base elsewhere.
                    p.Set(x, y, x < 15 ? t.light : t.base);
                    // The right column is mostly dark, with a base pixel where (x + y) is a
                    // multiple of 4.
                    p.Set(x + 1, y, (y + x) % 4 == 0 ? t.base : t.dark);
                }
                p.Set(x, top, t.light);
            }
            break;
        }
        default: {  // 12: umbrella tree of the dry plains, flat wide crown
            const Tones bark = MakeTones(QColor(80, 60, 44));
            p.Thick(17, 35, 17, 20, 4, bark.base);
            p.Thick(17, 21, 9, 12, 2.2, bark.base);
            p.Thick(17, 22, 26, 12, 2.2, bark.base);
            // This runs before the crown is painted, so it only shades the trunk and limbs.
            LightWood(p, bark);
            const Tones t = MakeTones(QColor(50, 84, 26), QColor(92, 128, 40), QColor(146, 176, 76));
            p.Ellipse(17.5, 9, 17, 6.5, [&](double nx, double ny, int x, int y) {
                // Scaling nx by 0.6 weakens the left-to-right shading across the very wide, flat
                // crown.
                double l = LightOf(nx * 0.6, ny) + (Hash(x, y, 12) - 0.5) * 0.5;
                // The bottom band of the crown, ny above 0.55, is darkened by 0.8 to give the
                // shadow under the flat top.
                if (ny > 0.55) l -= 0.8;
                return ToneFor(t, l);
            });
            break;
        }
    }
    return p.Take();
}

QImage SmallTreeOnSand() {
    Pix p({kCellW, kCellH});
    const Tones sand = MakeTones(QColor(186, 156, 98), QColor(226, 200, 140), QColor(246, 228, 182));
    Mound(p, 17.5, 32, 14, 4, sand, 25, 0.4);
    TreeTrunk(p, 16, 20, 4, kBark);
    // Row 35 from x = 4 to 31 and row 34 from x = 6 to 29 square off the bottom of the mound.
    for (int x = 4; x <= 31; ++x) p.Set(x, 35, sand.base);  // the mound ends on the cell's bottom edge
    for (int x = 6; x <= 29; ++x) p.Set(x, 34, sand.base);
    // The crown is painted last, so it covers the top of the trunk.
    Crown(p, {{17.5, 13, 8.5}, {11.5, 15, 5}, {23.5, 15, 5}, {17.5, 7, 5.5}},
          MakeTones(QColor(52, 100, 30), QColor(88, 150, 44), QColor(146, 198, 84)), 25);
    return p.Take();
}

}  // namespace

QImage Tree(int index) {
    // The checks run in this order. Anything not matched here, including 6 to 8 and 10 to 12, goes
    // to Leafy, whose default case takes any other index.
    if (index >= 0 && index <= 5) return RoundCrowned(index);
    if (index == 9) return Fir();
    if (index == 25) return SmallTreeOnSand();
    if (index == 27) return Palm();
    // 26 is checked together with 29 to 31 because BareTree handles all four.
    if (index == 26 || (index >= 29 && index <= 31)) return BareTree(index);
    return Leafy(index);
}

}  // namespace art::small
