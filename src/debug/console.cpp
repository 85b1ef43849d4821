#include "debug/console.h"

namespace poekhali {

// Filled in with the console.
void ConsoleKey(Game&, char32_t) {}
void DrawConsole(const Game&, TextPrinter&) {}

}  // namespace poekhali
