#pragma once
// The developer console over the map view.
#include <string>
#include <string_view>

#include "render/text_printer.h"
#include "state/game.h"

namespace poekhali {

inline constexpr char32_t kConsoleEnter = 13;
inline constexpr char32_t kConsoleBackspace = 8;

// A character typed while the map view has the keyboard: Enter (13) opens and
// submits, Backspace (8) drops the last character, anything else is appended.
void ConsoleKey(Game& game, char32_t code);

// Draws the history and the command line; only while the console is open.
void DrawConsole(const Game& game, TextPrinter& printer);

// The console's and the overlay's font: "Courier New", 11 points, bold.
void SetDebugFont(TextPrinter& printer);

// The lower-case form of a UTF-8 line, for comparing commands: Latin, Greek
// and Cyrillic capitals become small letters, everything else is kept.
std::string LowerCaseUtf8(std::string_view utf8);

}  // namespace poekhali
