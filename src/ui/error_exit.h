#pragma once
// The Qt boundary of the game's one error path: every handler runs inside
// Guard, which shows the error's message in a message box and on stderr and
// ends the program with a non-zero status.
#include <exception>
#include <functional>
#include <string>

#include "core/game_error.h"

namespace poekhali {

inline constexpr int kErrorExitStatus = 1;

// The game's one line on stderr for a fault, "Поехали: ошибка: MESSAGE", in
// the charset of the user's terminal, flushed at once.
void PrintErrorLine(const std::string& message);

// Stops the game, then shows the message (box and stderr) and ends the
// program once the box is answered.
[[noreturn]] void FailAndExit(const std::string& message);

// Whether a fault has ended the game: from then on no handler of the game
// runs, while its message waits to be read.
bool GameHasEnded();

// What stops the game's timers when a fault ends it, before the message is
// shown: the box runs its own event loop, and no tick may reach the game
// behind it. The game window sets it for its life.
void SetFailureStop(std::function<void()> stop);

// Tests replace what happens once the game is stopped (by default: stderr,
// the box, then the exit).
using FailureHandler = std::function<void(const std::string&)>;
void SetFailureHandler(FailureHandler handler);

template <class F>
void Guard(F&& handler) {
    if (GameHasEnded()) return;
    try {
        handler();
    } catch (const GameError& error) {
        FailAndExit(error.what());
    } catch (const std::exception& error) {
        FailAndExit(std::string("Внутренняя ошибка игры: ") + error.what());
    }
}

}  // namespace poekhali
