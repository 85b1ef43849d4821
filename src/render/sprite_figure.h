#pragma once
// A masked sprite kept as its figure: the pixels that the two raster copies
// (MERGEPAINT with the mask, then SRCAND with the picture) would change, cut
// to their bounding box. The masks never change during play, so each sprite
// is read once when the sets are prepared; drawing it is then one pass of
// "take the figure's pixel where it has one" over the box, the same few
// steps for every row, with nothing to decide per run of pixels.
#include <cstdint>
#include <vector>

#include "render/surface.h"

namespace poekhali {

struct SpriteFigure {
    // A pixel that mixes with the ground beneath it (a mask neither black nor
    // white, or a picture not white outside its figure): ground = (ground OR
    // notMask) AND picture.
    struct Mix {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::uint32_t notMask = 0;
        std::uint32_t picture = 0;
    };
    std::int32_t width = 0;   // the copy's size
    std::int32_t height = 0;
    // The box, within the copy, of every pixel that changes the ground.
    std::int32_t boxX = 0;
    std::int32_t boxY = 0;
    std::int32_t boxWidth = 0;
    std::int32_t boxHeight = 0;
    // boxWidth × boxHeight, row by row: the picture's pixel, opaque, where the
    // mask is black; 0 (no alpha) where the ground stays or mixes.
    std::vector<std::uint32_t> pixels;
    std::vector<Mix> mixes;
    // The box's rows again, each widened to the copy's whole width (0 outside
    // the box): row r holds the copy's row boxY + r. Drawn with the terrain,
    // a figure is read a row of its cell at a time, at the same places as the
    // tile beneath it.
    Surface rows;
};

// The figure of a w × h masked copy of `mask` then `picture`, from their
// top-left corners: the same pixels as MaskedCopy(dst, x, y, w, h, mask,
// picture), the mask and the picture each clipped at its own size.
SpriteFigure MakeSpriteFigure(const Surface& mask, const Surface& picture, std::int32_t w, std::int32_t h);

// Draws the figure with its top-left corner at (x, y) of `dst`, changing
// only the rows of `band`, clipped at the surface's edges.
void DrawFigure(Surface& dst, std::int32_t x, std::int32_t y, const SpriteFigure& figure, RowBand band);
void DrawFigure(Surface& dst, std::int32_t x, std::int32_t y, const SpriteFigure& figure);

// A terrain tile: the picture scaled to w × h and made opaque once, so that
// painting it is a plain copy of its rows.
Surface MakeTile(const Surface& picture, std::int32_t w, std::int32_t h);

// Copies an opaque tile made by MakeTile to (x, y) of `dst`, changing only
// the rows of `band`, clipped at the surface's edges: the same pixels as
// PaintScaled of its picture.
void DrawTile(Surface& dst, std::int32_t x, std::int32_t y, const Surface& tile, RowBand band);

// Only the mixing pixels of DrawFigure.
void DrawFigureMixes(Surface& dst, std::int32_t x, std::int32_t y, const SpriteFigure& figure, RowBand band);

}  // namespace poekhali
