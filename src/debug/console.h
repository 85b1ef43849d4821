#pragma once
// The developer console over the map view.
#include "render/text_printer.h"
#include "shell/game.h"

namespace poekhali {

// A character typed while the map view has the keyboard: Enter (13) opens and
// submits, Backspace (8) drops the last character, anything else is appended.
void ConsoleKey(Game& game, char32_t code);

// Draws the history and the command line; only while the console is open.
void DrawConsole(const Game& game, TextPrinter& printer);

}  // namespace poekhali
