#include "play/hero_step.h"

namespace poekhali {

// Filled in with walking.
void HeroStep(Game&) {}

}  // namespace poekhali
