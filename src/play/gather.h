#pragma once
#include <string_view>

#include "shell/game.h"

namespace poekhali {

// One gathering attempt at a resource code with the tools in hand slots 1 and 3.
void GatherResource(Game& game, std::string_view code);
// Two draws from the game's generator against difficulty − Experience.
bool YieldRoll(Game& game, double difficulty);

// The wood, ore and treasure codes that GatherResource works.
bool IsResourceCode(std::string_view code);

}  // namespace poekhali
