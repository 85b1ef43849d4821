#pragma once
// The one error of the game. Every fault a rule meets (an unreadable map, a
// code that is not a number, an index outside a set, an i32 overflow) throws
// it with a message that names the fault; only the Qt boundary catches it.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/printable.h"

namespace poekhali {

// The message may quote a map's bytes as they are: it is kept printable
// (core/printable.h), so a NUL or a stray byte in a code cannot cut it short
// or garble it on the way to the player.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(PrintableText(message)) {}
};

}  // namespace poekhali
