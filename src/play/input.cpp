#include "play/input.h"

namespace poekhali {

// Filled in with walking.
void MapKeyDown(Game&, int) {}
void MapMouseMove(Game&, double, double) {}
void MapMouseDown(Game&, int) {}
void MapClick(Game& game) { game.ui.BringToFront(0); }

}  // namespace poekhali
