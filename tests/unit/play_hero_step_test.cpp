/*
 * Tests HeroStep, the per-tick walk of the hero toward its target cell, together with the input
 * handlers that set that target. MapKeyDown nudges the target and MapMouseMove with MapMouseDown
 * aim it at a view cell. Each tick moves the hero at most one cell on each axis. A refused step
 * pulls that axis of the target back to the hero and sets BlockedDir, so the next tick is a pause.
 * The view origin MapX, MapY follows the hero between the map edges, and every test checks the
 * pixel position against the cell position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/hero_step.h"
#include "play/input.h"
#include "play_fixture.h"

namespace poekhali {
namespace {

using test::CellCodeAt;
using test::LoadedGame;
using test::PlaceHero;
using test::PlayMap;

// Cells are 35 pixels wide and 36 high, so the pixel position is the hero's offset in cells from
// the view's top-left cell times those sizes; at the load position (7, 6) with the view at (0, 0)
// that is (245, 216).
void ExpectPixelsFollowTheHero(const Game& game, const std::string& when) {
    EXPECT_EQ(game.s.HeroPixelX, 35 * (game.s.HeroX - game.s.MapX)) << when;
    EXPECT_EQ(game.s.HeroPixelY, 36 * (game.s.HeroY - game.s.MapY)) << when;
}

TEST(HeroStep, ThreeRightsWalkThreeCellsOnePerTick) {
    Game game = LoadedGame(PlayMap(40, 30));
    // The three presses only move the target to x 10 before any tick; the ticks then walk one cell
    // each, and the fourth and fifth find the hero at rest.
    for (int i = 0; i < 3; ++i) MapKeyDown(game, kKeyRight);
    const std::int32_t heroX[] = {8, 9, 10, 10, 10};
    for (std::int32_t expected : heroX) {
        HeroStep(game);
        EXPECT_EQ(game.s.HeroX, expected);
        EXPECT_EQ(game.s.HeroY, 6);
        // The hero stands at view column 7 and the 40-wide map has room, so each step scrolls MapX
        // by one instead of moving the hero on screen, leaving MapX at 3.
        EXPECT_EQ(game.s.HeroPixelX, 245) << "the view scrolls under the hero";
        EXPECT_EQ(game.s.HeroDir, kDirRight);
        ExpectPixelsFollowTheHero(game, "x " + std::to_string(expected));
    }
    EXPECT_EQ(game.s.MapX, 3);
}

TEST(HeroStep, DiagonalTargetIsReachedInTwoTicksFacingDown) {
    Game game = LoadedGame(PlayMap(40, 30));
    game.s.TargetX = 9;
    game.s.TargetY = 8;
    // Both axes step in the same tick, so going from (7, 6) to (9, 8) takes two ticks, not four.
    HeroStep(game);
    EXPECT_EQ(game.s.HeroX, 8);
    EXPECT_EQ(game.s.HeroY, 7);
    EXPECT_EQ(game.s.HeroDir, kDirDown) << "after a diagonal tick the vertical direction shows";
    HeroStep(game);
    EXPECT_EQ(game.s.HeroX, 9);
    EXPECT_EQ(game.s.HeroY, 8);
    HeroStep(game);  // at rest: nothing moves, the direction is kept
    EXPECT_EQ(game.s.HeroX, 9);
    EXPECT_EQ(game.s.HeroY, 8);
    EXPECT_EQ(game.s.HeroDir, kDirDown);
    // The view scrolled two cells on each axis, which keeps the hero at view cell (7, 6).
    EXPECT_EQ(game.s.MapX, 2);
    EXPECT_EQ(game.s.MapY, 2);
    ExpectPixelsFollowTheHero(game, "after the walk");
}

// Walls around the load position (7, 6), each with its own door code so the
// test can see which cell was read.
std::string WalledMap() {
    return PlayMap(40, 30,
                   {
                       {8, 6, Layer::Object, "close"}, {8, 6, Layer::Door, "east "},
                       {6, 6, Layer::Object, "00012"}, {6, 6, Layer::Door, "west "},
                       {7, 7, Layer::Object, "close"}, {7, 7, Layer::Door, "south"},
                       {7, 5, Layer::Object, "00003"}, {7, 5, Layer::Door, "north"},
                   });
}

TEST(HeroStep, RefusedStepKeepsTheHeroFacingTheWall) {
    struct Case {
        int key;
        std::int32_t dir;
        const char* door;
    } cases[] = {
        {kKeyRight, kDirRight, "east "},
        {kKeyLeft, kDirLeft, "west "},
        {kKeyDown, kDirDown, "south"},
        {kKeyUp, kDirUp, "north"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh game, so no target or BlockedDir from the previous direction
        // carries over.
        Game game = LoadedGame(WalledMap());
        MapKeyDown(game, c.key);
        HeroStep(game);
        const GameState& s = game.s;
        EXPECT_EQ(s.HeroX, 7) << c.door;
        EXPECT_EQ(s.HeroY, 6) << c.door;
        EXPECT_EQ(s.TargetX, 7) << c.door << ": the refused axis gives up its target";
        EXPECT_EQ(s.TargetY, 6) << c.door;
        EXPECT_EQ(s.HeroDir, c.dir) << c.door;
        EXPECT_EQ(s.BlockedDir, c.dir) << c.door;
        EXPECT_EQ(s.CellDoor, c.door) << "the codes of the refusing cell stay";
        // CellObject keeps the refusing cell's object code rather than the blank five-space code
        // of an open cell.
        EXPECT_NE(s.CellObject, "     ") << c.door;
        // A refused step does not scroll the view.
        EXPECT_EQ(s.MapX, 0) << c.door;
        EXPECT_EQ(s.MapY, 0) << c.door;
        ExpectPixelsFollowTheHero(game, c.door);
    }
}

TEST(HeroStep, RefusedHorizontalStepStillLetsTheVerticalPartRun) {
    // Only the cell east of the hero is closed, so on the way to (9, 8) the x part is refused at
    // once while the y part is free.
    Game game = LoadedGame(PlayMap(40, 30, {{8, 6, Layer::Object, "close"}}));
    game.s.TargetX = 9;
    game.s.TargetY = 8;
    HeroStep(game);
    EXPECT_EQ(game.s.HeroX, 7);
    EXPECT_EQ(game.s.TargetX, 7);
    EXPECT_EQ(game.s.HeroY, 7) << "the vertical part runs in the same tick";
    EXPECT_EQ(game.s.HeroDir, kDirDown);
    EXPECT_EQ(game.s.BlockedDir, kDirRight);
    HeroStep(game);
    EXPECT_EQ(game.s.HeroY, 7) << "the next tick is a pause for both axes";
    // The pause uses up BlockedDir, which returns to -1.
    EXPECT_EQ(game.s.BlockedDir, -1);
    HeroStep(game);
    EXPECT_EQ(game.s.HeroY, 8);
    // The refusal reset TargetX to 7, so the walk ends at (7, 8) rather than at (9, 8).
    EXPECT_EQ(game.s.HeroX, 7);
}

TEST(HeroStep, PauseAfterARefusalAndWhatInputDoesDuringIt) {
    enum class During { Nothing, ArrowDown, ClickTwoRowsDown };
    struct Case {
        const char* name;
        During during;
        std::int32_t heroYAfterPauseTick, heroYAfterNextTick;
    } cases[] = {
        {"nothing", During::Nothing, 6, 6},
        {"arrow key: the pause still happens", During::ArrowDown, 6, 7},
        {"click: the walk starts at once", During::ClickTwoRowsDown, 7, 8},
    };
    for (const Case& c : cases) {
        Game game = LoadedGame(PlayMap(40, 30, {{8, 6, Layer::Object, "close"}}));
        // Pressing right into the closed cell (8, 6) sets BlockedDir, so the next tick is the
        // pause.
        MapKeyDown(game, kKeyRight);
        HeroStep(game);
        ASSERT_EQ(game.s.BlockedDir, kDirRight) << c.name;
        switch (c.during) {
            case During::Nothing: break;
            case During::ArrowDown: MapKeyDown(game, kKeyDown); break;
            case During::ClickTwoRowsDown:
                // With the view at (0, 0), the centre of view cell (7, 8) targets map cell (7, 8),
                // two rows below the hero.
                MapMouseMove(game, 7 * 35 + 17, 8 * 36 + 18);  // view cell (7, 8)
                MapMouseDown(game, kLeftButton);
                break;
        }
        HeroStep(game);
        // An arrow key only moves the target and leaves the pause pending, while a click clears
        // BlockedDir, so only the click moves the hero on the pause tick.
        EXPECT_EQ(game.s.HeroY, c.heroYAfterPauseTick) << c.name;
        EXPECT_EQ(game.s.BlockedDir, -1) << c.name;
        HeroStep(game);
        EXPECT_EQ(game.s.HeroY, c.heroYAfterNextTick) << c.name;
        EXPECT_EQ(game.s.HeroX, 7) << c.name;
        ExpectPixelsFollowTheHero(game, c.name);
    }
}

// One key press followed by one tick, with the view origin and hero pixels expected after that
// tick.
struct Step {
    int key;
    std::int32_t mapX, mapY, pixelX, pixelY;
};

// maxX and maxY size the map; mapX, mapY, heroX and heroY place the view and the hero before the
// first step.
struct ScrollCase {
    const char* name;
    int maxX, maxY;
    std::int32_t mapX, mapY, heroX, heroY;
    std::vector<Step> steps;
};

TEST(HeroStep, ViewScrollsUnderTheHeroUntilTheMapEdges) {
    // While it can, the view keeps the hero at column 7 and row 6. MapX stops at 0 and at maxX −
    // 16 (14 for a width of 30), and MapY stops at 0 and at maxY − 13 (7 for 20). Past those
    // limits the hero moves across the view instead, so pixel x 280 means view column 8.
    const ScrollCase cases[] = {
        {"right from the load position", 40, 30, 0, 0, 7, 6, {{kKeyRight, 1, 0, 245, 216}}},
        {"left from the load position, then back",
         40, 30, 0, 0, 7, 6,
         {{kKeyLeft, 0, 0, 210, 216}, {kKeyRight, 0, 0, 245, 216}, {kKeyRight, 1, 0, 245, 216}}},
        {"up from the load position, then down",
         40, 30, 0, 0, 7, 6,
         {{kKeyUp, 0, 0, 245, 180}, {kKeyDown, 0, 0, 245, 216}, {kKeyDown, 0, 1, 245, 216}}},
        {"the right view limit",
         30, 20, 13, 0, 20, 6,
         {{kKeyRight, 14, 0, 245, 216},
          {kKeyRight, 14, 0, 280, 216},
          {kKeyLeft, 14, 0, 245, 216},
          {kKeyLeft, 13, 0, 245, 216}}},
        {"the lower view limit",
         30, 20, 0, 6, 7, 12,
         {{kKeyDown, 0, 7, 245, 216},
          {kKeyDown, 0, 7, 245, 252},
          {kKeyUp, 0, 7, 245, 216},
          {kKeyUp, 0, 6, 245, 216}}},
        {"left and up in the middle of a large map",
         40, 30, 5, 5, 12, 11,
         {{kKeyLeft, 4, 5, 245, 216}, {kKeyUp, 4, 4, 245, 216}}},
        {"a map exactly the size of the view never scrolls",
         16, 13, 0, 0, 7, 6,
         {{kKeyRight, 0, 0, 280, 216}, {kKeyDown, 0, 0, 280, 252}, {kKeyLeft, 0, 0, 245, 252},
          {kKeyUp, 0, 0, 245, 216}}},
        {"walking left to the wall at the view's left edge",
         40, 30, 0, 0, 2, 6,
         {{kKeyLeft, 0, 0, 35, 216}, {kKeyLeft, 0, 0, 35, 216}}},
    };
    for (const ScrollCase& c : cases) {
        Game game = LoadedGame(PlayMap(c.maxX, c.maxY));
        // PlaceHero sets the view and the hero directly. On these ringed maps column 0 refuses the
        // step, so the walk left from x 2 stops at x 1, which is pixel 35.
        PlaceHero(game, c.mapX, c.mapY, c.heroX, c.heroY);
        int n = 0;
        for (const Step& step : c.steps) {
            const std::string where = std::string(c.name) + ", step " + std::to_string(++n);
            MapKeyDown(game, step.key);
            HeroStep(game);
            EXPECT_EQ(game.s.MapX, step.mapX) << where;
            EXPECT_EQ(game.s.MapY, step.mapY) << where;
            EXPECT_EQ(game.s.HeroPixelX, step.pixelX) << where;
            EXPECT_EQ(game.s.HeroPixelY, step.pixelY) << where;
            ExpectPixelsFollowTheHero(game, where);
        }
    }
}

TEST(HeroStep, StepOffAMapWithoutAnOuterRingIsRefusedWithoutReadingOutside) {
    struct Case {
        const char* name;
        std::int32_t heroX, heroY;
        int key;
        std::int32_t dir;
    } cases[] = {
        {"left edge", 0, 5, kKeyLeft, kDirLeft},
        {"right edge", 16, 5, kKeyRight, kDirRight},
        {"top edge", 5, 0, kKeyUp, kDirUp},
        {"bottom edge", 5, 13, kKeyDown, kDirDown},
    };
    for (const Case& c : cases) {
        // The false argument builds the map without its outer ring, so the hero can stand on the
        // edge cells 0 and 16 across or 0 and 13 down, where the outward step has no cell to read.
        Game game = LoadedGame(PlayMap(16, 13, {}, false));
        PlaceHero(game, 0, 0, c.heroX, c.heroY);
        // Marking the cell codes shows whether any cell was read for the refused step.
        game.s.CellObject = game.s.CellType = game.s.CellSubject = "earlier";
        MapKeyDown(game, c.key);
        ASSERT_NO_THROW(HeroStep(game)) << c.name;
        EXPECT_EQ(game.s.HeroX, c.heroX) << c.name;
        EXPECT_EQ(game.s.HeroY, c.heroY) << c.name;
        EXPECT_EQ(game.s.TargetX, c.heroX) << c.name;
        EXPECT_EQ(game.s.TargetY, c.heroY) << c.name;
        EXPECT_EQ(game.s.BlockedDir, c.dir) << c.name;
        EXPECT_EQ(game.s.HeroDir, c.dir) << c.name;
        EXPECT_EQ(game.s.CellObject, "earlier") << c.name << ": no cell outside the map is worked";
        EXPECT_EQ(game.s.CellType, "earlier") << c.name;
        ExpectPixelsFollowTheHero(game, c.name);
    }
}

TEST(HeroStep, WalkTowardAFarTargetOnARinglessMapStopsAtTheEdge) {
    Game game = LoadedGame(PlayMap(16, 13, {}, false));
    // From (2, 11), the target (−1000, 1000) lies far beyond the bottom-left corner (0, 13).
    PlaceHero(game, 0, 0, 2, 11);
    game.s.TargetX = -1000;
    game.s.TargetY = 1000;
    // Two ticks reach the corner on both axes. The later ticks are refusals, which pull the target
    // back to the hero, and the pauses that follow them.
    for (int tick = 0; tick < 8; ++tick) {
        HeroStep(game);
        ExpectPixelsFollowTheHero(game, "tick " + std::to_string(tick));
    }
    EXPECT_EQ(game.s.HeroX, 0);
    EXPECT_EQ(game.s.HeroY, 13);
    EXPECT_EQ(game.s.TargetX, 0);
    EXPECT_EQ(game.s.TargetY, 13);
    EXPECT_EQ(game.s.CellObject, "     ") << "the last cell worked is the corner inside the map";
}

}  // namespace
}  // namespace poekhali
