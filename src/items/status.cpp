#include "items/status.h"

namespace poekhali {

// Filled in with the status panel.
void RefreshStatus(Game&) {}
std::string R(double, const std::string&) { return {}; }

}  // namespace poekhali
