/*
 * Turns a mask and a picture into a SpriteFigure, and draws figures and terrain tiles.
 * MakeSpriteFigure classifies every pixel of the copy with ReadPixel twice: once to find the box
 * of pixels that change the ground, and again to fill that box. Pixels that replace the ground go
 * into pixels and rows as opaque values; pixels that blend go into mixes. DrawFigure clips the box
 * to the band and the surface, takes the box rows over the ground with TakeRow, then applies the
 * mixes. DrawTile copies the rows of an opaque tile made by MakeTile.
 */
#include "render/sprite_figure.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "render/pixel_loop.h"
#include "render/pixel_rows.h"

namespace poekhali {

namespace {

using namespace pixel_rows;

// The alpha byte is set on every stored figure pixel, so read as int32 that pixel is negative,
// which is the test Take and TakeRow use; a stored 0 leaves the ground.
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kColour = 0x00FFFFFFu;

// What a pixel of the masked copy does to the ground beneath it: the two
// raster copies give ground = (ground OR notMask) AND picture, where a pixel
// outside the mask has notMask 0 and one outside the picture has picture all
// ones.
enum class PixelKind { Keep, Copy, Mix };

struct FigurePixel {
    std::uint32_t notMask;
    std::uint32_t picture;
    PixelKind kind;
};

// Outside the mask notMask is 0 and outside the picture pic is all ones, so a pixel past both
// sizes is Keep. Examples: mask 0xFFFFFF with a white picture gives notMask 0, Keep; mask 0 gives
// notMask 0xFFFFFF, so any picture is Copy; mask 0x808080 gives notMask 0x7F7F7F, and picture
// 0x00FF00 keeps bit 0x008000 outside it, so Mix.
FigurePixel ReadPixel(const Surface& mask, const Surface& picture, std::int32_t x, std::int32_t y) {
    const bool inMask = x < mask.width && y < mask.height;
    const bool inPicture = x < picture.width && y < picture.height;
    const std::uint32_t notMask = inMask ? ~mask.Row(y)[x] & kColour : 0u;
    const std::uint32_t pic = inPicture ? (picture.Row(y)[x] | kOpaque) : 0xFFFFFFFFu;
    // The ground shows through unchanged where neither copy changes a bit.
    if (notMask == 0 && (pic & kColour) == kColour) return {notMask, pic, PixelKind::Keep};
    // Every bit the picture keeps is set by the mask: the ground does not matter.
    if ((pic & ~notMask & kColour) == 0) return {notMask, pic, PixelKind::Copy};
    return {notMask, pic, PixelKind::Mix};
}

// The figure's mixing pixels inside `a`, each over the ground as it is.
void DrawMixes(Surface& dst, std::int32_t x, std::int32_t y, const SpriteFigure& figure, const Area& a) {
    for (const SpriteFigure::Mix& m : figure.mixes) {
        // Mix coordinates are within the copy, not the box, so they are offset by (x, y) alone;
        // the test against `a` applies the same band and surface edges that the rows were clipped
        // to.
        const std::int64_t px = std::int64_t{x} + m.x, py = std::int64_t{y} + m.y;
        if (py < a.top || py >= a.bottom || px < a.left || px >= a.right) continue;
        std::uint32_t& out = dst.Row(static_cast<std::int32_t>(py))[px];
        // Mix places hold 0 in figure.pixels, so TakeRow left the ground there and this reads it
        // unchanged.
        out = kOpaque | ((out | m.notMask) & m.picture);
    }
}

}  // namespace

SpriteFigure MakeSpriteFigure(const Surface& mask, const Surface& picture, std::int32_t w, std::int32_t h) {
    SpriteFigure figure;
    // Both sizes are capped by the larger of the two surfaces and floored at 0, so a negative w or
    // h gives an empty figure.
    figure.width = std::max(0, std::min(w, std::max(mask.width, picture.width)));
    figure.height = std::max(0, std::min(h, std::max(mask.height, picture.height)));
    // Starting left at the width and right at 0 makes left >= right mean that no pixel changes the
    // ground.
    std::int32_t left = figure.width, top = figure.height, right = 0, bottom = 0;
    for (std::int32_t y = 0; y < figure.height; ++y)
        for (std::int32_t x = 0; x < figure.width; ++x)
            if (ReadPixel(mask, picture, x, y).kind != PixelKind::Keep) {
                // Example: in a 3 × 3 copy where only (1, 1) is not Keep, the box ends as left 1,
                // right 2, top 1, bottom 2, one pixel.
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
    // An empty figure keeps a box of size 0 and no pixels, so DrawFigure finds an empty area and
    // draws nothing.
    if (left >= right) return figure;  // nothing changes the ground
    figure.boxX = left;
    figure.boxY = top;
    figure.boxWidth = right - left;
    figure.boxHeight = bottom - top;
    figure.pixels.assign(static_cast<std::size_t>(figure.boxWidth) * static_cast<std::size_t>(figure.boxHeight), 0u);
    // The second pass covers only the box; pixels stay 0 at Keep and Mix places, so TakeRow leaves
    // the ground there.
    for (std::int32_t y = top; y < bottom; ++y)
        for (std::int32_t x = left; x < right; ++x) {
            const FigurePixel p = ReadPixel(mask, picture, x, y);
            if (p.kind == PixelKind::Copy)
                figure.pixels[static_cast<std::size_t>(y - top) * static_cast<std::size_t>(figure.boxWidth) +
                              static_cast<std::size_t>(x - left)] = p.picture | kOpaque;
            else if (p.kind == PixelKind::Mix)
                figure.mixes.push_back(SpriteFigure::Mix{x, y, p.notMask, p.picture});
        }
    // Filled with 0 first so the columns left and right of the box also leave the ground.
    figure.rows = Surface(figure.width, figure.boxHeight);
    std::fill(figure.rows.pixels.begin(), figure.rows.pixels.end(), 0u);
    for (std::int32_t y = 0; y < figure.boxHeight; ++y)
        std::copy_n(figure.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(figure.boxWidth),
                    figure.boxWidth, figure.rows.Row(y) + left);
    return figure;
}

POEKHALI_PIXEL_LOOP void DrawFigure(Surface& dst, std::int32_t x, std::int32_t y, const SpriteFigure& figure,
                                    RowBand band) {
    // The sums are 64-bit so that a far-off position plus the box offset cannot overflow before
    // clipping.
    const std::int64_t boxX = std::int64_t{x} + figure.boxX, boxY = std::int64_t{y} + figure.boxY;
    const Area a = AreaToDraw(dst, boxX, boxY, figure.boxWidth, figure.boxHeight, band);
    if (a.Empty()) return;
    const auto stride = static_cast<std::size_t>(figure.boxWidth);
    // The first pixel to read is the clipped area's offset from the box's corner: a band starting
    // 2 rows into the box skips 2 * boxWidth pixels.
    const std::uint32_t* in =
        figure.pixels.data() + static_cast<std::size_t>(a.top - boxY) * stride + static_cast<std::size_t>(a.left - boxX);
    for (std::int64_t row = a.top; row < a.bottom; ++row, in += stride)
        TakeRow(dst.Row(static_cast<std::int32_t>(row)) + a.left, in, a.right - a.left);
    DrawMixes(dst, x, y, figure, a);
}

void DrawFigure(Surface& dst, std::int32_t x, std::int32_t y, const SpriteFigure& figure) {
    DrawFigure(dst, x, y, figure, RowBand{0, dst.height});
}

void DrawFigureMixes(Surface& dst, std::int32_t x, std::int32_t y, const SpriteFigure& figure, RowBand band) {
    const Area a = AreaToDraw(dst, std::int64_t{x} + figure.boxX, std::int64_t{y} + figure.boxY, figure.boxWidth,
                              figure.boxHeight, band);
    if (!a.Empty()) DrawMixes(dst, x, y, figure, a);
}

Surface MakeTile(const Surface& picture, std::int32_t w, std::int32_t h) {
    // An empty picture paints nothing: its tile is empty too.
    if (picture.width <= 0 || picture.height <= 0 || w <= 0 || h <= 0) return Surface();
    Surface tile(w, h);
    // PaintScaled sets the alpha of every pixel it writes, so the tile is opaque and DrawTile may
    // copy rows without testing alpha.
    PaintScaled(tile, picture, 0, 0, w, h);
    return tile;
}

POEKHALI_PIXEL_LOOP void DrawTile(Surface& dst, std::int32_t x, std::int32_t y, const Surface& tile, RowBand band) {
    const Area a = AreaToDraw(dst, x, y, tile.width, tile.height, band);
    if (a.Empty()) return;
    // The tile's row and column follow from the area's offset from (x, y), the same clipping as
    // DrawFigure without a box.
    for (std::int64_t row = a.top; row < a.bottom; ++row)
        CopyRow(dst.Row(static_cast<std::int32_t>(row)) + a.left,
                tile.Row(static_cast<std::int32_t>(row - y)) + (a.left - x), a.right - a.left);
}

}  // namespace poekhali
