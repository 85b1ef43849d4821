/*
 * Starts the game on a loaded map, from a file or from memory: it fills the catalogue, resets the
 * hero, places the view and hero at their start cells, and enables Timer1.
 */
#include "game/load_step.h"

#include "items/catalogue.h"
#include "items/status.h"

namespace poekhali {

void ResetHero(Game& game) {
    GameState& s = game.s;
    s.Equipment.fill(NoItem);
    s.Pack.fill(NoItem);
    s.Energy = 50;
    s.EnergyMax = 50;
    s.Health = 50;
    s.HealthMax = 50;
    s.Experience = 0;
    s.Fatigue = 1;
    s.Speed = 50;
    s.Immunity = 0;
    s.Armor = 0;
    s.Money = 0;
    // Runs after every statistic above is set, so the status labels show the new values.
    RefreshStatus(game);
}

namespace {
void AfterMapLoaded(Game& game) {
    FillCatalogue(game.s.Catalogue);
    ResetHero(game);
    GameState& s = game.s;
    s.MapX = 0;
    s.MapY = 0;
    s.HeroX = 7;
    s.HeroY = 6;
    // 245 = 7 * 35 and 216 = 6 * 36, the pixel position of cell (7, 6) with the overlay's 35 by 36
    // cell size.
    s.HeroPixelX = 245;
    s.HeroPixelY = 216;
    s.HeroDir = 0;
    s.TargetX = 7;
    s.TargetY = 6;
    s.ConsoleOn = kFalse;
    s.BlockedDir = -1;
    game.ui.timer1Enabled = true;
}
}  // namespace

void LoadStep(Game& game, const std::string& mapPath) {
    game.map = LoadMap(mapPath);
    AfterMapLoaded(game);
}

void LoadStep(Game& game, MapState map) {
    game.map = std::move(map);
    AfterMapLoaded(game);
}

}  // namespace poekhali
