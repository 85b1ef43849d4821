#pragma once
// Compares the prepared forms of pictures with the raster copies they stand
// for, drawn onto a patterned ground at places that cut the picture at each
// of the four edges of the surface (and at none), whole and within bands of
// rows.
#include <string>
#include <vector>

#include "render/cell_strip.h"
#include "render/sprite_figure.h"

namespace poekhali::test {

// A w × h surface whose pixels all differ, opaque.
Surface Patterned(std::int32_t w, std::int32_t h, Rgb seed);

// Empty when DrawFigure(figure) gives the pixels of MaskedCopy(mask, picture)
// with the copy's size w × h everywhere; otherwise where the first pixel differs.
std::string FigureDifference(const Surface& mask, const Surface& picture, std::int32_t w, std::int32_t h,
                             const SpriteFigure& figure);

// Empty when DrawTile(tile) gives the pixels of PaintScaled(picture) into a
// w × h rectangle everywhere; otherwise where the first pixel differs.
std::string TileDifference(const Surface& picture, std::int32_t w, std::int32_t h, const Surface& tile);

// Empty when a strip of three cells, `tile` with `figure` over it, then
// `other` bare, then `tile` with `figure` again, drawn by DrawCellStrip and
// DrawFigureMixes gives the pixels of the tiles painted with DrawTile and
// then the masked copies of `mask` and `picture` (the copy's size w × h) in
// the first and last cell; otherwise where the first pixel differs. The
// figure must lie inside its cell and the tiles fill theirs.
std::string CellStripDifference(const Surface& tile, const Surface& other, const Surface& mask,
                                const Surface& picture, std::int32_t w, std::int32_t h, const SpriteFigure& figure);

// One cell of a strip: its tile, and the masked copy drawn over it (null
// where there is none) with the figure prepared from it.
struct StripCell {
    const Surface* tile;
    const Surface* mask;
    const Surface* picture;
    const SpriteFigure* figure;
};

// Empty when the cells drawn by DrawCellStrip with their cell width `cellW`
// from (x, y) of a `width` × `height` patterned surface, then the mixing
// pixels of each figure, give the pixels of each tile by DrawTile and then
// each masked copy at its own size, whole and within bands of rows;
// otherwise where the first pixel differs. The figures must lie inside their
// cells and the tiles fill theirs.
std::string StripDifference(const std::vector<StripCell>& cells, std::int32_t cellW, std::int32_t width,
                            std::int32_t height, std::int32_t x, std::int32_t y);

}  // namespace poekhali::test
