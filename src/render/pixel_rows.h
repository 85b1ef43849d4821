#pragma once
// The row loops that the figures, the tiles and the strips of the map view
// share: a figure's row taken over the ground, a tile's row copied, and the
// part of a block that a band and a surface leave to draw.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "render/surface.h"

namespace poekhali::pixel_rows {

// Eight pixels at once: the figure's pixel where its alpha is set, else the
// ground's.
using Block = std::int32_t __attribute__((vector_size(32)));

inline Block Load(const std::uint32_t* p) {
    Block b;
    std::memcpy(&b, p, sizeof b);
    return b;
}
inline void Store(std::uint32_t* p, Block b) { std::memcpy(p, &b, sizeof b); }
inline Block Take(Block figure, Block ground) { return figure < 0 ? figure : ground; }

// A row of n pixels in blocks of 8. A row whose length is no multiple of 8
// ends with a block that overlaps the one before it; its ground is read
// before anything of the row is written, so it is the ground as it was (a
// pixel taken twice is the same pixel) and the processor never waits for a
// store it would have to read back.
inline void TakeRow(std::uint32_t* __restrict out, const std::uint32_t* __restrict figure, std::int64_t n) {
    if (n >= 8) {
        const Block lastGround = Load(out + n - 8);
        std::int64_t i = 0;
        for (; i + 8 <= n; i += 8) Store(out + i, Take(Load(figure + i), Load(out + i)));
        if (i < n) Store(out + n - 8, Take(Load(figure + n - 8), lastGround));
    } else {
        for (std::int64_t i = 0; i < n; ++i) out[i] = static_cast<std::int32_t>(figure[i]) < 0 ? figure[i] : out[i];
    }
}

// TakeRow with the ground read from `ground` instead of `out`: one write.
inline void TakeRowOver(std::uint32_t* __restrict out, const std::uint32_t* __restrict figure,
                        const std::uint32_t* __restrict ground, std::int64_t n) {
    std::int64_t i = 0;
    for (; i + 8 <= n; i += 8) Store(out + i, Take(Load(figure + i), Load(ground + i)));
    if (i < n && n >= 8) Store(out + n - 8, Take(Load(figure + n - 8), Load(ground + n - 8)));
    else
        for (; i < n; ++i) out[i] = static_cast<std::int32_t>(figure[i]) < 0 ? figure[i] : ground[i];
}

// Copies n pixels in blocks of 8, the last one overlapping: a terrain row is
// 35 pixels, short enough that a call of memcpy for each costs more.
inline void CopyRow(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, std::int64_t n) {
    if (n >= 8) {
        std::int64_t i = 0;
        for (; i + 8 <= n; i += 8) std::memcpy(out + i, in + i, 32);
        if (i < n) std::memcpy(out + n - 8, in + n - 8, 32);
    } else if (n > 0) {
        // Fixed-size pieces: a loop here would become a call of memmove.
        std::int64_t i = 0;
        if (n & 4) std::memcpy(out + i, in + i, 16), i += 4;
        if (n & 2) std::memcpy(out + i, in + i, 8), i += 2;
        if (n & 1) out[i] = in[i];
    }
}

// The part of a w × h block at (x, y) that lies inside the band and the
// surface, as rows and columns of the surface.
struct Area {
    std::int64_t top, bottom, left, right;
    bool Empty() const { return top >= bottom || left >= right; }
};
inline Area AreaToDraw(const Surface& dst, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, RowBand band) {
    return Area{std::max({y, std::int64_t{band.top}, std::int64_t{0}}),
                std::min({y + h, std::int64_t{band.bottom}, std::int64_t{dst.height}}), std::max(x, std::int64_t{0}),
                std::min(x + w, std::int64_t{dst.width})};
}

}  // namespace poekhali::pixel_rows
