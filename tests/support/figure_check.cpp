/*
 * Checks the prepared drawing forms of pictures against slow raster references by drawing both
 * onto copies of one Patterned ground and comparing every pixel. Compare tries each pair of x and
 * y from Places with four row bands, and Describe reports the first differing pixel.
 * FigureDifference, TileDifference and CellStripDifference each give Compare a reference lambda
 * and a fast lambda. StripDifference runs its own loop over the bands at a single given place.
 * Because the ground's pixels are varied and opaque, a fast path that skips or misplaces a pixel
 * leaves a difference that shows.
 */
#include "support/figure_check.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace poekhali::test {

namespace {

// Where a w × h picture is put on a ground of gw × gh: one column or row
// showing, half cut off, whole inside, at each of the four edges.
std::vector<std::int32_t> Places(std::int32_t size, std::int32_t ground) {
    // Example for size 10 on a ground of 16: {-10, -9, -5, 0, 2, 6, 11, 15, 16}. At -10 the
    // picture ends on the left edge, -9 shows one column, -5 is cut in half, 6 sits flush right,
    // 11 is half cut, 15 shows one column and 16 lies wholly past the edge. size / 2 rounds toward
    // zero.
    return {-size, -size + 1, -size / 2, 0, 2, ground - size, ground - size / 2, ground - 1, ground};
}

// Scans row by row and returns the first differing pixel in ground coordinates. It reads both
// surfaces by expected's size, so both must share that size, as copies of one ground do. An empty
// string only comes back when no pixel differs.
std::string Describe(const Surface& expected, const Surface& got, std::int32_t x, std::int32_t y, RowBand band,
                     bool whole) {
    for (std::int32_t py = 0; py < expected.height; ++py)
        for (std::int32_t px = 0; px < expected.width; ++px)
            if (expected.Row(py)[px] != got.Row(py)[px]) {
                char text[200];
                // snprintf cuts the message to the 200-byte buffer instead of writing past it.
                std::snprintf(text, sizeof text, "at (%d, %d) %s rows %d..%d: pixel (%d, %d) is %08X, not %08X", x, y,
                              whole ? "whole," : "in band", band.top, band.bottom, px, py, got.Row(py)[px],
                              expected.Row(py)[px]);
                return text;
            }
    return {};
}

// Draws with `reference` and with `fast` at every place, whole and in bands.
std::string Compare(std::int32_t w, std::int32_t h,
                    const std::function<void(Surface&, std::int32_t, std::int32_t, RowBand)>& reference,
                    const std::function<void(Surface&, std::int32_t, std::int32_t, RowBand)>& fast) {
    // The ground is 6 pixels larger than the picture each way, and a zero-sized picture still gets
    // 7. Example: 35 × 36 gives a 41 × 42 ground.
    const std::int32_t gw = std::max(w, 1) + 6, gh = std::max(h, 1) + 6;
    const Surface ground = Patterned(gw, gh, 0x3A5C7E);
    // The bands are the whole surface, one starting above the top, one in the middle and one
    // running past the bottom. Example for gh = 42: {0,42}, {-4,14}, {14,21}, {21,51}.
    const RowBand bands[] = {{0, gh}, {-4, gh / 3}, {gh / 3, gh / 2}, {gh / 2, gh + 9}};
    for (const std::int32_t y : Places(h, gh))
        for (const std::int32_t x : Places(w, gw))
            for (std::size_t b = 0; b < std::size(bands); ++b) {
                // Fresh copies for each case keep one case's drawing from leaking into the next.
                Surface expected = ground, got = ground;
                reference(expected, x, y, bands[b]);
                fast(got, x, y, bands[b]);
                // A cheap comparison of the whole pixel vector comes first, and Describe scans
                // only on a mismatch. Band 0 covers every row, so it is reported as "whole".
                if (expected.pixels != got.pixels) return Describe(expected, got, x, y, bands[b], b == 0);
            }
    return {};
}

}  // namespace

Surface Patterned(std::int32_t w, std::int32_t h, Rgb seed) {
    Surface s(w, h);
    // OR-ing in 1 keeps the xorshift state nonzero. A zero state would stay zero and fill the
    // surface with black.
    std::uint32_t v = seed | 1u;
    for (std::uint32_t& p : s.pixels) {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        // The alpha byte is forced opaque, and the low 24 bits of the state give the colour.
        p = 0xFF000000u | (v & 0xFFFFFFu);
    }
    return s;
}

std::string FigureDifference(const Surface& mask, const Surface& picture, std::int32_t w, std::int32_t h,
                             const SpriteFigure& figure) {
    // The places come from the largest of the copy size and both source sizes, so the edges are
    // cut for whichever is biggest.
    return Compare(
        std::max({w, mask.width, picture.width}), std::max({h, mask.height, picture.height}),
        [&](Surface& d, std::int32_t x, std::int32_t y, RowBand band) { MaskedCopy(d, x, y, w, h, mask, picture, band); },
        [&](Surface& d, std::int32_t x, std::int32_t y, RowBand band) {
            // Band 0 spans exactly the ground's height, so the whole case goes through the
            // overload without a band. This tests both overloads of DrawFigure.
            if (band.top == 0 && band.bottom == d.height) DrawFigure(d, x, y, figure);
            else DrawFigure(d, x, y, figure, band);
        });
}

std::string TileDifference(const Surface& picture, std::int32_t w, std::int32_t h, const Surface& tile) {
    return Compare(
        w, h, [&](Surface& d, std::int32_t x, std::int32_t y, RowBand band) { PaintScaled(d, picture, x, y, w, h, band); },
        [&](Surface& d, std::int32_t x, std::int32_t y, RowBand band) { DrawTile(d, x, y, tile, band); });
}

std::string CellStripDifference(const Surface& tile, const Surface& other, const Surface& mask,
                                const Surface& picture, std::int32_t w, std::int32_t h, const SpriteFigure& figure) {
    // The strip is three cells of 35 pixels, 105 wide in all, as tall as `tile`.
    constexpr std::int32_t kCellW = 35;
    const Surface* tiles[] = {&tile, &other, &tile};
    // The null middle entry leaves the middle cell bare, with only the `other` tile.
    const SpriteFigure* figures[] = {&figure, nullptr, &figure};
    return Compare(
        3 * kCellW, tile.height,
        [&](Surface& d, std::int32_t x, std::int32_t y, RowBand band) {
            // The reference paints all three tiles first and then the masked copies in cells 0 and
            // 2. This matches the fast side, which draws the strip and then mixes over it.
            for (std::int32_t j = 0; j < 3; ++j) DrawTile(d, x + kCellW * j, y, *tiles[j], band);
            MaskedCopy(d, x, y, w, h, mask, picture, band);
            MaskedCopy(d, x + 2 * kCellW, y, w, h, mask, picture, band);
        },
        [&](Surface& d, std::int32_t x, std::int32_t y, RowBand band) {
            DrawCellStrip(d, x, y, kCellW, tiles, figures, 3, band);
            DrawFigureMixes(d, x, y, figure, band);
            DrawFigureMixes(d, x + 2 * kCellW, y, figure, band);
        });
}

std::string StripDifference(const std::vector<StripCell>& cells, std::int32_t cellW, std::int32_t width,
                            std::int32_t height, std::int32_t x, std::int32_t y) {
    const Surface ground = Patterned(width, height, 0x5EED);
    std::vector<const Surface*> tiles;
    std::vector<const SpriteFigure*> figures;
    // Splits the cells into the parallel arrays that DrawCellStrip takes.
    for (const StripCell& c : cells) tiles.push_back(c.tile), figures.push_back(c.figure);
    const auto count = static_cast<std::int32_t>(cells.size());
    // Example for height 36: {0,36}, {-3,12}, {12,19}, {35,41}. The last band holds only the
    // bottom row of the ground.
    const RowBand bands[] = {{0, height}, {-3, height / 3}, {height / 3, height / 2 + 1}, {height - 1, height + 5}};
    for (std::size_t b = 0; b < std::size(bands); ++b) {
        Surface expected = ground, got = ground;
        // All tiles go down before any masked copy. A copy larger than its cell therefore lies
        // over the neighbour's tile, as the fast path's later mixing does.
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const std::int32_t at = x + cellW * static_cast<std::int32_t>(j);
            DrawTile(expected, at, y, *tiles[j], bands[b]);
        }
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const std::int32_t at = x + cellW * static_cast<std::int32_t>(j);
            // Cells without a mask get no copy, and `picture` must be non-null wherever `mask` is.
            if (const StripCell& c = cells[j]; c.mask)
                MaskedCopy(expected, at, y, c.mask->width, c.mask->height, *c.mask, *c.picture, bands[b]);
        }
        DrawCellStrip(got, x, y, cellW, tiles.data(), figures.data(), count, bands[b]);
        for (std::size_t j = 0; j < cells.size(); ++j)
            if (figures[j]) DrawFigureMixes(got, x + cellW * static_cast<std::int32_t>(j), y, *figures[j], bands[b]);
        if (expected.pixels != got.pixels) return Describe(expected, got, x, y, bands[b], b == 0);
    }
    return {};
}

}  // namespace poekhali::test
