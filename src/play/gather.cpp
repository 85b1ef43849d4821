#include "play/gather.h"

namespace poekhali {

// Filled in with resource gathering.
void GatherResource(Game&, std::string_view) {}
bool YieldRoll(Game&, double) { return false; }

}  // namespace poekhali
