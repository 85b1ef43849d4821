#pragma once
#include <string_view>

#include "state/game.h"
#include "world/map_format.h"

namespace poekhali {

// One gathering attempt at a resource code with the tools in hand slots 1 and 3.
void GatherResource(Game& game, std::string_view code);
// The same with the code already read (CellAction reads it once per step).
void GatherResource(Game& game, const TypeCode& type);
// Two draws from the game's generator against difficulty − Experience.
bool YieldRoll(Game& game, double difficulty);

}  // namespace poekhali
