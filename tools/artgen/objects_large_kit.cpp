/*
 * Pixel-art drawing helpers for a QPainter that work on whole pixels: small primitives fill
 * 1-pixel-wide rects, and the shaded shapes pick one of a material's four tones per pixel from a
 * fixed light direction. Textures (bricks, stones, planks, roofs), openings, domes and nature
 * parts are built by layering those primitives in a set order, with later calls painting over
 * earlier ones. Hash supplies all variation, so the same arguments always give the same picture.
 * Functions that change clip or composition wrap the change in save/restore, except BeginRoof,
 * which leaves one save open for the roof function that called it to restore.
 */
#include "objects_large_kit.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace art::large {

// The other tones come from the base: dark via darker(145), light via lighter(130) and the
// highlight via lighter(175).
Tones MakeTones(QColor base) {
    return {base.darker(145), base, base.lighter(130), base.lighter(175)};
}

Tones MakeTones(QColor dark, QColor base, QColor light, QColor hi) { return {dark, base, light, hi}; }

// The arithmetic is unsigned, so overflow wraps instead of being undefined, and negative
// coordinates convert modulo 2^32 and still hash. Callers reduce the result with %, so the
// xor-shift and multiply steps spread the high bits into the low ones.
std::uint32_t Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// With no pen, drawPolygon fills with the brush alone and draws no outline.
void Crisp(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
}

void Px(QPainter& p, int x, int y, const QColor& c) { p.fillRect(x, y, 1, 1, c); }

// Zero or negative sizes draw nothing, so callers can pass w - 1 when w is 1. Bricks with bw = 1,
// for example, leaves only mortar.
void Box(QPainter& p, int x, int y, int w, int h, const QColor& c) {
    if (w > 0 && h > 0) p.fillRect(x, y, w, h, c);
}

// Both ends are included, in either order: x0 = 5 and x1 = 3 fill x = 3, 4 and 5.
void HLine(QPainter& p, int x0, int x1, int y, const QColor& c) {
    if (x1 < x0) std::swap(x0, x1);
    p.fillRect(x0, y, x1 - x0 + 1, 1, c);
}

void VLine(QPainter& p, int x, int y0, int y1, const QColor& c) {
    if (y1 < y0) std::swap(y0, y1);
    p.fillRect(x, y0, 1, y1 - y0 + 1, c);
}

// Bresenham, so that thin struts and bones stay one pixel wide and unblurred.
void Line(QPainter& p, int x0, int y0, int x1, int y1, const QColor& c) {
    // dy is kept negative, so a single error term decides both steps. For (0,0) to (2,1) the
    // pixels are (0,0), (1,1) and (2,1).
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Px(p, x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Limb(QPainter& p, double x0, double y0, double x1, double y1, double t0, double t1, const Tones& t) {
    // Two samples per unit of length, so rows are not skipped on steep limbs. A limb from (0,0) to
    // (3,4) has length 5 and takes 11 samples, f = 0, 0.1 … 1.
    const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) * 2));
    for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        const double x = x0 + (x1 - x0) * f, y = y0 + (y1 - y0) * f, thick = t0 + (t1 - t0) * f;
        // The half-width truncates: thickness 2 or 3 gives half 1 and a 3-pixel span, and anything
        // below 2 gives a single pixel.
        const int half = static_cast<int>(thick / 2);
        const int left = static_cast<int>(std::lround(x)) - half, right = static_cast<int>(std::lround(x)) + half;
        const int yy = static_cast<int>(std::lround(y));
        HLine(p, left, right, yy, t.base);
        Px(p, left, yy, t.light);
        // On a one-pixel span the light pixel stays and no dark edge is drawn.
        if (right > left) Px(p, right, yy, t.dark);
    }
}

// save/restore keeps the brush, pen and render-hint changes from leaking to the caller.
void Poly(QPainter& p, const QPolygon& poly, const QColor& c) {
    p.save();
    Crisp(p);
    p.setBrush(c);
    p.drawPolygon(poly);
    p.restore();
}

void Erase(QPainter& p, const QRegion& region) {
    p.save();
    // fillRect covers the whole bounding rect, so the clip limits the clearing to the region
    // itself. Clear mode writes transparent pixels instead of blending.
    p.setClipRegion(region);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(region.boundingRect(), Qt::transparent);
    p.restore();
}

void Slab(QPainter& p, const QRect& r, const Tones& t) {
    Box(p, r.x(), r.y(), r.width(), r.height(), t.base);
    // The dark edges start one pixel in, so the top-right and bottom-left corners keep the light
    // tone. QRect::right() is x + width - 1, so the edges lie inside r.
    HLine(p, r.left(), r.right(), r.top(), t.light);
    VLine(p, r.left(), r.top(), r.bottom(), t.light);
    HLine(p, r.left() + 1, r.right(), r.bottom(), t.dark);
    VLine(p, r.right(), r.top() + 1, r.bottom(), t.dark);
}

namespace {

// Light from the top left and a little from the front.
constexpr double kLx = -0.55, kLy = -0.6, kLz = 0.58;

// d is the light's dot product with the surface normal. With shiny, d = 0.95 gives hi; without it,
// 0.95 and 0.7 give light, 0.4 gives base, and anything at or below 0.2 gives dark.
QColor ToneOf(double d, const Tones& t, bool shiny) {
    if (shiny && d > 0.93) return t.hi;
    if (d > 0.62) return t.light;
    if (d > 0.2) return t.base;
    return t.dark;
}

}  // namespace

void Ball(QPainter& p, const QRectF& box, const Tones& t, bool shiny, int yEnd, int roughSeed) {
    const double cx = box.center().x(), cy = box.center().y();
    const double rx = box.width() / 2, ry = box.height() / 2;
    for (int y = static_cast<int>(std::floor(box.top())); y < std::min<double>(box.bottom(), yEnd); ++y) {
        for (int x = static_cast<int>(std::floor(box.left())); x < box.right(); ++x) {
            // Each pixel is sampled at its centre and scaled so the ellipse becomes the unit
            // circle.
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            // The centre pixel has d ≈ 0.58, which is base. A pixel at nx = ny = -0.5 has nz ≈
            // 0.707 and d ≈ 0.985, which is hi when shiny.
            double r2 = nx * nx + ny * ny;
            // roughSeed 0 switches off both the lumpy rim and the noise.
            if (roughSeed) {
                // A lumpy rim: the radius wobbles smoothly with the angle.
                const double a = std::atan2(ny, nx);
                const double ph = (roughSeed % 17) * 0.37;
                r2 *= 1.0 + 0.07 * std::sin(5 * a + ph) + 0.05 * std::sin(9 * a + 2 * ph);
            }
            // Only the rim test uses the wobbled r2.
            if (r2 > 1.0) continue;
            // Shading uses the true sphere, and the clamp keeps sqrt's argument non-negative for
            // pixels the wobble pulls inside the rim.
            const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            double d = nx * kLx + ny * kLy + nz * kLz;
            // The noise is constant over 3×3 blocks and ranges from -0.15 to +0.147, enough to
            // push pixels across tone thresholds.
            if (roughSeed) d += ((Hash(x / 3, y / 3, roughSeed + 7) % 100) / 100.0 - 0.5) * 0.3;
            Px(p, x, y, ToneOf(d, t, shiny));
        }
    }
}

QColor CylinderTone(int x, int left, int width, const Tones& t, bool shiny) {
    // nx runs from about -1 at the left column to +1 at the right. Only horizontal light counts,
    // with a stronger front term. For width 10, x = 0 gives d ≈ 0.86 (light), x = 7 gives ≈ 0.44
    // (base) and x = 9 gives ≈ -0.13 (dark).
    const double nx = (x + 0.5 - left - width / 2.0) / (width / 2.0);
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx));
    return ToneOf(nx * kLx + nz * (kLz + 0.25), t, shiny);
}

void Cylinder(QPainter& p, const QRect& r, const Tones& t, bool shiny) {
    for (int x = r.left(); x <= r.right(); ++x) VLine(p, x, r.top(), r.bottom(), CylinderTone(x, r.left(), r.width(), t, shiny));
}

// The clip trims bricks shifted past the left edge and bricks running past the right or bottom
// edge. Mortar shows through the 1-pixel gap left right of and below each bw-1 × bh-1 brick.
void Bricks(QPainter& p, const QRect& r, const Tones& t, const QColor& mortar, int bw, int bh) {
    p.save();
    p.setClipRect(r);
    Box(p, r.x(), r.y(), r.width(), r.height(), mortar);
    int row = 0;
    for (int y = r.top(); y <= r.bottom(); y += bh, ++row) {
        // Odd rows shift half a brick left to stagger the joints.
        const int shift = (row % 2) ? bw / 2 : 0;
        for (int x = r.left() - shift; x <= r.right(); x += bw) {
            const std::uint32_t h = Hash(x, y, 11);
            // The colour depends on the brick's corner position, so a wall redraws identically. A
            // hash divisible by 7 gives dark, else one divisible by 5 gives light.
            const QColor c = (h % 7 == 0) ? t.dark : (h % 5 == 0 ? t.light : t.base);
            Box(p, x, y, bw - 1, bh - 1, c);
            Px(p, x, y, t.light);
        }
    }
    p.restore();
}

void Stones(QPainter& p, const QRect& r, const Tones& t, const QColor& joint, int seed, int bh) {
    p.save();
    p.setClipRect(r);
    Box(p, r.x(), r.y(), r.width(), r.height(), joint);
    int row = 0;
    for (int y = r.top(); y <= r.bottom(); y += bh, ++row) {
        // Each row starts 0–4 pixels left of r, so vertical joints don't line up between rows.
        int x = r.left() - static_cast<int>(Hash(row, 0, seed) % 5);
        while (x <= r.right()) {
            const std::uint32_t h = Hash(x, y, seed);
            // Stones are 5–9 pixels wide, one of them joint, and x advances by the full width.
            const int w = 5 + static_cast<int>(h % 5);
            const QColor c = (h % 6 == 0) ? t.dark : (h % 4 == 0 ? t.light : t.base);
            Box(p, x, y, w - 1, bh - 1, c);
            HLine(p, x, x + w - 2, y, t.light);
            // The bottom shade sits on the stone's last row, y + bh - 2. Dark stones get an even
            // darker line so the edge still shows.
            HLine(p, x + 1, x + w - 2, y + bh - 2, c == t.dark ? t.dark.darker(120) : t.dark);
            x += w;
        }
    }
    p.restore();
}

void Planks(QPainter& p, const QRect& r, const Tones& t, bool vertical, int width) {
    p.save();
    p.setClipRect(r);
    Box(p, r.x(), r.y(), r.width(), r.height(), t.base);
    if (vertical) {
        // Vertical planks: every width pixels a dark seam, then a light line just right of it.
        for (int x = r.left(); x <= r.right(); x += width) {
            VLine(p, x, r.top(), r.bottom(), t.dark);
            VLine(p, x + 1, r.top(), r.bottom(), t.light);
            const std::uint32_t h = Hash(x, r.top(), 5);
            // One knot per plank, at a hashed height between top + 2 and bottom - 2. max(1, …)
            // keeps the modulus nonzero for short rects.
            Px(p, x + 2, r.top() + 2 + static_cast<int>(h % std::max(1, r.height() - 4)), t.dark);
        }
    } else {
        // Horizontal planks: a light top line and a dark bottom line per plank, with a knot on the
        // middle row at a hashed x.
        for (int y = r.top(); y <= r.bottom(); y += width) {
            HLine(p, r.left(), r.right(), y, t.light);
            HLine(p, r.left(), r.right(), y + width - 1, t.dark);
            const std::uint32_t h = Hash(r.left(), y, 5);
            Px(p, r.left() + 2 + static_cast<int>(h % std::max(1, r.width() - 4)), y + width / 2, t.dark);
        }
    }
    p.restore();
}

void Logs(QPainter& p, const QRect& r, const Tones& t, int thickness) {
    p.save();
    p.setClipRect(r);
    // Bands are thickness tall; the clip cuts the last one if r's height is not a multiple of it.
    for (int y = r.top(); y <= r.bottom(); y += thickness) {
        Box(p, r.left(), y, r.width(), thickness, t.base);
        HLine(p, r.left(), r.right(), y, t.light);
        HLine(p, r.left(), r.right(), y + thickness - 1, t.dark);
        // Log ends: small rings at both sides.
        Box(p, r.left(), y + 1, 2, thickness - 2, t.light);
        Box(p, r.right() - 1, y + 1, 2, thickness - 2, t.light);
        Px(p, r.left(), y + thickness / 2, t.dark);
        Px(p, r.right(), y + thickness / 2, t.dark);
    }
    p.restore();
}

// step must be positive, or the loops never advance. The dark pixel at (x + 1, y + 1) is not
// clipped to r.
void Rivets(QPainter& p, const QRect& r, const Tones& t, int step) {
    for (int y = r.top(); y <= r.bottom(); y += step)
        for (int x = r.left(); x <= r.right(); x += step) {
            Px(p, x, y, t.hi);
            Px(p, x + 1, y + 1, t.dark);
        }
}

QPolygon RoofSlope(int left, int right, int ridgeY, int eavesY, int inset) {
    // Corners run clockwise from the ridge's left end. left 0, right 20, ridgeY 0, eavesY 8 and
    // inset 3 give (3,0), (17,0), (20,8) and (0,8).
    return QPolygon({QPoint(left + inset, ridgeY), QPoint(right - inset, ridgeY), QPoint(right, eavesY), QPoint(left, eavesY)});
}

namespace {

// Fills the roof shape and clips the painter to it for the texture; the
// caller restores the painter. Answers the box to texture.
QRect BeginRoof(QPainter& p, const QPolygon& shape, const QColor& base) {
    Poly(p, shape, base);
    // This save comes after Poly has restored its own, so the caller's single restore removes only
    // this clip.
    p.save();
    QPainterPath clip;
    clip.addPolygon(shape);
    p.setClipPath(clip);
    // The 1-pixel margin makes the texture loops cover every edge pixel of the fill; the clip
    // keeps the texture inside the shape.
    return shape.boundingRect().adjusted(-1, -1, 1, 1);
}

}  // namespace

void TileRoof(QPainter& p, const QPolygon& shape, const Tones& t, int rowH, int tileW) {
    const QRect b = BeginRoof(p, shape, t.base);
    int row = 0;
    for (int y = b.top(); y <= b.bottom(); y += rowH, ++row) {
        // The dark line closes each row of tiles and the light line opens it, so every row reads
        // as an overlapping course.
        HLine(p, b.left(), b.right(), y + rowH - 1, t.dark);
        HLine(p, b.left(), b.right(), y, t.light);
        // Odd rows shift half a tile to stagger the vertical joints.
        const int shift = (row % 2) ? tileW / 2 : 0;
        for (int x = b.left() - shift; x <= b.right(); x += tileW) {
            VLine(p, x, y, y + rowH - 1, t.dark);
            Px(p, x + 1, y + 1, t.light);
        }
    }
    p.restore();
}

void ThatchRoof(QPainter& p, const QPolygon& shape, const Tones& t, int seed) {
    const QRect b = BeginRoof(p, shape, t.base);
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            // The hash uses y / 3, so each speck repeats over three rows and forms short vertical
            // straws.
            const std::uint32_t h = Hash(x, y / 3, seed);
            if (h % 5 == 0) Px(p, x, y, t.light);
            else if (h % 7 == 0) Px(p, x, y, t.dark);
        }
    // Layers of straw, each ending in a ragged fringe.
    for (int y = b.top() + 5; y <= b.bottom(); y += 6)
        for (int x = b.left(); x <= b.right(); ++x) {
            Px(p, x, y, t.dark);
            if (Hash(x, y, seed + 1) % 3 == 0) Px(p, x, y + 1, t.dark);
            if (Hash(x, y, seed + 2) % 4 == 0) Px(p, x, y - 1, t.light);
        }
    p.restore();
}

void SlateRoof(QPainter& p, const QPolygon& shape, const Tones& t, int seed) {
    const QRect b = BeginRoof(p, shape, t.base);
    int row = 0;
    // Courses are 3 pixels tall with a dark line on their third row. Slates are 4 wide, shifted 2
    // on odd rows.
    for (int y = b.top(); y <= b.bottom(); y += 3, ++row) {
        HLine(p, b.left(), b.right(), y + 2, t.dark);
        for (int x = b.left() - (row % 2) * 2; x <= b.right(); x += 4) {
            const std::uint32_t h = Hash(x, y, seed);
            // About one slate in four, chosen by hash, gets a light face; the joint pixels drawn
            // after it stay dark.
            if (h % 4 == 0) Box(p, x + 1, y, 3, 2, t.light);
            Px(p, x, y, t.dark);
            Px(p, x, y + 1, t.dark);
        }
    }
    p.restore();
}

void Window(QPainter& p, const QRect& r, const QColor& frame, const QColor& glass, bool lit) {
    Box(p, r.x(), r.y(), r.width(), r.height(), frame);
    const QRect g = r.adjusted(1, 1, -1, -1);
    Box(p, g.x(), g.y(), g.width(), g.height(), glass);
    // Mullion only if the glass is at least 4 wide, transom only if at least 5 tall, so small
    // windows stay plain panes.
    if (g.width() >= 4) VLine(p, g.center().x(), g.top(), g.bottom(), frame);
    if (g.height() >= 5) HLine(p, g.left(), g.right(), g.top() + g.height() / 2, frame);
    // Two glint pixels at the glass's top left: fixed warm colours when lit, otherwise lighter
    // glass.
    Px(p, g.left(), g.top(), lit ? QColor(255, 250, 200) : glass.lighter(190));
    if (g.height() > 2) Px(p, g.left(), g.top() + 1, lit ? QColor(255, 240, 170) : glass.lighter(150));
    // The sill lies one row below r and reaches one pixel past each side, outside r.
    HLine(p, r.left() - 1, r.right() + 1, r.bottom() + 1, frame.lighter(140));  // sill
}

void ArchWindow(QPainter& p, const QRect& r, const QColor& frame, const QColor& glass) {
    // The rectangular part starts width / 2 below the top. The top is a half ball of diameter
    // width, drawn one row past the centre so the two parts overlap. All four tones are equal, so
    // Ball only supplies the round shape.
    Box(p, r.x(), r.y() + r.width() / 2, r.width(), r.height() - r.width() / 2, frame);
    Ball(p, QRectF(r.x(), r.y(), r.width(), r.width()), {frame, frame, frame, frame}, false, r.y() + r.width() / 2 + 1);
    if (r.width() >= 3) {
        const QRect g = r.adjusted(1, 1, -1, -1);
        Box(p, g.x(), g.y() + g.width() / 2, g.width(), g.height() - g.width() / 2, glass);
        // Same construction for the glass, inset one pixel.
        Ball(p, QRectF(g.x(), g.y(), g.width(), g.width()), {glass, glass, glass, glass}, false, g.y() + g.width() / 2 + 1);
        Px(p, g.left(), g.top() + g.width() / 2, glass.lighter(180));
        if (g.width() >= 4) VLine(p, g.center().x(), g.top() + 1, g.bottom(), frame);
    }
}

void StainedWindow(QPainter& p, const QRect& r, const QColor& frame, int seed) {
    // Dark blue glass is laid first and shows between the coloured panes.
    ArchWindow(p, r, frame, QColor(40, 40, 90));
    static const QColor kGlassColours[] = {QColor(220, 40, 50), QColor(60, 120, 230), QColor(250, 200, 40),
                                           QColor(60, 180, 90), QColor(170, 70, 200)};
    const QRect g = r.adjusted(1, 1, -1, -1);
    // Panes cover every other row and column, each pane followed by a darker copy of its
    // neighbour's hashed colour. The bottom glass row is left out.
    for (int y = g.top() + 1; y < g.bottom(); y += 2)
        for (int x = g.left(); x <= g.right(); x += 2) {
            // In the arch part the outermost columns are skipped so colour does not spill past the
            // curve.
            if (y < g.top() + g.width() / 2 && (x == g.left() || x == g.right())) continue;
            Box(p, x, y, 1, 1, kGlassColours[Hash(x, y, seed) % 5]);
            if (x + 1 <= g.right()) Px(p, x + 1, y, kGlassColours[Hash(x + 1, y, seed) % 5].darker(130));
        }
}

void Door(QPainter& p, const QRect& r, const Tones& wood, bool arched) {
    // For arched doors the rectangular body starts at the arch centre, width / 2 below the top.
    const QRect body = arched ? QRect(r.x(), r.y() + r.width() / 2, r.width(), r.height() - r.width() / 2) : r;
    const QColor frame = wood.dark.darker(150);
    if (arched) Ball(p, QRectF(r.x(), r.y(), r.width(), r.width()), {frame, frame, frame, frame}, false, r.y() + r.width() / 2 + 1);
    Box(p, body.x(), body.y(), body.width(), body.height(), frame);
    // The inset leaves the bottom at 0, so the wood reaches r's bottom row while the frame shows
    // on the other three sides.
    const QRect in = r.adjusted(1, 1, -1, 0);
    if (arched) Ball(p, QRectF(in.x(), in.y(), in.width(), in.width()), wood, false, in.y() + in.width() / 2 + 1);
    const QRect inBody = arched ? QRect(in.x(), in.y() + in.width() / 2, in.width(), in.height() - in.width() / 2) : in;
    Planks(p, inBody, wood, true, 3);
    if (arched) {
        // Plank seams continue into the arch from a third of the inner width below its top down to
        // the body.
        for (int x = in.left(); x <= in.right(); x += 3) VLine(p, x, in.top() + in.width() / 3, inBody.top(), wood.dark);
    }
    // The handle sits one pixel inside the right edge at 3/5 of the inner height.
    Px(p, in.right() - 1, in.top() + in.height() * 3 / 5, QColor(230, 200, 90));  // handle
}

void DarkOpening(QPainter& p, const QRect& r, bool arched, const QColor& inside) {
    const Tones t{inside, inside, inside, inside};
    if (arched) Ball(p, QRectF(r.x(), r.y(), r.width(), r.width()), t, false, r.y() + r.width() / 2 + 1);
    // The arch has the same geometry as ArchWindow; the flat part fills down to r.bottom()
    // inclusive.
    const int top = arched ? r.y() + r.width() / 2 : r.y();
    Box(p, r.x(), top, r.width(), r.bottom() - top + 1, inside);
}

void Dome(QPainter& p, const QRect& r, const Tones& t, bool shiny) {
    // The ball box is twice r's height, so its centre is one row below r. Only rows through
    // r.bottom() are drawn, leaving the upper half ellipse widest at r's bottom. For r.height() =
    // 8, the box is 16 tall and rows top … top+7 are drawn.
    Ball(p, QRectF(r.x(), r.y(), r.width(), 2 * r.height()), t, shiny, r.bottom() + 1);
}

void OnionDome(QPainter& p, int cx, int baseY, int halfW, int height, const Tones& t) {
    // Bulb: a ball whose lower part rests on the drum; the tip rises to a point.
    const int bulbH = height * 2 / 3;
    // The bulb box ends below baseY, but Ball stops at row baseY - 1, flattening the bulb's foot
    // onto the drum.
    const QRectF bulb(cx - halfW, baseY - bulbH - 1, 2 * halfW, bulbH + 2);
    Ball(p, bulb, t, true, baseY);
    const int tipTop = baseY - height;
    const int tipBase = static_cast<int>(bulb.top()) + 2;
    for (int y = tipTop; y < tipBase; ++y) {
        // The tip widens linearly to halfW / 2. With height 12 and halfW 6, rows baseY-12 …
        // baseY-8 get half-widths 0, 0, 1, 1, 2. Rows where the bulb begins are left to the bulb.
        const int hw = std::max(0, (y - tipTop) * halfW / 2 / std::max(1, tipBase - tipTop));
        HLine(p, cx - hw, cx + hw, y, t.base);
        Px(p, cx - hw, y, t.light);
    }
    // A dark row at the foot, then a gold finial rising four pixels above the tip with a
    // three-pixel crossbar.
    Box(p, cx - halfW + 1, baseY - 1, 2 * halfW - 2, 1, t.dark);
    VLine(p, cx, tipTop - 4, tipTop, QColor(220, 180, 60));
    HLine(p, cx - 1, cx + 1, tipTop - 3, QColor(220, 180, 60));
}

void Spire(QPainter& p, int cx, int baseY, int halfW, int height, const Tones& t) {
    for (int y = 0; y < height; ++y) {
        const int yy = baseY - height + y;
        // The half-width grows from the top row to halfW on the bottom row. With halfW 4 and
        // height 8, row 0 has hw 0 (one light pixel) and row 7 has hw 4. Height ≤ 0 skips the
        // loop, so there is no division.
        const int hw = halfW * (y + 1) / height;
        // The left half including the centre is light and the right half dark; every third row a
        // base band crosses both.
        HLine(p, cx - hw, cx, yy, t.light);
        if (hw > 0) HLine(p, cx + 1, cx + hw, yy, t.dark);
        if (y % 3 == 2 && hw > 1) HLine(p, cx - hw + 1, cx + hw - 1, yy, t.base);
    }
}

void Cross(QPainter& p, int cx, int baseY, const QColor& c) {
    // A 7-pixel post ending at baseY, with a 5-pixel bar two rows below its top.
    VLine(p, cx, baseY - 6, baseY, c);
    HLine(p, cx - 2, cx + 2, baseY - 4, c);
}

void Flag(QPainter& p, int x, int baseY, const QColor& pole, const QColor& cloth) {
    // An 11-pixel pole with a 6×4 cloth at its top right and a darker fold across the cloth's
    // lower half.
    VLine(p, x, baseY - 10, baseY, pole);
    Box(p, x + 1, baseY - 10, 6, 4, cloth);
    Px(p, x + 6, baseY - 7, cloth.darker(130));
    HLine(p, x + 1, x + 5, baseY - 7, cloth.darker(120));
}

void Crenels(QPainter& p, int x, int y, int w, const Tones& t, int tooth, int height) {
    // Teeth start every 2 × tooth, and the last one is cut to fit w. x = 0, w = 10, tooth = 4
    // gives teeth at 0 (4 wide) and 8 (2 wide).
    for (int cx = x; cx < x + w; cx += 2 * tooth) {
        const int tw = std::min(tooth, x + w - cx);
        // Each tooth is height + 1 tall and ends on row y, so it overlaps the wall's top row.
        Slab(p, QRect(cx, y - height, tw, height + 1), t);
    }
}

void Rock(QPainter& p, const QRect& box, const Tones& t, int seed) {
    // The seed doubles as roughSeed, so seed 0 gives a smooth ball.
    Ball(p, QRectF(box), t, false, 1 << 20, seed);
    // A few cracks, darker, from the top edge down.
    const int n = std::max(1, box.width() / 12);
    for (int i = 0; i < n; ++i) {
        // Cracks are spaced evenly with ±1 jitter and start a quarter of the way down.
        int x = box.left() + box.width() * (i + 1) / (n + 1) + static_cast<int>(Hash(i, 1, seed) % 3) - 1;
        int y = box.top() + box.height() / 4;
        for (int k = 0; k < box.height() / 3; ++k) {
            Px(p, x, y + k, t.dark);
            // On about a third of the steps the crack steps one pixel sideways, making it wander.
            if (Hash(x, y + k, seed) % 3 == 0) x += (Hash(k, i, seed) % 2) ? 1 : -1;
        }
    }
}

void Crown(QPainter& p, const QRect& box, const Tones& leaves, int seed) {
    // Base mass first, then leaf clumps over it from the back (top) to the front.
    Ball(p, QRectF(box).adjusted(1, 1, -1, -1), {leaves.dark, leaves.dark, leaves.base, leaves.light}, false, 1 << 20, seed);
    // Clumps are 2/5 of the box, at least 6 pixels. For a 40×30 box, cw = 16 and ch = 12.
    const int cw = std::max(6, box.width() * 2 / 5), ch = std::max(6, box.height() * 2 / 5);
    const int cols = 3, rows = 3;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Each corner clump is dropped on an odd hash, so outlines vary with the seed.
            if ((r == 0 || r == rows - 1) && (c == 0 || c == cols - 1) && Hash(r, c, seed) % 2) continue;
            // The clumps' left edges spread evenly from box.left() to box.right() - cw + 1, with
            // ±1 jitter.
            const int x = box.left() + (box.width() - cw) * c / (cols - 1) + static_cast<int>(Hash(c, r, seed) % 3) - 1;
            const int y = box.top() + (box.height() - ch) * r / (rows - 1) + static_cast<int>(Hash(r, c, seed + 3) % 3) - 1;
            Ball(p, QRectF(x + 1, y + 1, cw - 2, ch - 2), leaves, false, 1 << 20, seed + r * 3 + c);
        }
    // There are width × height / 40 highlight specks, all in the upper half: 30 for a 40×30 box.
    for (int i = 0; i < box.width() * box.height() / 40; ++i) {
        const int x = box.left() + 2 + static_cast<int>(Hash(i, 9, seed) % std::max(1, box.width() - 4));
        const int y = box.top() + 2 + static_cast<int>(Hash(i, 10, seed) % std::max(1, box.height() / 2));
        Px(p, x, y, leaves.hi);
    }
}

void Trunk(QPainter& p, int cx, int top, int bottom, int halfW, const Tones& bark) {
    // The cylinder is 2 × halfW + 1 wide, so cx is its exact centre column.
    Cylinder(p, QRect(cx - halfW, top, 2 * halfW + 1, bottom - top + 1), bark);
    // Bark marks every 4 rows, jittered ±1 around the centre.
    for (int y = top + 2; y < bottom; y += 4) Px(p, cx + static_cast<int>(Hash(cx, y, 3) % 3) - 1, y, bark.dark);
    // Roots spread at the foot.
    HLine(p, cx - halfW - 2, cx + halfW + 2, bottom, bark.dark);
    HLine(p, cx - halfW - 1, cx + halfW + 1, bottom - 1, bark.base);
}

void GrassTufts(QPainter& p, const QRect& r, const Tones& t, int seed) {
    for (int x = r.left(); x <= r.right(); x += 3) {
        // h is 1–3, so each blade is h + 1 pixels tall. Blades stand every third column, with a
        // dark pixel beside each foot.
        const int h = 1 + static_cast<int>(Hash(x, 0, seed) % 3);
        VLine(p, x, r.bottom() - h, r.bottom(), (Hash(x, 1, seed) % 2) ? t.base : t.light);
        Px(p, x + 1, r.bottom(), t.dark);
    }
}

namespace pal {
// Each material lists its four tones explicitly, darkest to brightest. These globals are built
// during static initialisation, so static initialisers in other files should not read them.
const Tones kRedBrick = MakeTones(QColor(120, 45, 35), QColor(170, 70, 50), QColor(205, 105, 75), QColor(230, 150, 120));
const Tones kYellowBrick = MakeTones(QColor(150, 115, 60), QColor(200, 160, 95), QColor(230, 200, 140), QColor(250, 230, 190));
const Tones kGreyStone = MakeTones(QColor(95, 97, 105), QColor(140, 142, 150), QColor(185, 187, 192), QColor(220, 222, 228));
const Tones kDarkStone = MakeTones(QColor(35, 33, 42), QColor(62, 58, 72), QColor(92, 88, 104), QColor(140, 130, 160));
const Tones kSandStone = MakeTones(QColor(160, 130, 85), QColor(205, 175, 120), QColor(232, 210, 160), QColor(250, 235, 200));
const Tones kWood = MakeTones(QColor(100, 60, 30), QColor(145, 95, 50), QColor(185, 135, 80), QColor(215, 175, 120));
const Tones kDarkWood = MakeTones(QColor(60, 38, 22), QColor(90, 58, 34), QColor(125, 85, 52), QColor(160, 120, 80));
const Tones kStraw = MakeTones(QColor(160, 120, 45), QColor(205, 165, 70), QColor(235, 205, 115), QColor(250, 230, 160));
const Tones kRedTile = MakeTones(QColor(135, 30, 25), QColor(185, 50, 38), QColor(225, 90, 65), QColor(245, 150, 120));
const Tones kBlueTile = MakeTones(QColor(35, 60, 130), QColor(55, 95, 185), QColor(95, 140, 225), QColor(160, 195, 245));
const Tones kSlate = MakeTones(QColor(50, 55, 70), QColor(78, 85, 102), QColor(110, 118, 138), QColor(150, 158, 178));
const Tones kGold = MakeTones(QColor(165, 115, 20), QColor(215, 165, 40), QColor(245, 210, 90), QColor(255, 245, 190));
const Tones kIron = MakeTones(QColor(65, 72, 82), QColor(105, 115, 128), QColor(150, 160, 172), QColor(215, 225, 235));
const Tones kBone = MakeTones(QColor(170, 160, 130), QColor(215, 205, 175), QColor(240, 235, 215), QColor(255, 252, 240));
const Tones kLeaves = MakeTones(QColor(30, 95, 35), QColor(55, 140, 50), QColor(100, 185, 70), QColor(160, 220, 110));
const Tones kDarkLeaves = MakeTones(QColor(20, 70, 40), QColor(35, 105, 55), QColor(65, 145, 75), QColor(120, 190, 110));
const Tones kRockGrey = MakeTones(QColor(85, 90, 100), QColor(125, 130, 140), QColor(170, 175, 182), QColor(210, 212, 218));
const Tones kRockBrown = MakeTones(QColor(95, 70, 45), QColor(140, 105, 70), QColor(180, 145, 105), QColor(210, 185, 150));
const Tones kWater = MakeTones(QColor(25, 75, 150), QColor(45, 115, 200), QColor(100, 170, 235), QColor(220, 245, 255));
const Tones kWhiteWall = MakeTones(QColor(180, 180, 175), QColor(225, 222, 212), QColor(245, 243, 235), QColor(255, 255, 250));
const Tones kPlaster = MakeTones(QColor(175, 150, 115), QColor(215, 195, 160), QColor(238, 225, 195), QColor(250, 245, 225));
const Tones kCopper = MakeTones(QColor(40, 110, 95), QColor(70, 155, 130), QColor(120, 200, 170), QColor(190, 240, 220));
const QColor kGlass(40, 70, 115);
const QColor kLitGlass(240, 200, 90);
const QColor kMortar(110, 95, 85);
const QColor kShadow(40, 35, 35);
}  // namespace pal

}  // namespace art::large
