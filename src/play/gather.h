#pragma once
#include <string_view>

#include "state/game.h"

namespace poekhali {

// One gathering attempt at a resource code with the tools in hand slots 1 and 3.
void GatherResource(Game& game, std::string_view code);
// Two draws from the game's generator against difficulty − Experience.
bool YieldRoll(Game& game, double difficulty);

}  // namespace poekhali
