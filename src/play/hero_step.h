#pragma once
#include "state/game.h"

namespace poekhali {

// Timer2's tick: at most one cell per axis toward the target.
void HeroStep(Game& game);

}  // namespace poekhali
