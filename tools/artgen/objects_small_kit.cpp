/*
 * Pixel-level drawing helpers shared by the one-cell object drawers. Tones come from MakeTones,
 * while LightOf and ToneFor turn a surface direction into one of three tones. Pix wraps an ARGB32
 * image whose every write goes through Set, so shapes may run past the cell edge. Later writes
 * overwrite earlier ones, so callers draw from back to front. Hash gives repeatable texture that
 * Mound, TreeTrunk and Crown build on.
 */
#include "objects_small_kit.h"

#include <algorithm>
#include <cmath>

#include "art.h"

namespace art::small {

// darker(150) divides the base's value by 1.5; lighter(130) and lighter(175) give the light and
// shine tones.
Tones MakeTones(QColor base) {
    return {base.darker(150), base, base.lighter(130), base.lighter(175)};
}

// Only the shine tone is derived here, as light.lighter(140).
Tones MakeTones(QColor dark, QColor base, QColor light) {
    return {dark, base, light, light.lighter(140)};
}

// The weights have a length of about 1, so a unit normal gives about -1..1. For example, (-0.7,
// -0.7) gives 0.98 (lit) and (0.7, 0.7) gives -0.98.
double LightOf(double nx, double ny) {
    // Light from the top left, a little towards the viewer.
    return -0.62 * nx - 0.78 * ny;
}

// The bounds themselves fall to base: -0.25 and 0.4 both return t.base.
QColor ToneFor(const Tones& t, double light) {
    if (light < -0.25) return t.dark;
    if (light > 0.4) return t.light;
    return t.base;
}

// ARGB32 lets setPixel keep the alpha passed in through c.rgba().
Pix::Pix(QSize size) : image_(Blank(size).convertToFormat(QImage::Format_ARGB32)) {}

// A pixel counts as drawn when its alpha is at least 128; anything outside the image counts as not
// drawn.
bool Pix::On(int x, int y) const { return Inside(x, y) && qAlpha(image_.pixel(x, y)) >= 128; }

// Outside the image this reads as transparent, so callbacks that return At(x, y) to keep a pixel
// also work at the edges.
QColor Pix::At(int x, int y) const { return Inside(x, y) ? QColor::fromRgba(image_.pixel(x, y)) : QColor(Qt::transparent); }

// Out-of-bounds writes are dropped without a sign, which is what lets every shape overhang the
// cell.
void Pix::Set(int x, int y, QColor c) {
    if (Inside(x, y)) image_.setPixel(x, y, c.rgba());
}

void Pix::Clear(int x, int y) {
    if (Inside(x, y)) image_.setPixel(x, y, qRgba(0, 0, 0, 0));
}

// A width or height of zero or less draws nothing.
void Pix::Rect(int x, int y, int w, int h, QColor c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

// Bresenham's integer line, both ends included. For (17,14) to (17,19), dx = 0 and err starts at
// -5, so only y steps, setting 6 pixels.
void Pix::Line(int x0, int y0, int x1, int y1, QColor c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

// A disc of radius width/2 is stamped at 2·length steps, at least 1, so the centres are at most
// half a pixel apart. For example, (9,28)→(6,35) has length 7.62 and gets 17 stamps.
void Pix::Thick(double x0, double y0, double x1, double y1, double width, QColor c) {
    const double r = width / 2.0;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0) * 2)));
    for (int s = 0; s <= steps; ++s) {
        const double t = static_cast<double>(s) / steps;
        const double cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
        for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
            for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x) {
                const double ddx = x + 0.5 - cx, ddy = y + 0.5 - cy;
                // The 0.01 lets centres lying exactly on the circle pass despite rounding.
                if (ddx * ddx + ddy * ddy <= r * r + 0.01) Set(x, y, c);
            }
    }
}

void Pix::Poly(const QPolygonF& poly, const std::function<QColor(int, int)>& colour) {
    // The box gets a one-pixel margin, but only centres that pass containsPoint are set. Odd-even
    // fill leaves holes where the outline crosses itself.
    const QRect box = poly.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (poly.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill)) Set(x, y, colour(x, y));
}

void Pix::Poly(const QPolygonF& poly, QColor c) {
    Poly(poly, [c](int, int) { return c; });
}

void Pix::Ellipse(double cx, double cy, double rx, double ry,
                  const std::function<QColor(double, double, int, int)>& colour) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            // colour is called only for pixels inside, so a callback can leave a pixel unchanged
            // by returning At(x, y).
            if (nx * nx + ny * ny <= 1.0) Set(x, y, colour(nx, ny, x, y));
        }
}

// The tone is 0.9·LightOf plus a bulge of 0.25·(1−r²), minus 0.1. The centre gives 0.15 (base),
// and (-0.6,-0.6) gives about 0.73 (light). The shine spot appears only when shiny is set.
void Pix::Ball(double cx, double cy, double rx, double ry, const Tones& t, bool shiny) {
    Ellipse(cx, cy, rx, ry, [&](double nx, double ny, int, int) {
        if (shiny && std::hypot(nx + 0.4, ny + 0.45) < 0.25) return t.shine;
        return ToneFor(t, LightOf(nx, ny) * 0.9 + 0.25 * (1 - nx * nx - ny * ny) - 0.1);
    });
}

// Edge pixels are gathered first and set afterwards, so recolouring during the scan cannot change
// the On tests. The neighbour across the seam must itself be drawn.
void Pix::Seam(const std::function<bool(int, int)>& inside, QColor c) {
    std::vector<std::pair<int, int>> edge;
    for (int y = 0; y < H(); ++y)
        for (int x = 0; x < W(); ++x)
            if (inside(x, y) && On(x, y) &&
                ((!inside(x - 1, y) && On(x - 1, y)) || (!inside(x + 1, y) && On(x + 1, y)) ||
                 (!inside(x, y - 1) && On(x, y - 1)) || (!inside(x, y + 1) && On(x, y + 1))))
                edge.emplace_back(x, y);
    for (auto [x, y] : edge) Set(x, y, c);
}

// Unsigned arithmetic wraps, so negative coordinates hash too. The low 16 bits give a value in
// 0..1 inclusive.
double Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFu) / 65535.0;
}

// The noise shifts the light by up to ±grain/2, which is ±0.25 at the default.
void Mound(Pix& p, double cx, double cy, double rx, double ry, const Tones& t, int seed, double grain) {
    p.Ellipse(cx, cy, rx, ry, [&](double nx, double ny, int x, int y) {
        return ToneFor(t, LightOf(nx, ny) + (Hash(x, y, seed) - 0.5) * grain);
    });
}

// The left column is light and the right column dark. Over the last three rows the flare adds 1, 2
// and 3 pixels on each side; for H = 36 that is rows 33, 34 and 35.
void TreeTrunk(Pix& p, int x, int top, int width, QColor bark) {
    const Tones t = MakeTones(bark);
    const int bottom = p.H() - 1;
    for (int y = top; y <= bottom; ++y) {
        // The foot spreads into roots over the last three rows.
        const int flare = std::max(0, y - (bottom - 3));
        for (int i = -flare; i < width + flare; ++i) {
            const int rel = i;
            QColor c = rel <= 0 ? t.light : (rel >= width - 1 ? t.dark : t.base);
            // Grain marks only the inner columns; the edges keep their light and dark tones.
            if (rel > 0 && rel < width - 1 && Hash(x + i, y, 7) < 0.15) c = t.dark;
            p.Set(x + i, y, c);
        }
    }
}

// An empty clump list draws nothing. Clumps are painted in list order, so later ones cover earlier
// ones.
void Crown(Pix& p, const std::vector<Clump>& clumps, const Tones& leaves, int seed) {
    // Overall crown centre: the light is judged on the whole crown, the clumps
    // only add their own rounding, so the crown reads as one lit mass.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const Clump& c : clumps) {
        minX = std::min(minX, c.cx - c.r), maxX = std::max(maxX, c.cx + c.r);
        minY = std::min(minY, c.cy - c.r), maxY = std::max(maxY, c.cy + c.r);
    }
    const double gcx = (minX + maxX) / 2, gcy = (minY + maxY) / 2;
    const double grx = (maxX - minX) / 2, gry = (maxY - minY) / 2;
    for (const Clump& c : clumps) {
        // A ragged rim: single leaves stand out of the clump's round edge.
        p.Ellipse(c.cx, c.cy, c.r + 1.0, c.r + 1.0, [&](double nx, double ny, int x, int y) {
            const double rr = c.r / (c.r + 1.0);
            if (nx * nx + ny * ny > rr * rr && Hash(x, y, seed + 100) < 0.6) return p.At(x, y);
            // After rescaling, (nx, ny) is measured against r itself, so ring pixels lie just
            // beyond 1.
            nx /= rr, ny /= rr;
            const double gx = (x + 0.5 - gcx) / grx, gy = (y + 0.5 - gcy) / gry;
            // Crown-wide and clump light are mixed, with noise of ±0.175.
            double l = 0.65 * LightOf(gx, gy) + 0.55 * LightOf(nx, ny) + (Hash(x, y, seed) - 0.5) * 0.35;
            // The lower rim of each clump falls into the shadow of the next.
            if (nx * nx + ny * ny > 0.72 && ny > 0.1) l -= 0.45;
            // Values above ToneFor's range get the shine tone.
            if (l > 0.95) return leaves.shine;
            return ToneFor(leaves, l);
        });
    }
}

}  // namespace art::small
