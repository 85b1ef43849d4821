// Trees, rocks, water, crystals and the mine entrance.
#include <algorithm>
#include <cmath>

#include "objects_large_kit.h"
#include "objects_large_parts.h"

namespace art::large {

namespace {

using namespace pal;

// Angles in this file are radians counted from the positive x axis. Points step by y minus the
// sine, so kPi / 2 points straight up on screen and larger angles turn to the left.
constexpr double kPi = 3.14159265358979;

// Painted back to front. The three trunks go down first so the crowns hide their upper ends, then
// grass tufts cover the bottom five rows.
void TreeClump(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    Trunk(p, 14, 40, h - 2, 3, kWood);
    Trunk(p, w - 16, 38, h - 3, 3, kWood);
    Trunk(p, w / 2 + 1, 50, h - 1, 4, kWood);
    Crown(p, QRect(0, 2, 36, 38), kDarkLeaves, 54);
    Crown(p, QRect(w - 38, 0, 38, 40), kDarkLeaves, 55);
    Crown(p, QRect(w / 2 - 21, 14, 42, 42), kLeaves, 56);
    GrassTufts(p, QRect(2, h - 5, w - 4, 5), kLeaves, 57);
    // Painting the middle trunk again from y 54 puts its lower stretch in front of the grass tufts
    // and the bottom edge of the middle crown, which reaches y 56.
    Trunk(p, w / 2 + 1, 54, h - 1, 4, kWood);
}

// Each call draws one two-part limb of length len from (x, y). Unless depth is zero it then starts
// two child limbs at the limb's end, and from depth 2 up a side shoot at its middle. Depth must
// start at zero or more; children lower it by one and the side shoot by two, so the recursion
// stops exactly at zero. Seeds shift by 1, 2 and 3 so that siblings hash differently.
void Branch(QPainter& p, double x, double y, double angle, double len, double thick, int depth, const Tones& bark, int seed) {
    // A kink halfway gives every limb its twist.
    const double kink = ((Hash(depth, static_cast<int>(x * 7 + y), seed) % 100) / 100.0 - 0.5) * 0.9;
    // Hash % 100 gives 0 to 99, so the kink lies between -0.45 and about 0.44 radians. The first
    // half runs along angle + kink to the midpoint.
    const double mx = x + std::cos(angle + kink) * len / 2, my = y - std::sin(angle + kink) * len / 2;
    // The second half turns back by 0.6 of the kink. With kink 0.3 the halves head at angle + 0.3
    // and angle - 0.18, so the limb ends near its original heading.
    const double ex = mx + std::cos(angle - kink * 0.6) * len / 2, ey = my - std::sin(angle - kink * 0.6) * len / 2;
    // Thickness tapers from thick to 0.6 of it across the two halves, and the children start at
    // 0.62 and 0.6 of thick, so joints barely step.
    Limb(p, x, y, mx, my, thick, thick * 0.8, bark);
    Limb(p, mx, my, ex, ey, thick * 0.8, thick * 0.6, bark);
    if (depth == 0) {
        // Twigs at the tips.
        Line(p, static_cast<int>(ex), static_cast<int>(ey), static_cast<int>(ex + std::cos(angle + 0.5) * 4),
             static_cast<int>(ey - std::sin(angle + 0.5) * 4), bark.dark);
        return;
    }
    // The spread depends only on depth and seed, not on position. Hash % 30 gives 0 to 29, so the
    // spread runs from 0.45 to 0.74; with 0.57 the children head at angle + 0.57 and angle -
    // 0.513.
    const double spread = 0.45 + (Hash(depth, 3, seed) % 30) / 100.0;
    Branch(p, ex, ey, angle + spread, len * 0.72, thick * 0.62, depth - 1, bark, seed + 1);
    Branch(p, ex, ey, angle - spread * 0.9, len * 0.68, thick * 0.6, depth - 1, bark, seed + 2);
    // The side shoot leaves the midpoint one radian to the side opposite the kink, at half length
    // and two levels shallower.
    if (depth >= 2) Branch(p, mx, my, angle + (kink > 0 ? -1.0 : 1.0), len * 0.5, thick * 0.45, depth - 2, bark, seed + 3);
}

// Roots go down first, then the two trunk segments, grain marks, four branches and last the
// hollow, each step painting over the earlier ones. The trunk runs from (w/2, h - 2) to (w/2 - 6,
// h - 32) and on to (w/2 + 4, h - 54), where the two main branches start.
void DeadTree(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones bark = MakeTones(QColor(75, 65, 60), QColor(120, 108, 98), QColor(160, 150, 138), QColor(195, 188, 178));
    // Roots spreading over the ground.
    Limb(p, w / 2.0 - 14, h - 1, w / 2.0, h - 10, 3, 7, bark);
    Limb(p, w / 2.0 + 15, h - 1, w / 2.0, h - 10, 3, 7, bark);
    Limb(p, w / 2.0 - 5, h - 1, w / 2.0, h - 12, 4, 7, bark);
    // The trunk winds up in an S before it splits.
    Limb(p, w / 2.0, h - 2, w / 2.0 - 6, h - 32, 12, 10, bark);
    Limb(p, w / 2.0 - 6, h - 32, w / 2.0 + 4, h - 54, 10, 8, bark);
    // Grain marks come every five rows from h - 50 down to h - 5, and cx follows the trunk's
    // centre line: the upper segment's slope -10/22 above h - 32, the lower one's 6/30 below. At y
    // = h - 54 the offset is -22 × -10/22 = 10, giving w/2 + 4, the trunk top; at y = h - 2 it is
    // 30 × 6/30 = 6, giving w/2, the base.
    for (int y = h - 50; y < h - 4; y += 5) {
        // Twisting grain across the trunk.
        const int cx = static_cast<int>(w / 2.0 - 6 + (y - (h - 32)) * (y < h - 32 ? -10.0 / 22 : 6.0 / 30));
        Line(p, cx - 3, y, cx + 2, y + 3, bark.dark);
    }
    // Two depth-3 branches fan up-left and up-right from the trunk top. Two depth-2 ones leave
    // lower down, one pointing left and slightly up, the other right and slightly up.
    Branch(p, w / 2.0 + 4, h - 54, kPi / 2 + 0.5, 26, 7, 3, bark, 65);
    Branch(p, w / 2.0 + 4, h - 54, kPi / 2 - 0.55, 24, 6, 3, bark, 66);
    Branch(p, w / 2.0 - 5, h - 36, kPi - 0.5, 16, 5, 2, bark, 67);
    Branch(p, w / 2.0 - 2, h - 40, 0.35, 15, 4, 2, bark, 68);
    // A hollow in the trunk.
    Ball(p, QRectF(w / 2.0 - 6, h - 30, 6, 8), MakeTones(QColor(30, 25, 22)), false);
}

// Draws one prism pointing along angle from (bx, by). Two faces meet on its axis, run straight for
// 0.78 of len and close to a point at len; width is the full width, so each face takes half. The
// faces are painted first, then a dark strip over the right face, then highlight lines on the
// left.
void Crystal(QPainter& p, double bx, double by, double angle, double len, double width, const Tones& t) {
    const double dx = std::cos(angle), dy = -std::sin(angle);
    const double nx = -dy, ny = dx;  // across the crystal, towards its right side
    const double hw = width / 2;
    const QPointF base(bx, by), tipBase(bx + dx * len * 0.78, by + dy * len * 0.78), tip(bx + dx * len, by + dy * len);
    // Polygon corners round to the nearest pixel, while the Line calls below truncate instead.
    auto pt = [](double x, double y) { return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))); };
    const QPolygon leftFace({pt(base.x() - nx * hw, base.y() - ny * hw), pt(tipBase.x() - nx * hw, tipBase.y() - ny * hw),
                             pt(tip.x(), tip.y()), pt(tipBase.x(), tipBase.y()), pt(base.x(), base.y())});
    const QPolygon rightFace({pt(base.x(), base.y()), pt(tipBase.x(), tipBase.y()), pt(tip.x(), tip.y()),
                              pt(tipBase.x() + nx * hw, tipBase.y() + ny * hw), pt(base.x() + nx * hw, base.y() + ny * hw)});
    Poly(p, leftFace, t.light);
    Poly(p, rightFace, t.base);
    // The right third of the right face is in shadow; a glint runs up the left face.
    const QPolygon shadow({pt(base.x() + nx * hw * 0.4, base.y() + ny * hw * 0.4), pt(tipBase.x() + nx * hw * 0.4, tipBase.y() + ny * hw * 0.4),
                           pt(tip.x(), tip.y()), pt(tipBase.x() + nx * hw, tipBase.y() + ny * hw),
                           pt(base.x() + nx * hw, base.y() + ny * hw)});
    // Painted after both faces, the strip covers the right face from 0.4 of the half-width out to
    // its edge and narrows to the tip.
    Poly(p, shadow, t.dark);
    // This glint runs halfway between the axis and the left edge, up to the start of the point.
    // The next line traces the point's left edge to the tip.
    Line(p, static_cast<int>(base.x() - nx * hw * 0.5), static_cast<int>(base.y() - ny * hw * 0.5),
         static_cast<int>(tipBase.x() - nx * hw * 0.5), static_cast<int>(tipBase.y() - ny * hw * 0.5), t.hi);
    Line(p, static_cast<int>(tipBase.x() - nx * hw), static_cast<int>(tipBase.y() - ny * hw), static_cast<int>(tip.x()),
         static_cast<int>(tip.y()), t.hi);
}

void CrystalCluster(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones pink = MakeTones(QColor(175, 60, 130), QColor(230, 105, 175), QColor(250, 170, 215), QColor(255, 240, 250));
    Rock(p, QRect(2, h - 22, w - 4, 24), kRockGrey, 72);
    struct Shard { double x, y, angle, len, width; };
    const Shard shards[] = {{14, h - 10.0, kPi / 2 + 0.55, 34, 11}, {w - 14.0, h - 10.0, kPi / 2 - 0.55, 36, 11},
                            {w / 2.0 - 8, h - 12.0, kPi / 2 + 0.18, 56, 15}, {w / 2.0 + 10, h - 10.0, kPi / 2 - 0.22, 46, 13},
                            {w / 2.0 - 20, h - 4.0, kPi / 2 + 0.9, 22, 9},   {w / 2.0 + 22, h - 4.0, kPi / 2 - 0.95, 22, 9},
                            {w / 2.0 + 1, h - 3.0, kPi / 2 + 0.05, 24, 10}};
    for (const Shard& sh : shards) Crystal(p, sh.x, sh.y, sh.angle, sh.len, sh.width, pink);
    // Six sparkle pixels go at hashed spots with x from 8 to w - 9 and y from 6 to 45. w must
    // exceed 16 for the modulo.
    for (int i = 0; i < 6; ++i) Px(p, 8 + static_cast<int>(Hash(i, 1, 72) % (w - 16)), 6 + static_cast<int>(Hash(i, 2, 72) % 40), pink.hi);
}

// Lays two rows of boulders across r. A back row of cols stones starts near r's top, and a front
// row of cols + 1 narrower, shorter stones rests on r's bottom, painted after so they overlap.
// cols is at least 2, one per 26 pixels of width.
void RockPile(QPainter& p, const QRect& r, const Tones& t, int seed) {
    // Boulders from the back row to the front; the geometry never depends on the colours.
    const int cols = std::max(2, r.width() / 26);
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < cols + row; ++c) {
            // Example: a 34-wide rect gives cols 2. Back stones are 34/2 + 8 = 25 wide and 70% of
            // r's height; front ones are 21 wide and 55% high.
            const int bw = r.width() / cols + 8 - row * 4;
            const int bh = r.height() * (row ? 55 : 70) / 100;
            // The first stone sits at r's left and the last flush with its right edge, then each
            // shifts by -2 to 2 pixels. With width 34 the back row lands at x offsets 0 and 9
            // before the shift.
            const int x = r.left() + (r.width() - bw) * c / std::max(1, cols + row - 1) + static_cast<int>(Hash(c, row, seed) % 5) - 2;
            // Back stones drop 0 to 5 rows below r's top; front stones end on r's bottom row.
            const int y = row ? r.bottom() - bh + 1 : r.top() + static_cast<int>(Hash(c, 7, seed) % 6);
            Rock(p, QRect(x, y, bw, bh), t, seed + row * 10 + c + 1);
        }
}

// Two rock piles flank a glass cylinder inset 24 from each side, 14 from the top and 12 from the
// bottom. Everything after paints over the cylinder in order: air gap, bubbles, weed, glints,
// brass rings and last the pipe.
void GlassTank(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    RockPile(p, QRect(0, h - 60, 34, 60), kRockGrey, 55);
    RockPile(p, QRect(w - 34, h - 64, 34, 64), kRockGrey, 56);
    const QRect tank(24, 14, w - 48, h - 26);
    const Tones liquid = MakeTones(QColor(20, 110, 110), QColor(40, 160, 150), QColor(110, 215, 200), QColor(230, 255, 250));
    Cylinder(p, tank, liquid, true);
    // Air above the liquid, bubbles, and a strand of weed.
    for (int x = tank.left(); x <= tank.right(); ++x)
        VLine(p, x, tank.top(), tank.top() + 9, CylinderTone(x, tank.left(), tank.width(), kGreyStone));
    // The top rows were repainted column by column in grey stone shading; this line marks the
    // liquid surface just below them.
    HLine(p, tank.left(), tank.right(), tank.top() + 10, liquid.hi);
    // Fourteen bubbles go at hashed spots at least 6 pixels in from the sides and from 14 rows
    // below the top, so the tank must be over 12 wide and 24 high. Radius 1 or 2 gives a 2 × 2 or
    // 3 × 3 blob with a highlight pixel at its top-left.
    for (int i = 0; i < 14; ++i) {
        const int x = tank.left() + 6 + static_cast<int>(Hash(i, 1, 55) % (tank.width() - 12));
        const int y = tank.top() + 14 + static_cast<int>(Hash(i, 2, 55) % (tank.height() - 24));
        const int r = 1 + static_cast<int>(Hash(i, 3, 55) % 2);
        Box(p, x, y, r + 1, r + 1, liquid.light);
        Px(p, x, y, liquid.hi);
    }
    // The weed climbs the bottom 30 rows, swaying up to 4 pixels either side of the centre with a
    // period of about 18 rows (2π / 0.35).
    for (int y = tank.bottom() - 30; y < tank.bottom(); ++y) {
        const int x = tank.center().x() + static_cast<int>(4 * std::sin(y * 0.35));
        Box(p, x, y, 2, 1, kLeaves.base);
        Px(p, x - 1, y, kLeaves.light);
    }
    // Glints on the glass.
    VLine(p, tank.left() + 4, tank.top() + 2, tank.bottom() - 4, QColor(235, 250, 255));
    VLine(p, tank.left() + 6, tank.top() + 6, tank.bottom() - 20, QColor(200, 240, 245));
    VLine(p, tank.right() - 4, tank.top() + 12, tank.bottom() - 8, liquid.dark);
    // Brass lid and foot rings, a pipe running into the rocks.
    for (const int y : {tank.top() - 4, tank.bottom() - 2}) {
        // Both rings reach 3 pixels beyond the glass on each side. The shading is given the ring's
        // own left and width so it curves across the wider band.
        for (int x = tank.left() - 3; x <= tank.right() + 3; ++x) VLine(p, x, y, y + 6, CylinderTone(x, tank.left() - 3, tank.width() + 6, kGold, true));
        HLine(p, tank.left() - 3, tank.right() + 3, y + 6, kGold.dark);
    }
    Rivets(p, QRect(tank.left(), tank.top() - 2, tank.width(), 2), kGold, 6);
    // A gold stub and arm sit on the lid. An iron pipe then drops at centre + 10 to y 30 and runs
    // right to x = w - 14, past the start of the right rock pile at w - 34.
    Box(p, tank.center().x() - 3, 2, 6, 8, kGold.base);
    Box(p, tank.center().x() - 3, 2, 14, 3, kGold.base);
    HLine(p, tank.center().x() - 3, tank.center().x() + 10, 2, kGold.hi);
    VLine(p, tank.center().x() + 10, 2, 30, kIron.base);
    Box(p, tank.center().x() + 10, 28, w - tank.center().x() - 24, 3, kIron.base);
    HLine(p, tank.center().x() + 10, w - 15, 28, kIron.light);
}

// second picks brown rock, other seeds and the cart-and-lantern dressing; otherwise the drawer
// uses grey rock, a pick and an ore heap. The pile fills the whole image, a large rock sits at the
// top centre, and the 40 × 58 tunnel mouth stands on the bottom edge.
void MineEntrance(QPainter& p, QSize s, bool second) {
    const int w = s.width(), h = s.height();
    const Tones rock = second ? kRockBrown : kRockGrey;
    RockPile(p, QRect(0, 0, w, h), rock, second ? 87 : 86);
    Rock(p, QRect(w / 2 - 36, 2, 72, 60), rock, second ? 88 : 89);
    // The timbered mouth of the tunnel.
    const QRect mouth(w / 2 - 20, h - 58, 40, 58);
    // The dark surround is three pixels wider on the top and sides but not at the bottom, so the
    // mouth stays on the ground line.
    DarkOpening(p, mouth.adjusted(-3, -3, 3, 0), true, rock.dark.darker(140));
    Box(p, mouth.x(), mouth.y(), mouth.width(), mouth.height(), QColor(20, 16, 14));
    // The ellipse begins 8 rows into the mouth and is 1.2 times its height, so it runs past the
    // image's bottom and only its upper arch shows.
    Ball(p, QRectF(mouth.x() + 6, mouth.y() + 8, mouth.width() - 12, mouth.height() * 1.2), MakeTones(QColor(10, 8, 8)), false);
    // The posts stand 2 pixels outside each side and the lintel overhangs by 6. Iron nail heads
    // are dotted every 8 pixels along it.
    Slab(p, QRect(mouth.left() - 2, mouth.top() - 2, 6, mouth.height() + 2), kWood);
    Slab(p, QRect(mouth.right() - 3, mouth.top() - 2, 6, mouth.height() + 2), kWood);
    Slab(p, QRect(mouth.left() - 6, mouth.top() - 8, mouth.width() + 12, 7), kWood);
    for (int x = mouth.left() - 4; x < mouth.right() + 4; x += 8) Px(p, x, mouth.top() - 5, kIron.dark);
    // Rails running out of the dark.
    for (int y = h - 24; y < h; y += 4) {
        const int half = 8 + (y - (h - 24)) / 4;
        HLine(p, w / 2 - half - 2, w / 2 + half + 2, y, kWood.base);
        HLine(p, w / 2 - half - 2, w / 2 + half + 2, y + 1, kWood.dark);
    }
    // The rails use the same half-width per row and sit 2 pixels in from the sleeper ends.
    for (int y = h - 24; y < h; ++y) {
        const int half = 8 + (y - (h - 24)) / 4;
        Px(p, w / 2 - half, y, kIron.light);
        Px(p, w / 2 + half, y, kIron.light);
    }
    if (second) {
        // A cart of ore on the rails, a lantern on the post.
        const QRect cart(w / 2 - 13, h - 20, 26, 13);
        QPolygon body({QPoint(cart.left(), cart.top()), QPoint(cart.right(), cart.top()), QPoint(cart.right() - 3, cart.bottom()),
                       QPoint(cart.left() + 3, cart.bottom())});
        Poly(p, body, kIron.base);
        HLine(p, cart.left(), cart.right(), cart.top(), kIron.hi);
        Rivets(p, QRect(cart.left() + 3, cart.top() + 3, cart.width() - 6, 8), kIron, 5);
        for (int i = 0; i < 7; ++i) Ball(p, QRectF(cart.left() + 1 + i * 3.4, cart.top() - 6 + (i % 2) * 2, 6, 6), kRockBrown, false);
        Px(p, cart.left() + 8, cart.top() - 4, kGold.hi);
        Px(p, cart.left() + 16, cart.top() - 3, kGold.hi);
        Ball(p, QRectF(cart.left() + 2, cart.bottom() - 2, 6, 6), kIron, true);
        Ball(p, QRectF(cart.right() - 7, cart.bottom() - 2, 6, 6), kIron, true);
        Box(p, mouth.right() + 4, mouth.top() + 6, 4, 5, kLitGlass);
        Px(p, mouth.right() + 5, mouth.top() + 7, QColor(255, 250, 210));
        HLine(p, mouth.right() + 3, mouth.right() + 8, mouth.top() + 5, kIron.dark);
    } else {
        // Pick leaning on the left post and a heap of ore.
        Line(p, mouth.left() - 10, h - 2, mouth.left() - 4, h - 22, kWood.light);
        Line(p, mouth.left() - 12, h - 24, mouth.left() + 1, h - 20, kIron.light);
        for (int i = 0; i < 5; ++i) Ball(p, QRectF(mouth.right() + 6 + i * 4, h - 9 - (i % 2) * 3, 6, 6), kRockBrown, false);
    }
}

// Every cliff pixel is set one by one. The rock splits into horizontal bands about 9 rows deep
// that alternate base and light tone, with hashed dark specks and darker seams; grass, the fall,
// pool, foam and two rocks then go on top in that order.
void Waterfall(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones cliff = kRockBrown;
    // Cliff of layered rock filling the whole rectangle.
    Box(p, 0, 4, w, h - 4, cliff.base);
    for (int y = 4; y < h; ++y) {
        // The 0 to 3 hashed per 9-row group makes band boundaries wander by up to three rows
        // instead of falling on every ninth row.
        const int band = (y + static_cast<int>(Hash(y / 9, 0, 92) % 4)) / 9;
        for (int x = 0; x < w; ++x) {
            // Specks hash over 3 × 2 pixel cells, and about one cell in eleven turns dark.
            const std::uint32_t hsh = Hash(x / 3, y / 2, 92 + band);
            QColor c = (band % 2) ? cliff.base : cliff.light;
            if (hsh % 11 == 0) c = cliff.dark;
            // Seam rows come where y plus a 0 to 2 jitter per 5-pixel column group is a multiple
            // of 9, so the seams step across the cliff.
            if ((y + static_cast<int>(Hash(x / 5, band, 93) % 3)) % 9 == 0) c = cliff.dark.darker(120);
            Px(p, x, y, c);
        }
    }
    // Grass along the cliff's top edge.
    for (int x = 0; x < w; ++x) VLine(p, x, 2 + static_cast<int>(Hash(x, 0, 94) % 3), 7, (x % 3) ? kLeaves.base : kLeaves.light);
    // The falling water, a notch in the rim, foam and a pool at the foot.
    const int fl = w / 2 - 12, fr = w / 2 + 10;
    // The fall spans columns w/2 - 12 to w/2 + 10, and the dark notch reaches two pixels beyond it
    // on each side.
    Box(p, fl - 2, 4, fr - fl + 5, 6, cliff.dark);
    for (int y = 8; y < h - 16; ++y)
        for (int x = fl; x <= fr; ++x) {
            // Within one column the streak value rises by one every five rows and cycles every 30,
            // giving 5 highlight rows, 10 light and 15 base. The phase differs from column to
            // column.
            const int streak = (x * 7 + (y + x * 3) / 5) % 6;
            const QColor c = streak == 0 ? kWater.hi : (streak < 3 ? kWater.light : kWater.base);
            // Below row 20 the water shifts right by (y - 20) / 60 pixels: zero until row 80, then
            // one up to row 139.
            Px(p, x + (y > 20 ? static_cast<int>((y - 20) / 60) : 0), y, c);
        }
    // The pool ellipse covers the full width and the bottom 20 rows. Then 22 foam flecks are
    // hashed from 4 pixels left of the fall to 5 right of it, within the 10 rows from h - 22.
    Ball(p, QRectF(0, h - 20, w, 20), kWater, true);
    for (int i = 0; i < 22; ++i) {
        const int x = fl - 4 + static_cast<int>(Hash(i, 1, 95) % (fr - fl + 10));
        const int y = h - 22 + static_cast<int>(Hash(i, 2, 95) % 10);
        Box(p, x, y, 3, 2, QColor(245, 252, 255));
        Px(p, x + 1, y + 2, kWater.light);
    }
    Rock(p, QRect(2, h - 12, 14, 12), kRockGrey, 96);
    Rock(p, QRect(w - 16, h - 14, 15, 14), kRockGrey, 97);
}

// Painted from the outside in: a grey ellipse, 26 stones round its edge, the water inset 5 pixels,
// then ripples, pads, flower and reeds. Only the outer shapes and the reeds follow s; the ripples,
// pads and flower use fixed coordinates.
void Pond(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    // A rim of stones round the water.
    Ball(p, QRectF(0, 1, w, h - 1), kRockGrey, false, 1 << 20);
    // Stones are spaced 2π/26 apart on an ellipse 4 pixels in from the sides and 3.5 from top and
    // bottom. The -3 and -2 centre each 7 × 5 stone on its point.
    for (int i = 0; i < 26; ++i) {
        const double a = i * 2 * kPi / 26;
        const int x = static_cast<int>(w / 2.0 + (w / 2.0 - 4) * std::cos(a)) - 3;
        const int y = static_cast<int>(h / 2.0 + 0.5 + (h / 2.0 - 3.5) * std::sin(a)) - 2;
        Rock(p, QRect(x, y, 7, 5), kRockGrey, 129 + i);
    }
    Ball(p, QRectF(5, 5, w - 10, h - 9), MakeTones(QColor(20, 65, 130), QColor(35, 100, 175), QColor(80, 150, 215),
                                                  QColor(210, 240, 255)), false);
    // Five short ripples start at x 16 and step 8 to the right, their rows cycling 10, 15, 20, 10,
    // 15.
    for (int i = 0; i < 5; ++i) HLine(p, 16 + i * 8, 20 + i * 8, 10 + (i % 3) * 5, kWater.hi);
    // Lily pads, one with a flower, and reeds at the right end.
    for (int i = 0; i < 3; ++i) {
        // Pads sit at x 12, 29 and 46 on alternating rows 16 and 22, each with a water-coloured
        // notch line. The flower below lands on the top edge of the middle pad.
        const int x = 12 + i * 17, y = 16 + (i % 2) * 6;
        Ball(p, QRectF(x, y, 8, 5), kLeaves, false);
        Line(p, x + 4, y + 2, x + 7, y + 1, QColor(35, 100, 175));
    }
    Box(p, 30, 21, 3, 2, QColor(250, 170, 210));
    Px(p, 31, 20, QColor(255, 230, 240));
    // Five stems stand two pixels apart from w - 14, and the even ones, k 0, 2 and 4, get a dark
    // head at the top.
    for (int k = 0; k < 5; ++k) {
        const int x = w - 14 + k * 2;
        VLine(p, x, 4 + (k % 2) * 3, 14, kLeaves.base);
        if (k % 2 == 0) Box(p, x, 3 + (k % 2) * 3, 2, 4, kWood.dark);
    }
}

// A heap of boulders of many sizes: big ones behind, small ones in front.
// Only the colours differ between the variants, so they share one outline.
void Rocks(QPainter& p, const Tones& t) {
    // The boulders use fixed coordinates, listed back to front in three rows so the lower, nearer
    // ones paint over those behind. Seeds count up from 132 across all twelve rocks, pebbles
    // included.
    const QRect boulders[] = {{8, 6, 40, 34},   {44, 0, 46, 40},  {80, 12, 25, 32}, {0, 26, 36, 32}, {30, 20, 44, 38},
                              {66, 28, 38, 32}, {12, 52, 24, 20}, {38, 50, 30, 22}, {70, 54, 26, 18}};
    int seed = 132;
    for (const QRect& b : boulders) Rock(p, b, t, seed++);
    // Pebbles at the foot.
    for (const QRect& b : {QRect(2, 64, 9, 8), QRect(96, 62, 9, 8), QRect(64, 64, 8, 8)}) Rock(p, b, t, seed++);
}

}  // namespace

// Each listed index has one drawer. 86 and 87 share the mine drawer through a flag, and 132 and
// 133 share the rock heap with different tones; blueGrey is built on every call whatever the
// index. Any other index draws nothing and returns false.
bool DrawNature(int index, QPainter& p, QSize s) {
    const Tones blueGrey = MakeTones(QColor(70, 85, 105), QColor(110, 128, 150), QColor(155, 172, 192), QColor(205, 218, 232));
    switch (index) {
        case 54: TreeClump(p, s); return true;
        case 55: GlassTank(p, s); return true;
        case 65: DeadTree(p, s); return true;
        case 72: CrystalCluster(p, s); return true;
        case 86: MineEntrance(p, s, false); return true;
        case 87: MineEntrance(p, s, true); return true;
        case 92: Waterfall(p, s); return true;
        case 129: Pond(p, s); return true;
        case 132: Rocks(p, blueGrey); return true;
        case 133: Rocks(p, kRockBrown); return true;
        default: return false;
    }
}

}  // namespace art::large
