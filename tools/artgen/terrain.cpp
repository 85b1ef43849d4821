// The terrain tiles: 35 × 36, opaque, and every one wraps at its edges so a
// field of one tile shows no seams. Each index has its own fixed seed.
#include <array>
#include <cmath>
#include <vector>

#include "art.h"
#include "terrain_noise.h"

namespace art {

namespace {

using noise::Fractal;
using noise::Mix;
using noise::Shade;
using noise::Unit;
using noise::Wrap;

constexpr int W = kCellW;
constexpr int H = kCellH;

// The tile being painted; every write wraps round the edges.
class Tile {
public:
    explicit Tile(const QColor& fill) { px_.fill(fill); }
    void Set(int x, int y, const QColor& c) { px_[Index(x, y)] = c; }
    QColor Get(int x, int y) const { return px_[Index(x, y)]; }
    // Scales the lightness of a pixel.
    void Tint(int x, int y, double f) { Set(x, y, Shade(Get(x, y), f)); }
    QImage Image() const {
        QImage image(W, H, QImage::Format_RGB32);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) image.setPixel(x, y, px_[Index(x, y)].rgb());
        return image;
    }

private:
    static std::size_t Index(int x, int y) { return static_cast<std::size_t>(Wrap(y, H) * W + Wrap(x, W)); }
    std::array<QColor, W * H> px_;
};

// A ground of three tones: `noise` between shadow and light around the base.
void Ground(Tile& t, std::uint32_t seed, const QColor& base, double contrast, int gx = 5, int gy = 5) {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double n = Fractal(seed, x, y, W, H, gx, gy);
            const double grain = (Unit(seed + 99, x, y) - 0.5) * contrast * 0.5;
            t.Set(x, y, Shade(base, 1.0 + n * contrast * 2 + grain));
        }
}

// Single-pixel specks: `count` dark and light grains.
void Speckle(Tile& t, std::uint32_t seed, int count, double dark, double light) {
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(Unit(seed, i, 1) * W), y = static_cast<int>(Unit(seed, i, 2) * H);
        const bool lightOne = Unit(seed, i, 3) < 0.5;
        t.Tint(x, y, lightOne ? light : dark);
        if (Unit(seed, i, 4) < 0.3) t.Tint(x + 1, y, lightOne ? light : dark);
    }
}

// Speckles in their own colours, with a dark pixel under each (lit from the top left).
void Grains(Tile& t, std::uint32_t seed, int count, const std::vector<QColor>& colours) {
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(Unit(seed, i, 11) * W), y = static_cast<int>(Unit(seed, i, 12) * H);
        const QColor c = colours[static_cast<std::size_t>(Unit(seed, i, 13) * colours.size())];
        t.Set(x, y, c);
        if (Unit(seed, i, 14) < 0.5) t.Set(x + 1, y, Shade(c, 0.85));
        t.Tint(x, y + 1, 0.75);
    }
}

// Nearest and second-nearest seed of a toroidal Voronoi diagram.
struct Cell {
    int id;
    double d1, d2;
    double dx, dy;  // pixel minus its seed
};

class Voronoi {
public:
    Voronoi(std::uint32_t seed, int count) {
        for (int i = 0; i < count; ++i) pts_.push_back({Unit(seed, i, 21) * W, Unit(seed, i, 22) * H});
    }
    Cell At(double x, double y) const {
        Cell c{0, 1e9, 1e9, 0, 0};
        for (std::size_t i = 0; i < pts_.size(); ++i) {
            double dx = x - pts_[i][0], dy = y - pts_[i][1];
            dx -= W * std::round(dx / W);
            dy -= H * std::round(dy / H);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < c.d1) {
                c.d2 = c.d1;
                c = {static_cast<int>(i), d, c.d2, dx, dy};
            } else if (d < c.d2) {
                c.d2 = d;
            }
        }
        return c;
    }

private:
    std::vector<std::array<double, 2>> pts_;
};

// Rounded stones: each Voronoi cell a stone lit from the top left, gaps of
// `gap` pixels in `mortar`.
void Stones(Tile& t, std::uint32_t seed, int count, const QColor& stone, double vary, double gap, const QColor& mortar) {
    const Voronoi v(seed, count);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Cell c = v.At(x + 0.5, y + 0.5);
            const double edge = c.d2 - c.d1;
            if (edge < gap) {
                t.Set(x, y, Shade(mortar, 1.0 + (Unit(seed, x, y) - 0.5) * 0.15));
                continue;
            }
            const double size = std::max(2.0, c.d1 + edge / 2);
            const double lit = -(c.dx + c.dy) / (size * 1.6);  // top-left is positive
            const double own = 1.0 + (Unit(seed + 5, c.id, 0) - 0.5) * vary;
            double f = own * (1.0 + 0.28 * std::clamp(lit, -1.0, 1.0));
            if (edge < gap + 1.0) f *= (c.dx + c.dy > 0) ? 0.78 : 1.12;  // rim: dark below right, light above left
            f *= 1.0 + (Unit(seed + 6, x, y) - 0.5) * 0.08;
            t.Set(x, y, Shade(stone, f));
        }
}

// Loose round rocks on the ground already painted: each a little dome lit
// from the top left, with a shadow on the ground at its lower right.
void Rocks(Tile& t, std::uint32_t seed, int count, const QColor& stone, double minR, double maxR) {
    const Voronoi v(seed, count);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Cell c = v.At(x + 0.5, y + 0.5);
            const double r = minR + Unit(seed, c.id, 81) * (maxR - minR);
            // Rocks are a little wider than high, as seen from above at a slant.
            const double ex = c.dx / 1.2, ey = c.dy;
            const double d = std::sqrt(ex * ex + ey * ey);
            if (d < r) {
                const double lit = -(ex + ey) / (r * 1.4);
                const double own = 1.0 + (Unit(seed, c.id, 82) - 0.5) * 0.25;
                double f = own * (1.0 + 0.35 * lit);
                if (d > r - 1.0) f *= (ex + ey > 0) ? 0.7 : 1.0;
                t.Set(x, y, Shade(stone, f * (1.0 + (Unit(seed + 4, x, y) - 0.5) * 0.1)));
            } else if (d < r + 1.5 && ex + ey > 0) {
                t.Tint(x, y, 0.72);
            }
        }
}

// Grass: a mottled ground and tufts of two or three blades, lit at the tips,
// with a little shade at their roots.
void Grass(Tile& t, std::uint32_t seed, const QColor& base, int tufts) {
    Ground(t, seed, base, 0.14, 5, 6);
    const QColor tip = Mix(Shade(base, 1.35), QColor(220, 230, 120), 0.25);
    for (int i = 0; i < tufts; ++i) {
        const int x = static_cast<int>(Unit(seed, i, 31) * W), y = static_cast<int>(Unit(seed, i, 32) * H);
        const int blades = 2 + (Unit(seed, i, 35) < 0.4 ? 1 : 0);
        for (int k = 0; k < 3; ++k) t.Tint(x + k, y + 1, 0.82);
        for (int b = 0; b < blades; ++b) {
            const int lean = b - 1;  // left, upright, right
            const int len = (b == 1 ? 3 : 2) + static_cast<int>(Unit(seed, i * 3 + b, 33) * 2);
            for (int k = 0; k < len; ++k) {
                const int bx = x + b + (k == len - 1 ? lean : 0);
                t.Set(bx, y - k, k == len - 1 ? tip : Shade(base, 1.12 + 0.06 * k));
            }
        }
    }
}

// Four slabs with a one-pixel joint and bevelled edges.
void Flagstones(Tile& t, std::uint32_t seed, const QColor& slab, const QColor& joint) {
    Ground(t, seed, slab, 0.07, 4, 4);
    const int xs[3] = {0, 17, W}, ys[3] = {0, 18, H};
    for (int sy = 0; sy < 2; ++sy)
        for (int sx = 0; sx < 2; ++sx) {
            const int x0 = xs[sx], x1 = xs[sx + 1], y0 = ys[sy], y1 = ys[sy + 1];
            const double own = 1.0 + (Unit(seed, sx, sy) - 0.5) * 0.1;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    if (x == x0 || y == y0) {
                        t.Set(x, y, joint);
                        continue;
                    }
                    double f = own;
                    if (x == x0 + 1 || y == y0 + 1) f *= 1.14;
                    if (x == x1 - 1 || y == y1 - 1) f *= 0.8;
                    t.Tint(x, y, f);
                }
        }
    // A hairline crack in one slab and a few pits.
    int cx = 3 + static_cast<int>(Unit(seed, 7, 7) * 10), cy = 21 + static_cast<int>(Unit(seed, 7, 8) * 8);
    for (int k = 0; k < 5; ++k) {
        t.Tint(cx, cy, 0.8);
        cx += 1;
        cy += Unit(seed, k, 9) < 0.5 ? 1 : 0;
    }
    Speckle(t, seed + 3, 10, 0.88, 1.06);
}

// A panel with a raised border and an inset line; copies join as a grid.
void Panel(Tile& t, std::uint32_t seed, const QColor& base) {
    Ground(t, seed, base, 0.04, 3, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int d = std::min({x, y, W - 1 - x, H - 1 - y});
            const bool lower = (W - 1 - x) == d || (H - 1 - y) == d;
            double f = 1.0;
            if (d == 0) f = 0.5;
            else if (d <= 3) f = lower ? 0.78 : 1.22;
            else if (d == 4) f = 0.62;
            else if (d == 5) f = lower ? 1.15 : 0.85;
            t.Tint(x, y, f);
        }
    // Rivets in the corners of the border.
    for (int cy : {2, H - 3})
        for (int cx : {2, W - 3}) {
            t.Set(cx, cy, Shade(base, 1.45));
            t.Set(cx + 1, cy + 1, Shade(base, 0.55));
        }
}

// Horizontal planks, 9 pixels each, with grain, staggered joints and nails.
void Planks(Tile& t, std::uint32_t seed, const QColor& wood) {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int plank = y / 9;
            const double grain = noise::Value(seed + plank, x, y, W, H, 2, 18) - 0.5;
            const double streak = std::sin(2 * M_PI * (y * 4.0 / 9 + grain * 1.2)) * 0.06;
            const double own = 1.0 + (Unit(seed, plank, 0) - 0.5) * 0.14;
            double f = own * (1.0 + grain * 0.25 + streak);
            const int row = y % 9;
            if (row == 0) f = 0.45;
            else if (row == 1) f *= 1.15;
            else if (row == 8) f *= 0.8;
            t.Set(x, y, Shade(wood, f));
        }
    for (int plank = 0; plank < 4; ++plank) {
        const int jx = static_cast<int>(Unit(seed, plank, 41) * W);
        for (int y = plank * 9 + 1; y < plank * 9 + 9; ++y) {
            t.Set(jx, y, Shade(wood, 0.45));
            t.Tint(jx + 1, y, 1.1);
        }
        // One nail each side of the joint.
        t.Set(jx - 2, plank * 9 + 4, Shade(wood, 0.4));
        t.Set(jx + 3, plank * 9 + 4, Shade(wood, 0.4));
        // A knot.
        const int kx = static_cast<int>(Unit(seed, plank, 42) * W), ky = plank * 9 + 3 + static_cast<int>(Unit(seed, plank, 43) * 3);
        if (Unit(seed, plank, 44) < 0.6) {
            t.Set(kx, ky, Shade(wood, 0.6));
            t.Set(kx + 1, ky, Shade(wood, 0.55));
            t.Set(kx, ky + 1, Shade(wood, 0.75));
            t.Set(kx + 1, ky + 1, Shade(wood, 0.7));
        }
    }
}

// Speckled ground: a dark base and many grains of other colours.
void SpeckledGround(Tile& t, std::uint32_t seed, const QColor& base, const std::vector<QColor>& grains, int count) {
    Ground(t, seed, base, 0.12, 4, 5);
    Grains(t, seed, count, grains);
}

// Lava: dark crust plates floating on glowing rivers of molten rock.
void Lava(Tile& t, std::uint32_t seed) {
    const Voronoi v(seed, 8);
    const QColor crust(70, 28, 20), yellow(255, 232, 96), orange(250, 140, 30), red(200, 50, 20);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Cell c = v.At(x + 0.5, y + 0.5);
            const double e = c.d2 - c.d1 + (Fractal(seed + 1, x, y, W, H, 5, 5)) * 1.6;
            QColor col;
            if (e < 1.2) col = yellow;
            else if (e < 2.4) col = Mix(yellow, orange, (e - 1.2) / 1.2);
            else if (e < 3.4) col = Mix(orange, red, e - 2.4);
            else {
                const double lit = -(c.dx + c.dy) / 14.0;
                col = Shade(crust, 1.0 + 0.3 * std::clamp(lit, -1.0, 1.0) + (Unit(seed, x, y) - 0.5) * 0.25);
            }
            t.Set(x, y, col);
        }
    // Sparks of bright yellow on the crust edges.
    for (int i = 0; i < 4; ++i) t.Set(static_cast<int>(Unit(seed, i, 51) * W), static_cast<int>(Unit(seed, i, 52) * H), QColor(255, 250, 180));
}

// Deep water: slow swells and short crests of light.
void Water(Tile& t, std::uint32_t seed) {
    const QColor deep(22, 52, 128);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double swell = std::sin(2 * M_PI * (x / double(W) + 2.0 * y / H)) * 0.08 +
                                 std::sin(2 * M_PI * (2.0 * x / W - 1.0 * y / H)) * 0.05;
            t.Set(x, y, Shade(deep, 1.0 + swell + Fractal(seed, x, y, W, H, 4, 4) * 0.35));
        }
    const int crests[][2] = {{3, 4}, {20, 9}, {9, 17}, {26, 22}, {4, 29}, {17, 31}, {29, 2}};
    for (const auto& c : crests) {
        const int len = 3 + static_cast<int>(Unit(seed, c[0], c[1]) * 3);
        for (int k = 0; k < len; ++k) {
            const int lift = (k == 0 || k == len - 1) ? 1 : 0;
            t.Set(c[0] + k, c[1] + lift, QColor(120, 170, 235));
            t.Set(c[0] + k, c[1] + lift + 1, QColor(16, 36, 96));
        }
        t.Set(c[0] + 1, c[1], QColor(210, 232, 255));
    }
}

// Violet crystal ground: flat facets of different brightness, lit edges, glints.
void Crystal(Tile& t, std::uint32_t seed) {
    const Voronoi v(seed, 13);
    const QColor violet(124, 64, 176);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Cell c = v.At(x + 0.5, y + 0.5);
            const double e = c.d2 - c.d1;
            const double facet = 0.72 + Unit(seed, c.id, 61) * 0.6;
            QColor col = Shade(violet, facet);
            if (e < 1.0) col = (c.dx + c.dy < 0) ? QColor(214, 170, 250) : QColor(52, 20, 84);
            t.Set(x, y, col);
        }
    for (int i = 0; i < 6; ++i) {
        const int x = static_cast<int>(Unit(seed, i, 62) * W), y = static_cast<int>(Unit(seed, i, 63) * H);
        t.Set(x, y, QColor(250, 236, 255));
        t.Set(x + 1, y, QColor(200, 160, 240));
        t.Set(x, y + 1, QColor(200, 160, 240));
    }
}

// Sand: warm grains and shallow wind ripples.
void Sand(Tile& t, std::uint32_t seed, const QColor& base) {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double ripple = std::sin(2 * M_PI * (x / double(W) + 3.0 * y / H) + Fractal(seed + 2, x, y, W, H, 3, 3) * 3) * 0.05;
            t.Set(x, y, Shade(base, 1.0 + ripple + Fractal(seed, x, y, W, H, 4, 4) * 0.18 + (Unit(seed, x, y) - 0.5) * 0.08));
        }
    Speckle(t, seed + 1, 26, 0.82, 1.1);
}

QImage Draw(int index) {
    const std::uint32_t seed = 0x7E77A000u + static_cast<std::uint32_t>(index) * 7919u;
    Tile t(Qt::black);
    switch (index) {
        case 0: Grass(t, seed, QColor(46, 100, 40), 18); break;
        case 1: Grass(t, seed, QColor(84, 144, 56), 16); break;
        case 2: Stones(t, seed, 7, QColor(86, 88, 92), 0.25, 0.9, QColor(40, 40, 44)); break;
        case 3: Sand(t, seed, QColor(222, 196, 128)); break;
        case 4:
            Ground(t, seed, QColor(116, 80, 48), 0.2, 5, 5);
            Grains(t, seed, 22, {QColor(84, 56, 34), QColor(146, 108, 70), QColor(100, 70, 42)});
            break;
        case 5: Stones(t, seed, 30, QColor(200, 194, 176), 0.3, 0.9, QColor(130, 122, 106)); break;
        case 6: Sand(t, seed, QColor(198, 120, 80)); break;
        case 7:
            Ground(t, seed, QColor(184, 186, 184), 0.05, 3, 3);
            Speckle(t, seed + 1, 30, 0.86, 1.06);
            break;
        case 8: Stones(t, seed, 14, QColor(128, 128, 126), 0.4, 1.3, QColor(58, 56, 54)); break;
        case 9: Flagstones(t, seed, QColor(150, 150, 150), QColor(70, 70, 70)); break;
        case 10: Flagstones(t, seed, QColor(104, 146, 92), QColor(46, 70, 40)); break;
        case 11: Flagstones(t, seed, QColor(170, 88, 72), QColor(80, 36, 30)); break;
        case 12: Flagstones(t, seed, QColor(116, 132, 156), QColor(52, 60, 76)); break;
        case 13: Panel(t, seed, QColor(120, 124, 52)); break;
        case 14: Panel(t, seed, QColor(130, 34, 34)); break;
        case 15: Panel(t, seed, QColor(38, 52, 128)); break;
        case 16: Panel(t, seed, QColor(198, 146, 50)); break;
        case 17: Panel(t, seed, QColor(60, 184, 196)); break;
        case 18: Panel(t, seed, QColor(214, 214, 208)); break;
        case 19: Planks(t, seed, QColor(206, 170, 120)); break;
        case 20: Planks(t, seed, QColor(206, 148, 48)); break;
        case 21:
            Ground(t, seed, QColor(120, 84, 52), 0.18, 5, 5);
            Grains(t, seed + 2, 14, {QColor(90, 62, 38), QColor(150, 112, 76)});
            Rocks(t, seed + 1, 7, QColor(150, 122, 92), 2.2, 4.6);
            break;
        case 22: SpeckledGround(t, seed, QColor(58, 56, 54), {QColor(120, 116, 110), QColor(94, 90, 86), QColor(34, 32, 30)}, 60); break;
        case 23: SpeckledGround(t, seed, QColor(56, 44, 36), {QColor(116, 96, 76), QColor(88, 72, 58), QColor(30, 24, 20)}, 60); break;
        case 24: Lava(t, seed); break;
        case 25: Water(t, seed); break;
        case 26: SpeckledGround(t, seed, QColor(150, 52, 40), {QColor(206, 98, 76), QColor(100, 30, 24), QColor(180, 70, 52)}, 70); break;
        case 27: SpeckledGround(t, seed, QColor(214, 140, 160), {QColor(244, 190, 206), QColor(170, 96, 120), QColor(230, 160, 180)}, 70); break;
        case 28: Crystal(t, seed); break;
        case 29: Flagstones(t, seed, QColor(236, 234, 228), QColor(170, 166, 158)); break;
        default: break;  // 30: solid black
    }
    return t.Image();
}

}  // namespace

QImage Terrain(int index) { return Draw(index); }

}  // namespace art
