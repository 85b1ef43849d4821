#pragma once
// The game state record's rules that hold after every event of any play:
// the hero's pixel position follows from its cell and the view's, the view
// lies inside the map, the hero stands on a cell that can be entered (or on
// its start cell, never tested), and every slot and counter is in its range.
// Shared by the soak and the map fuzzer.
#include <string>

#include "state/game.h"

namespace poekhali::test {

// Empty when every rule holds, else the first one broken.
std::string BrokenInvariant(const Game& game);

}  // namespace poekhali::test
