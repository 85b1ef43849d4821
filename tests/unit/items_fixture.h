#pragma once
// A game as the load step leaves it for the item rules: catalogue filled,
// pack and equipment empty, no map needed.
#include "game/load_step.h"
#include "items/catalogue.h"

namespace poekhali::test {

inline Game StartedGame() {
    Game game;
    FillCatalogue(game.s.Catalogue);
    ResetHero(game);
    return game;
}

}  // namespace poekhali::test
