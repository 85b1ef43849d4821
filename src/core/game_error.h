#pragma once
// The one error of the game. Every fault a rule meets (an unreadable map, a
// code that is not a number, an index outside a set, an i32 overflow) throws
// it with a message that names the fault; only the Qt boundary catches it.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace poekhali {

class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace poekhali
