#pragma once
// Everything the game window owns: the record, the map, what the controls
// show, and the injected generator and clock. Every rule takes a Game.
#include <memory>
#include <string>

#include "state/controls.h"
#include "state/game_state.h"
#include "state/random.h"
#include "world/map_state.h"

namespace poekhali {

struct Game {
    GameState s;
    MapState map;
    Controls ui;
    std::unique_ptr<Random> random = std::make_unique<MixRandom>();
    TimeOfDay timeOfDay = LocalTimeOfDay;
    // The decimal separator of the user's locale, for the status panel; the
    // window layer sets it from the system locale.
    std::string decimalSeparator = ".";
};

}  // namespace poekhali
