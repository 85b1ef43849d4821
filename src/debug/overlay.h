#pragma once
// The diagnostics overlay: sizes and positions, frame rate, cell codes.
#include "render/text_printer.h"
#include "state/game.h"

namespace poekhali {

void DrawOverlay(const Game& game, TextPrinter& printer);

}  // namespace poekhali
