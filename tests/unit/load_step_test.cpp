/*
 * Tests game start-up. A default Game has zeroed state and only Timer2 on. LoadStep sets the start
 * values on a loaded map and then enables Timer1. ResetHero clears gear but not WorkCount.
 * DrawFrame and FrameRateTick share FrameCount to produce Fps. The checked int32 helpers throw
 * GameError naming the value that overflowed.
 */
#include <gtest/gtest.h>

#include "support/map_fixture.h"
#include "support/sprite_fixture.h"
#include "core/checked.h"
#include "game/frame.h"
#include "game/load_step.h"

namespace poekhali {
namespace {

TEST(GameState, FieldsStartAtZeroFalseOrEmpty) {
    const Game game;
    EXPECT_EQ(game.s.BlockedDir, 0);
    EXPECT_EQ(game.s.HeroX, 0);
    EXPECT_EQ(game.s.ConsoleOn, kFalse);
    EXPECT_EQ(game.s.FrameCount, 0);
    EXPECT_EQ(game.s.Catalogue[0].Name, "");
    EXPECT_FALSE(game.ui.timer1Enabled) << "Timer1 waits for the load step";
    EXPECT_TRUE(game.ui.timer2Enabled);
    EXPECT_FALSE(game.ui.timer3Enabled);
}

// WorkCount and SelectedSlot are set before the load step, and the table expects them unchanged.
// HeroPixelX 245 and HeroPixelY 216 go with hero cell (7, 6) at view origin (0, 0). BlockedDir
// starts at -1.
TEST(LoadStep, SetsTheStartValues) {
    Game game;
    game.s.WorkCount = 42;
    game.s.SelectedSlot = 5;
    LoadStep(game, test::MapFromText(test::RingMap(16, 13)));
    const GameState& s = game.s;
    struct Field {
        const char* name;
        std::int32_t value, expected;
    } fields[] = {
        {"MapX", s.MapX, 0},           {"MapY", s.MapY, 0},         {"HeroX", s.HeroX, 7},
        {"HeroY", s.HeroY, 6},         {"HeroPixelX", s.HeroPixelX, 245}, {"HeroPixelY", s.HeroPixelY, 216},
        {"HeroDir", s.HeroDir, 0},     {"TargetX", s.TargetX, 7},   {"TargetY", s.TargetY, 6},
        {"BlockedDir", s.BlockedDir, -1}, {"Money", s.Money, 0},     {"WorkCount", s.WorkCount, 42},
        {"SelectedSlot", s.SelectedSlot, 5}, {"ConsoleOn", s.ConsoleOn, 0}, {"OverlayPage", s.OverlayPage, 0},
    };
    for (const Field& f : fields) EXPECT_EQ(f.value, f.expected) << f.name;
    struct Stat {
        const char* name;
        double value, expected;
    } stats[] = {
        {"Energy", s.Energy, 50},       {"EnergyMax", s.EnergyMax, 50}, {"Health", s.Health, 50},
        {"HealthMax", s.HealthMax, 50}, {"Experience", s.Experience, 0}, {"Fatigue", s.Fatigue, 1},
        {"Speed", s.Speed, 50},         {"Immunity", s.Immunity, 0},    {"Armor", s.Armor, 0},
    };
    for (const Stat& f : stats) EXPECT_EQ(f.value, f.expected) << f.name;
    for (std::int32_t id : s.Equipment) EXPECT_EQ(id, NoItem);
    for (std::int32_t id : s.Pack) EXPECT_EQ(id, NoItem);
    EXPECT_TRUE(s.CellObject.empty() && s.CellType.empty() && s.CellSubject.empty())
        << "nothing reads a cell at load time";
    EXPECT_TRUE(game.ui.timer1Enabled) << "Timer1 is switched on as the last load step";
}

// ResetHero puts NoItem in every pack and equipment slot touched here, yet leaves WorkCount at 99.
TEST(LoadStep, ResetHeroLeavesWorkCountAlone) {
    Game game;
    game.s.WorkCount = 99;
    game.s.Pack[3] = 12;
    game.s.Equipment[5] = 2;
    ResetHero(game);
    EXPECT_EQ(game.s.WorkCount, 99);
    EXPECT_EQ(game.s.Pack[3], NoItem);
    EXPECT_EQ(game.s.Equipment[5], NoItem);
}

TEST(FrameRate, CountsOnlyOnPageTwoAndRestartsAtOne) {
    Game game;
    LoadStep(game, test::MapFromText(test::RingMap(16, 13)));
    const SpriteSets sprites = test::FixtureSprites();
    MapCanvas canvas;
    // Page other than 2: the first tick copies 0, every later one 1.
    for (int i = 0; i < 5; ++i) DrawFrame(game, sprites, canvas);
    // FrameCount is still 0 from the load, so Fps becomes 0 and the tick restarts the count at 1.
    // The five draws did not count on this page.
    FrameRateTick(game);
    EXPECT_EQ(game.s.Fps, 0);
    for (int i = 0; i < 5; ++i) DrawFrame(game, sprites, canvas);
    FrameRateTick(game);
    EXPECT_EQ(game.s.Fps, 1);
    // Page 2 counts whether or not the overlay is on.
    game.s.OverlayPage = 2;
    game.s.OverlayOn = kFalse;
    for (int i = 0; i < 7; ++i) DrawFrame(game, sprites, canvas);
    // Seven draws counted on from the 1 left by the last tick, hence 8.
    EXPECT_EQ(game.s.FrameCount, 8);
    FrameRateTick(game);
    EXPECT_EQ(game.s.Fps, 8) << "one more than the frames drawn";
    EXPECT_EQ(game.s.FrameCount, 1);
}

// Each helper takes a name for its message. 65536 × 65536 is 2^32, past INT32_MAX.
TEST(Checked, OverflowIsTheGamesError) {
    EXPECT_EQ(AddI32(2147483646, 1, "x"), 2147483647);
    EXPECT_THROW(AddI32(2147483647, 1, "FrameCount"), GameError);
    EXPECT_THROW(SubI32(INT32_MIN, 1, "x"), GameError);
    EXPECT_THROW(MulI32(65536, 65536, "x"), GameError);
    try {
        AddI32(2147483647, 1, "FrameCount");
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("FrameCount"), std::string::npos);
    }
}

}  // namespace
}  // namespace poekhali
