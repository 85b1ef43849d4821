#pragma once
// A picture of a map, or of a region of it, drawn the way the map view draws:
// terrain of every cell first, then the objects in row order, each only when
// its anchor cell lies inside the region.
#include <cstdint>
#include <optional>
#include <string_view>

#include "render/sprites.h"
#include "render/surface.h"
#include "state/game.h"

namespace mapshot {

struct Region {
    std::int32_t column = 0, row = 0, width = 0, height = 0;
};

// "COLUMN,ROW,WIDTH,HEIGHT" in cells; nothing for any other text.
std::optional<Region> ParseRegion(std::string_view text);

// The whole map of `game`.
Region WholeMap(const poekhali::Game& game);

// Draws the region; a region that leaves the map is the game's error.
poekhali::Surface Shot(const poekhali::Game& game, const poekhali::SpriteSets& sprites, const Region& region);

}  // namespace mapshot
