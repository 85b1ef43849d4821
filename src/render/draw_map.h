#pragma once
// The map view: terrain of the 14 × 17 view cells, then their objects, then
// the hero, drawn on picMap.
#include <cstdint>

#include "render/map_canvas.h"
#include "render/sprites.h"
#include "state/game.h"

namespace poekhali {

inline constexpr std::int32_t kViewRows = 14;
inline constexpr std::int32_t kViewColumns = 17;  // column 16 lies beyond the visible edge

void DrawMap(const Game& game, const SpriteSets& sprites, MapCanvas& canvas);
// Clear(picMap, background) followed by DrawMap, with the same pixels and the
// same errors, in one walk over the surface instead of two. With a recipe,
// notes in it what the view was drawn from.
void ClearAndDrawMap(const Game& game, const SpriteSets& sprites, MapCanvas& canvas, Rgb background,
                     FrameRecipe* recipe = nullptr);
void DrawEarthCell(const Game& game, const SpriteSets& sprites, MapCanvas& canvas, std::int32_t column,
                   std::int32_t row, std::int32_t x, std::int32_t y);
void DrawObjectCell(const Game& game, const SpriteSets& sprites, MapCanvas& canvas, std::int32_t column,
                    std::int32_t row, std::int32_t x, std::int32_t y);
void DrawHero(const Game& game, const SpriteSets& sprites, MapCanvas& canvas);

}  // namespace poekhali
