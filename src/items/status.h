#pragma once
// The status panel's eight value labels.
#include <string>

#include "state/game.h"

namespace poekhali {

// Writes the current statistics into lblInfo(7..14).
void RefreshStatus(Game& game);

// x rounded to one decimal place (ties to even) in its shortest form, with the
// given decimal separator: "50", "49,5", "-5".
std::string R(double x, const std::string& decimalSeparator);

}  // namespace poekhali
