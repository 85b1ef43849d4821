#include "render/cell_strip.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "render/map_canvas.h"
#include "render/pixel_loop.h"
#include "render/pixel_rows.h"
#include "world/map_format.h"

// The strips of the map view are drawn with AVX-512 or AVX2 where the
// processor has them, chosen when drawn (render/block_width.h).
#if POEKHALI_WIDE_BLOCKS
#include <immintrin.h>
#endif

namespace poekhali {

using namespace pixel_rows;

POEKHALI_PIXEL_LOOP void DrawTileStrip(Surface& dst, std::int32_t y, std::int32_t cellWidth, const Surface* const* tiles,
                                       std::int32_t count, RowBand band) {
    std::int32_t tallest = 0;
    for (std::int32_t j = 0; j < count; ++j) {
        // Tiles wider than their cell would overlap: drawn whole, one by one.
        if (tiles[j]->width > cellWidth) {
            for (std::int32_t k = 0; k < count; ++k) DrawTile(dst, cellWidth * k, y, *tiles[k], band);
            return;
        }
        tallest = std::max(tallest, tiles[j]->height);
    }
    const Area rows = AreaToDraw(dst, 0, y, dst.width, tallest, band);
    for (std::int64_t row = rows.top; row < rows.bottom; ++row) {
        std::uint32_t* out = dst.Row(static_cast<std::int32_t>(row));
        for (std::int32_t j = 0; j < count; ++j) {
            const Surface& tile = *tiles[j];
            const std::int64_t ty = row - y, x = std::int64_t{cellWidth} * j;
            const std::int64_t left = std::max<std::int64_t>(x, 0), right = std::min<std::int64_t>(x + tile.width, dst.width);
            if (ty >= tile.height || left >= right) continue;
            CopyRow(out + left, tile.Row(static_cast<std::int32_t>(ty)) + (left - x), right - left);
        }
    }
}

// The strip's slow road: every tile, then every figure over them, whole.
void DrawTilesThenFigures(Surface& dst, std::int32_t x0, std::int32_t y, std::int32_t cellWidth,
                          const Surface* const* tiles, const SpriteFigure* const* figures, std::int32_t count,
                          RowBand band) {
    for (std::int32_t k = 0; k < count; ++k) DrawTile(dst, x0 + cellWidth * k, y, *tiles[k], band);
    // A mixing pixel drawn here and again by the caller comes out the same:
    // (ground OR notMask) AND picture, twice, is the same as once.
    for (std::int32_t k = 0; k < count; ++k)
        if (figures[k]) DrawFigure(dst, x0 + cellWidth * k, y, *figures[k], band);
}

// DrawCellStrip in blocks of whole registers: each view row is written in
// blocks from the strip's left edge, which on the map view starts a cache
// line, so that no store is split between two lines and no row is cut at its
// cells' edges. A block's pixels come from at most two neighbouring cells:
// each cell's tile row and figure row are read a whole block at a time at the
// block's place in the cell, reaching at most a block minus one pixel past
// either end of the row, inside the storage's margins; a mask of lanes picks
// the two cells' pixels, and the figure's pixel is taken where its alpha is
// set.

// The widest block, in pixels: a cache line.
constexpr std::int32_t kWidestBlock = 16;
static_assert(kWidestBlock <= kPixelMargin, "a block read from a row's last pixel stays in its storage");
// The widest cell and the widest strip drawn by blocks.
constexpr std::int32_t kWidestBlockCell = 64;
constexpr std::int64_t kWidestBlockStrip = 1024;

// One block of a view row: the lanes below `split` from cell `first` at its
// column `firstColumn`, the others from cell `second` at its column
// `secondColumn` (the same cell and column when the block lies in one cell).
struct StripBlock {
    std::int32_t out;  // the block's first pixel, from the strip's first drawn pixel
    std::int32_t first, second;
    std::int32_t firstColumn, secondColumn;
    std::int32_t split;
};

// A row of no figure, wide enough for any cell drawn by blocks.
const std::uint32_t* NoFigureRow() {
    static const Surface row = [] {
        Surface r(kWidestBlockCell, 1);
        std::fill(r.pixels.begin(), r.pixels.end(), 0u);
        return r;
    }();
    return row.Row(0);
}

// Whether DrawCellStrip may draw by blocks: tiles that all fill their cells,
// cells from the widest block to kWidestBlockCell wide, figures inside their
// cells with rows at least a cell wide, and a strip of at least the widest
// block and at most kWidestBlockStrip on the surface. The same on every
// processor, whatever its blocks.
bool CanDrawByBlocks(const Surface& dst, std::int32_t x0, std::int32_t cellWidth, const Surface* const* tiles,
                     const SpriteFigure* const* figures, std::int32_t count) {
    if (cellWidth < kWidestBlock || cellWidth > kWidestBlockCell || count > 64) return false;
    const std::int64_t left = std::max<std::int64_t>(x0, 0),
                       right = std::min<std::int64_t>(std::int64_t{x0} + std::int64_t{cellWidth} * count, dst.width);
    if (right - left < kWidestBlock || right - left > kWidestBlockStrip) return false;
    for (std::int32_t j = 0; j < count; ++j) {
        if (tiles[j]->width != cellWidth || tiles[j]->height != tiles[0]->height) return false;
        if (const SpriteFigure* f = figures[j];
            f && f->boxWidth > 0 && (f->boxX + f->boxWidth > cellWidth || f->rows.width < cellWidth))
            return false;
    }
    return true;
}

template <int Lanes>
struct Lanes32;
template <>
struct Lanes32<4> {
    using Type = std::int32_t __attribute__((vector_size(16)));
};
template <>
struct Lanes32<8> {
    using Type = std::int32_t __attribute__((vector_size(32)));
};
template <>
struct Lanes32<16> {
    using Type = std::int32_t __attribute__((vector_size(64)));
};

// Inlined into each drawing function, so that the registers are those of its
// instructions.
template <class Pixels>
__attribute__((always_inline)) inline Pixels LoadPixels(const std::uint32_t* p) {
    Pixels b;
    std::memcpy(&b, p, sizeof b);
    return b;
}

// The row of tile and figure that each cell of a strip reads at one row of
// the strip: its tile's row, and its figure's row where it has one there,
// else a row of no figure.
struct StripRowSources {
    struct FigureRows {
        const std::uint32_t* first;
        std::size_t stride;
        std::uint32_t top, height;
    };
    std::size_t count, cellWidth;
    const std::uint32_t* noFigure = NoFigureRow();
    std::array<const std::uint32_t*, 64> tileRows;
    std::array<FigureRows, 64> figureRows;
    std::array<const std::uint32_t*, 64> ground, figure;  // at the row of the last AtRow
    std::uint64_t withFigure = 0;  // bit j: cell j has a figure's row at that row

    // The first `count` (at most 64) cells of a strip that can be drawn by blocks.
    __attribute__((always_inline)) StripRowSources(const Surface* const* tiles, const SpriteFigure* const* figures,
                                                   std::size_t cells, std::int32_t width)
        : count(cells), cellWidth(static_cast<std::size_t>(width)) {
        for (std::size_t j = 0; j < count; ++j) {
            tileRows[j] = tiles[j]->pixels.data();
            const SpriteFigure* f = figures[j];
            figureRows[j] = f ? FigureRows{f->rows.pixels.data(), static_cast<std::size_t>(f->rows.width),
                                           static_cast<std::uint32_t>(f->boxY),
                                           static_cast<std::uint32_t>(f->rows.height)}
                              : FigureRows{noFigure, 0, 0, 0};
        }
    }
    // Points ground and figure at row ty of the cells' tiles and figures:
    // every tile is a cell wide, so its row ty starts ty cell widths in.
    __attribute__((always_inline)) void AtRow(std::uint32_t ty) {
        const std::size_t tileRow = std::size_t{ty} * cellWidth;
        withFigure = 0;
        for (std::size_t j = 0; j < count; ++j) {
            ground[j] = tileRows[j] + tileRow;
            const FigureRows& r = figureRows[j];
            const std::uint32_t inFigure = ty - r.top;
            const bool inside = inFigure < r.height;
            figure[j] = inside ? r.first + inFigure * r.stride : noFigure;
            withFigure |= std::uint64_t{inside} << j;
        }
    }
};

// The rows [top, bottom) of the strip in blocks of `Lanes` pixels.
template <int Lanes>
__attribute__((always_inline)) inline void DrawBlocks(Surface& dst, std::int32_t x0, std::int32_t y,
                                                      std::int32_t cellWidth, const Surface* const* tiles,
                                                      const SpriteFigure* const* figures, std::int32_t count,
                                                      std::int64_t top, std::int64_t bottom) {
    using Pixels = typename Lanes32<Lanes>::Type;
    Pixels lane;
    for (int i = 0; i < Lanes; ++i) lane[i] = i;
    const std::int64_t left = std::max<std::int64_t>(x0, 0),
                       right = std::min<std::int64_t>(std::int64_t{x0} + std::int64_t{cellWidth} * count, dst.width);
    // The blocks of a view row, the last one overlapping the one before it
    // where the strip is no whole number of blocks: those pixels are written
    // twice, the same both times, since nothing is read from the view.
    std::array<StripBlock, kWidestBlockStrip / Lanes + 1> blocks;
    std::size_t used = 0;
    for (std::int64_t at = left;; at += Lanes) {
        const std::int64_t out = std::min<std::int64_t>(at, right - Lanes), inStrip = out - x0;
        StripBlock& b = blocks[used++];
        b.out = static_cast<std::int32_t>(out - left);
        b.first = static_cast<std::int32_t>(inStrip / cellWidth);
        b.firstColumn = static_cast<std::int32_t>(inStrip % cellWidth);
        b.split = cellWidth - b.firstColumn;
        if (b.split >= Lanes)
            b.second = b.first, b.secondColumn = b.firstColumn, b.split = Lanes;
        else
            b.second = b.first + 1, b.secondColumn = b.firstColumn - cellWidth;
        if (out + Lanes >= right) break;
    }
    StripRowSources sources(tiles, figures, static_cast<std::size_t>(count), cellWidth);
    for (std::int64_t row = top; row < bottom; ++row) {
        sources.AtRow(static_cast<std::uint32_t>(row - y));
        const auto& ground = sources.ground;
        const auto& figure = sources.figure;
        std::uint32_t* out = dst.Row(static_cast<std::int32_t>(row)) + left;
        for (std::size_t k = 0; k < used; ++k) {
            const StripBlock& b = blocks[k];
            const auto first = static_cast<std::size_t>(b.first), second = static_cast<std::size_t>(b.second);
            Pixels g = LoadPixels<Pixels>(ground[first] + b.firstColumn),
                   f = LoadPixels<Pixels>(figure[first] + b.firstColumn);
            if (b.split < Lanes) {
                const Pixels fromFirst = lane < b.split;
                g = fromFirst ? g : LoadPixels<Pixels>(ground[second] + b.secondColumn);
                f = fromFirst ? f : LoadPixels<Pixels>(figure[second] + b.secondColumn);
            }
            const Pixels pixels = f < 0 ? f : g;
            std::memcpy(out + b.out, &pixels, sizeof pixels);
        }
    }
}

using DrawBlocksFn = void (*)(Surface&, std::int32_t, std::int32_t, std::int32_t, const Surface* const*,
                              const SpriteFigure* const*, std::int32_t, std::int64_t, std::int64_t);

void DrawBlocksPlain(Surface& dst, std::int32_t x0, std::int32_t y, std::int32_t cellWidth,
                     const Surface* const* tiles, const SpriteFigure* const* figures, std::int32_t count,
                     std::int64_t top, std::int64_t bottom) {
    DrawBlocks<4>(dst, x0, y, cellWidth, tiles, figures, count, top, bottom);
}

#if POEKHALI_WIDE_BLOCKS
__attribute__((target("avx2"))) void DrawBlocksAvx2(Surface& dst, std::int32_t x0, std::int32_t y,
                                                    std::int32_t cellWidth, const Surface* const* tiles,
                                                    const SpriteFigure* const* figures, std::int32_t count,
                                                    std::int64_t top, std::int64_t bottom) {
    DrawBlocks<8>(dst, x0, y, cellWidth, tiles, figures, count, top, bottom);
}
__attribute__((target("arch=x86-64-v4"))) void DrawBlocksAvx512(Surface& dst, std::int32_t x0, std::int32_t y,
                                                                 std::int32_t cellWidth, const Surface* const* tiles,
                                                                 const SpriteFigure* const* figures,
                                                                 std::int32_t count, std::int64_t top,
                                                                 std::int64_t bottom) {
    DrawBlocks<16>(dst, x0, y, cellWidth, tiles, figures, count, top, bottom);
}
#endif

// The map view's own strip: 560 pixels of 35-pixel cells from the view's left
// edge, drawn for every band of every frame. There every block's cells,
// columns and lanes are known when compiled, so each view row is
// straight-line code: two loads (four where the block straddles two cells),
// a select and a store per block, with nothing read or decided per block but
// the pixels. This takes more than a quarter off the strip. A block whose
// cells have no figure at that row (most cells of a world hold no object) is
// its terrain alone: its figure is neither read nor selected. It is written
// with the processor's own instructions because GCC turns a vector select
// with a constant mask into lane-by-lane inserts.
constexpr std::int32_t kViewStripWidth = kMapViewWidth;
constexpr std::int32_t kViewStripCells = (kViewStripWidth + kCellWidth - 1) / kCellWidth;

bool IsViewStrip(const Surface& dst, std::int32_t x0, std::int32_t cellWidth, std::int32_t count) {
    return x0 == 0 && cellWidth == kCellWidth && dst.width == kViewStripWidth && count >= kViewStripCells;
}

// Where block K of `Lanes` pixels of a view row takes its pixels: from cell
// kFirst at its column kColumn, and, if kSplit < Lanes, its lanes from kSplit
// on from the next cell.
template <int Lanes, int K>
struct ViewBlock {
    static constexpr int kOut = std::min(K * Lanes, kViewStripWidth - Lanes);
    static constexpr int kFirst = kOut / kCellWidth;
    static constexpr int kColumn = kOut % kCellWidth;
    static constexpr int kSplit = kCellWidth - kColumn;
    static_assert(kSplit > 0 && (kSplit >= Lanes || kFirst + 1 < kViewStripCells));
    // The cells the block reads, as bits of StripRowSources::withFigure.
    static constexpr std::uint64_t kCells =
        (std::uint64_t{1} << kFirst) | (kSplit < Lanes ? std::uint64_t{1} << (kFirst + 1) : 0);
};

using DrawViewStripFn = void (*)(Surface&, std::int32_t, const Surface* const*, const SpriteFigure* const*,
                                 std::int64_t, std::int64_t);

#if POEKHALI_WIDE_BLOCKS
// 16 pixels: the next cell's lanes by a masked load, the figure's pixel taken
// where its alpha's top bit is set.
template <int K>
__attribute__((target("arch=x86-64-v4"), always_inline)) inline void DrawViewBlockAvx512(
    std::uint32_t* out, const std::uint32_t* const* ground, const std::uint32_t* const* figure,
    std::uint64_t withFigure) {
    using B = ViewBlock<16, K>;
    // The lanes from the next cell, where the block straddles two.
    constexpr auto next = static_cast<__mmask16>(0xFFFFu << (B::kSplit < 16 ? B::kSplit : 0));
    __m512i g = _mm512_loadu_si512(ground[B::kFirst] + B::kColumn);
    if constexpr (B::kSplit < 16)
        g = _mm512_mask_loadu_epi32(g, next, ground[B::kFirst + 1] + (B::kColumn - kCellWidth));
    if (withFigure & B::kCells) {
        __m512i f = _mm512_loadu_si512(figure[B::kFirst] + B::kColumn);
        if constexpr (B::kSplit < 16)
            f = _mm512_mask_loadu_epi32(f, next, figure[B::kFirst + 1] + (B::kColumn - kCellWidth));
        g = _mm512_mask_mov_epi32(g, _mm512_movepi32_mask(f), f);
    }
    _mm512_storeu_si512(out + B::kOut, g);
}
template <int... K>
__attribute__((target("arch=x86-64-v4"), always_inline)) inline void DrawViewRowAvx512(
    std::uint32_t* out, const StripRowSources& s, std::integer_sequence<int, K...>) {
    (DrawViewBlockAvx512<K>(out, s.ground.data(), s.figure.data(), s.withFigure), ...);
}
__attribute__((target("arch=x86-64-v4"))) void DrawViewStripAvx512(Surface& dst, std::int32_t y,
                                                                    const Surface* const* tiles,
                                                                    const SpriteFigure* const* figures,
                                                                    std::int64_t top, std::int64_t bottom) {
    StripRowSources sources(tiles, figures, kViewStripCells, kCellWidth);
    for (std::int64_t row = top; row < bottom; ++row) {
        sources.AtRow(static_cast<std::uint32_t>(row - y));
        DrawViewRowAvx512(dst.Row(static_cast<std::int32_t>(row)), sources,
                          std::make_integer_sequence<int, (kViewStripWidth + 15) / 16>{});
    }
}

// 8 pixels: the next cell's lanes by a blend with a constant, the figure's
// pixel taken where its alpha's top bit is set.
template <int K>
__attribute__((target("avx2"), always_inline)) inline void DrawViewBlockAvx2(std::uint32_t* out,
                                                                             const std::uint32_t* const* ground,
                                                                             const std::uint32_t* const* figure,
                                                                             std::uint64_t withFigure) {
    using B = ViewBlock<8, K>;
    const auto load = [](const std::uint32_t* p) __attribute__((target("avx2"), always_inline)) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    };
    constexpr int next = (0xFF << (B::kSplit < 8 ? B::kSplit : 0)) & 0xFF;
    __m256i g = load(ground[B::kFirst] + B::kColumn);
    if constexpr (B::kSplit < 8)
        g = _mm256_blend_epi32(g, load(ground[B::kFirst + 1] + (B::kColumn - kCellWidth)), next);
    if (withFigure & B::kCells) {
        __m256i f = load(figure[B::kFirst] + B::kColumn);
        if constexpr (B::kSplit < 8)
            f = _mm256_blend_epi32(f, load(figure[B::kFirst + 1] + (B::kColumn - kCellWidth)), next);
        g = _mm256_castps_si256(
            _mm256_blendv_ps(_mm256_castsi256_ps(g), _mm256_castsi256_ps(f), _mm256_castsi256_ps(f)));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + B::kOut), g);
}
template <int... K>
__attribute__((target("avx2"), always_inline)) inline void DrawViewRowAvx2(std::uint32_t* out,
                                                                           const StripRowSources& s,
                                                                           std::integer_sequence<int, K...>) {
    (DrawViewBlockAvx2<K>(out, s.ground.data(), s.figure.data(), s.withFigure), ...);
}
__attribute__((target("avx2"))) void DrawViewStripAvx2(Surface& dst, std::int32_t y, const Surface* const* tiles,
                                                       const SpriteFigure* const* figures, std::int64_t top,
                                                       std::int64_t bottom) {
    StripRowSources sources(tiles, figures, kViewStripCells, kCellWidth);
    for (std::int64_t row = top; row < bottom; ++row) {
        sources.AtRow(static_cast<std::uint32_t>(row - y));
        DrawViewRowAvx2(dst.Row(static_cast<std::int32_t>(row)), sources,
                        std::make_integer_sequence<int, (kViewStripWidth + 7) / 8>{});
    }
}
#endif

// The view strip's straight-line code for `width`, or null where it has none
// (the plain blocks draw it as any other strip).
DrawViewStripFn ViewStripFor(BlockWidth width) {
    switch (width) {
#if POEKHALI_WIDE_BLOCKS
        case BlockWidth::Avx512: return DrawViewStripAvx512;
        case BlockWidth::Avx2: return DrawViewStripAvx2;
#endif
        default: return nullptr;
    }
}

DrawBlocksFn BlocksFor(BlockWidth width) {
    switch (width) {
#if POEKHALI_WIDE_BLOCKS
        case BlockWidth::Avx512: return DrawBlocksAvx512;
        case BlockWidth::Avx2: return DrawBlocksAvx2;
#endif
        default: return DrawBlocksPlain;
    }
}

POEKHALI_PIXEL_LOOP void DrawCellStrip(Surface& dst, std::int32_t x0, std::int32_t y, std::int32_t cellWidth,
                                       const Surface* const* tiles, const SpriteFigure* const* figures,
                                       std::int32_t count, RowBand band) {
    std::int32_t tallest = 0;
    for (std::int32_t j = 0; j < count; ++j) {
        if (tiles[j]->width > cellWidth) {
            // Tiles that overlap: the terrain first, then each figure over it.
            DrawTilesThenFigures(dst, x0, y, cellWidth, tiles, figures, count, band);
            return;
        }
        tallest = std::max(tallest, tiles[j]->height);
    }
    const Area rows = AreaToDraw(dst, x0, y, std::int64_t{cellWidth} * count, tallest, band);
    if (rows.Empty()) return;
    // Where each cell's pieces lie in a view row, worked out once for the
    // strip: the tile's columns [left, right), the figure's box [boxLeft,
    // boxRight) within them over the view rows [figureTop, figureBottom).
    struct Piece {
        const Surface* tile;
        std::int64_t tileLeft;  // the tile's column at the view's column `left`
        std::int64_t left, right, boxLeft, boxRight, figureTop, figureBottom;
        const std::uint32_t* figureRow;  // the figure's pixel at boxLeft in view row `figureTop`
        std::int64_t figureStride;
    };
    std::array<Piece, 64> pieces;
    if (count > static_cast<std::int32_t>(pieces.size())) {
        DrawTilesThenFigures(dst, x0, y, cellWidth, tiles, figures, count, band);
        return;
    }
    if (CanDrawByBlocks(dst, x0, cellWidth, tiles, figures, count)) {
        const BlockWidth width = ChosenBlockWidth();
        if (const DrawViewStripFn drawView = ViewStripFor(width); drawView && IsViewStrip(dst, x0, cellWidth, count)) {
            drawView(dst, y, tiles, figures, rows.top, rows.bottom);
            return;
        }
        BlocksFor(width)(dst, x0, y, cellWidth, tiles, figures, count, rows.top, rows.bottom);
        return;
    }
    std::int32_t used = 0;
    for (std::int32_t j = 0; j < count; ++j) {
        const std::int64_t x = std::int64_t{x0} + std::int64_t{cellWidth} * j;
        Piece p{tiles[j], 0, std::max<std::int64_t>(x, 0), std::min<std::int64_t>(x + tiles[j]->width, dst.width), 0, 0, 0, 0,
                nullptr, 0};
        if (p.left >= p.right) continue;
        p.tileLeft = p.left - x;
        p.boxLeft = p.boxRight = p.left;
        if (const SpriteFigure* f = figures[j]; f && f->boxWidth > 0) {
            const std::int64_t boxX = x + f->boxX;
            p.boxLeft = std::clamp<std::int64_t>(boxX, p.left, p.right);
            p.boxRight = std::clamp<std::int64_t>(boxX + f->boxWidth, p.boxLeft, p.right);
            p.figureTop = std::int64_t{y} + f->boxY;
            p.figureBottom = p.figureTop + f->boxHeight;
            p.figureRow = f->pixels.data() + (p.boxLeft - boxX);
            p.figureStride = f->boxWidth;
        }
        pieces[static_cast<std::size_t>(used++)] = p;
    }
    for (std::int64_t row = rows.top; row < rows.bottom; ++row) {
        std::uint32_t* out = dst.Row(static_cast<std::int32_t>(row));
        const std::int64_t ty = row - y;
        for (std::int32_t k = 0; k < used; ++k) {
            const Piece& p = pieces[static_cast<std::size_t>(k)];
            if (ty >= p.tile->height) continue;
            // The tile's row from the column at p.left.
            const std::uint32_t* ground = p.tile->Row(static_cast<std::int32_t>(ty)) + p.tileLeft;
            if (row < p.figureTop || row >= p.figureBottom) {
                CopyRow(out + p.left, ground, p.right - p.left);
                continue;
            }
            const std::uint32_t* in = p.figureRow + (row - p.figureTop) * p.figureStride;
            CopyRow(out + p.left, ground, p.boxLeft - p.left);
            TakeRowOver(out + p.boxLeft, in, ground + (p.boxLeft - p.left), p.boxRight - p.boxLeft);
            CopyRow(out + p.boxRight, ground + (p.boxRight - p.left), p.right - p.boxRight);
        }
    }
}

}  // namespace poekhali
