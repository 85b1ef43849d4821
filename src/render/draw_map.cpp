#include "render/draw_map.h"

namespace poekhali {

// Filled in with the map view; until then the view shows its background.
void DrawMap(const Game&, const SpriteSets&, MapCanvas&) {}
void DrawEarthCell(const Game&, const SpriteSets&, MapCanvas&, std::int32_t, std::int32_t, std::int32_t,
                   std::int32_t) {}
void DrawObjectCell(const Game&, const SpriteSets&, MapCanvas&, std::int32_t, std::int32_t, std::int32_t,
                    std::int32_t) {}
void DrawHero(const Game&, const SpriteSets&, MapCanvas&) {}

}  // namespace poekhali
