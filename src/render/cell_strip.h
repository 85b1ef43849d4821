#pragma once
// A row of view cells drawn in one pass: each cell's terrain tile, and the
// figure of its object where it has one inside the cell, each view row
// written once. The map view is drawn a band of such cells at a time.
#include <cstdint>

#include "render/block_width.h"
#include "render/sprite_figure.h"
#include "render/surface.h"

namespace poekhali {

// Tile j of `tiles` at (cellWidth × j, y), for j = 0..count-1: the pixels of
// DrawTile for each in turn, written row by row across the strip, so that the
// surface is written front to back as the processor's prefetcher expects.
void DrawTileStrip(Surface& dst, std::int32_t y, std::int32_t cellWidth, const Surface* const* tiles,
                   std::int32_t count, RowBand band);

// Tile j of `tiles` at (x + cellWidth × j, y), as DrawTileStrip lays them,
// with the figures of `figures` (one per tile, null where there
// is none) drawn over their own tiles in the same pass: each view row is
// written once, the figure's pixel where it has one, else the tile's. Each
// figure's box must lie inside its cell; its mixing pixels are left to
// DrawFigureMixes, to be drawn right after the strip.
void DrawCellStrip(Surface& dst, std::int32_t x, std::int32_t y, std::int32_t cellWidth, const Surface* const* tiles,
                   const SpriteFigure* const* figures, std::int32_t count, RowBand band);

// DrawCellStrip writes a view row in the blocks of ChosenBlockWidth(). With
// AVX-512 or AVX2, the map view's own strip (560 pixels of 35-pixel cells
// from its left edge) is written by code made for it, each block's place in
// its cells fixed when compiled.

}  // namespace poekhali
