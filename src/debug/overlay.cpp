#include "debug/overlay.h"

namespace poekhali {

// Filled in with the overlay.
void DrawOverlay(const Game&, TextPrinter&) {}

}  // namespace poekhali
