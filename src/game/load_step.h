#pragma once
#include <string>

#include "state/game.h"

namespace poekhali {

// The game window's load step, in its fixed order: LoadMap, FillCatalogue,
// ResetHero, the start positions, Timer1 on.
void LoadStep(Game& game, const std::string& mapPath);
// Same, with a map already in memory (tests, tools).
void LoadStep(Game& game, MapState map);

// Empties pack and equipment, sets the hero's statistics and shows them.
// WorkCount and every other field are left as they are.
void ResetHero(Game& game);

}  // namespace poekhali
