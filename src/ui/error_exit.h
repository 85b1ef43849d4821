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

// Shows the message (box and stderr) and ends the program.
[[noreturn]] void FailAndExit(const std::string& message);

// Tests replace what happens on failure (by default: box, stderr, exit).
using FailureHandler = std::function<void(const std::string&)>;
void SetFailureHandler(FailureHandler handler);

template <class F>
void Guard(F&& handler) {
    try {
        handler();
    } catch (const GameError& error) {
        FailAndExit(error.what());
    } catch (const std::exception& error) {
        FailAndExit(std::string("Внутренняя ошибка игры: ") + error.what());
    }
}

}  // namespace poekhali
