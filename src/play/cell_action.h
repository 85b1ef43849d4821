#pragma once
#include "state/game.h"

namespace poekhali {

// Works the cell at (HeroX, HeroY) and answers whether it can be entered.
bool CellAction(Game& game);

}  // namespace poekhali
