#pragma once
// Deterministic pseudo-random texture helpers for the terrain tiles and the
// leather of the windows. Everything here wraps round a period, so a texture
// built from it joins seamlessly with copies of itself.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art::noise {

// A well-mixed 32-bit hash of a seed and two lattice coordinates.
inline std::uint32_t Hash(std::uint32_t seed, int x, int y) {
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) * 0x9E3779B1u) ^
                      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) * 0x85EBCA77u << 16);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z);
}

// Uniform in [0, 1) from the hash.
inline double Unit(std::uint32_t seed, int x, int y) { return Hash(seed, x, y) / 4294967296.0; }

inline int Wrap(int v, int period) { return ((v % period) + period) % period; }

// Smooth value noise in [0, 1) on a gx × gy lattice laid over a w × h area;
// it repeats every w pixels across and every h pixels down.
inline double Value(std::uint32_t seed, double x, double y, int w, int h, int gx, int gy) {
    const double u = x * gx / w, v = y * gy / h;
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    double fx = u - x0, fy = v - y0;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) { return Unit(seed, Wrap(i, gx), Wrap(j, gy)); };
    const double a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

// Two octaves of value noise, centred on 0 (about -0.5 .. 0.5).
inline double Fractal(std::uint32_t seed, double x, double y, int w, int h, int gx, int gy) {
    return 0.65 * (Value(seed, x, y, w, h, gx, gy) - 0.5) + 0.35 * (Value(seed + 17, x, y, w, h, gx * 2, gy * 2) - 0.5);
}

// A colour scaled in lightness by `f` (1 keeps it), clamped.
inline QColor Shade(const QColor& c, double f) {
    auto ch = [&](int v) { return static_cast<int>(std::lround(std::clamp(v * f, 0.0, 255.0))); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// Linear mix of two colours, t = 0 gives a.
inline QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

}  // namespace art::noise
