/*
 * Tests the map panel's input handlers, which set the hero's target and the pointer state but
 * never move the hero. MapKeyDown steps the target or turns overlay pages. MapMouseMove keeps a
 * whole-pixel pointer, which MapMouseDown turns into a map cell offset by the view. MapClick only
 * reorders panels. A left click clears a pending pause in BlockedDir, and arrow keys leave it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "play/input.h"
#include "play_fixture.h"

namespace poekhali {
namespace {

using test::LoadedGame;
using test::PlayMap;

// Targets are 32-bit, so held keys are checked at these limits.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(MapKeyDown, ArrowsMoveTheTargetFromWhereItIs) {
    Game game = LoadedGame(PlayMap(20, 16));
    game.s.TargetX = 12;  // already ahead of the hero at (7, 6)
    game.s.TargetY = 3;
    struct Case {
        int key;
        std::int32_t targetX, targetY;
    } cases[] = {
        {kKeyRight, 13, 3}, {kKeyRight, 14, 3}, {kKeyDown, 14, 4}, {kKeyLeft, 13, 4},
        {kKeyUp, 13, 3},    {kKeyUp, 13, 2},    {65, 13, 2},       {kKeySpace, 13, 2},
    };
    // One game runs every case, so each expected target builds on the one before. Arrows add or
    // subtract one from the current target, while key 65, and space with the overlay off, leave it
    // alone.
    for (const Case& c : cases) {
        MapKeyDown(game, c.key);
        EXPECT_EQ(game.s.TargetX, c.targetX) << "key " << c.key;
        EXPECT_EQ(game.s.TargetY, c.targetY) << "key " << c.key;
    }
    EXPECT_EQ(game.s.HeroX, 7) << "keys move only the target";
    EXPECT_EQ(game.s.BlockedDir, -1);
}

TEST(MapKeyDown, ArrowKeyLeavesAPendingPause) {
    Game game = LoadedGame(PlayMap(20, 16));
    game.s.BlockedDir = kDirRight;
    MapKeyDown(game, kKeyDown);
    EXPECT_EQ(game.s.BlockedDir, kDirRight);
}

TEST(MapKeyDown, HeldKeysStopTheTargetAtTheI32Limits) {
    Game game = LoadedGame(PlayMap(20, 16));
    struct Case {
        int key;
        std::int32_t startX, startY, targetX, targetY;
    } cases[] = {
        {kKeyRight, kMax, 0, kMax, 0},
        {kKeyLeft, kMin, 0, kMin, 0},
        {kKeyDown, 0, kMax, 0, kMax},
        {kKeyUp, 0, kMin, 0, kMin},
        {kKeyRight, kMax - 1, 0, kMax, 0},
        {kKeyUp, 0, kMin + 1, 0, kMin},
    };
    // Each case starts at a limit or one short of it, and the step saturates instead of wrapping
    // or throwing: right from kMax − 1 gives kMax, and another press stays there.
    for (const Case& c : cases) {
        game.s.TargetX = c.startX;
        game.s.TargetY = c.startY;
        EXPECT_NO_THROW(MapKeyDown(game, c.key));
        EXPECT_EQ(game.s.TargetX, c.targetX) << "key " << c.key << " from " << c.startX;
        EXPECT_EQ(game.s.TargetY, c.targetY) << "key " << c.key << " from " << c.startY;
    }
}

TEST(MapKeyDown, SpaceTurnsOverlayPagesOnlyWhileTheOverlayIsOn) {
    Game game = LoadedGame(PlayMap(20, 16));
    game.s.OverlayPage = 2;
    MapKeyDown(game, kKeySpace);
    EXPECT_EQ(game.s.OverlayPage, 2) << "overlay off";
    game.s.OverlayOn = 1;  // true is -1; any other value is not true
    MapKeyDown(game, kKeySpace);
    EXPECT_EQ(game.s.OverlayPage, 2) << "only -1 counts as on";

    game.s.OverlayOn = kTrue;
    game.s.OverlayPage = 0;
    // From page 0, each press gives 1, 2, 3 and then wraps back to 1.
    for (std::int32_t expected : {1, 2, 3, 1, 2}) {
        MapKeyDown(game, kKeySpace);
        EXPECT_EQ(game.s.OverlayPage, expected);
    }
    // With the overlay on, space turns pages only, and the target stays at the load position.
    EXPECT_EQ(game.s.TargetX, 7);
    EXPECT_EQ(game.s.TargetY, 6);
}

TEST(MapMouseMove, KeepsTheNearestWholePixelNeverBelowOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x, y;
        std::int32_t mouseX, mouseY;
    } cases[] = {
        {105, 37, 105, 37},   {10.5, 11.5, 10, 12}, {2.5, 3.5, 2, 4},     {10.49, 10.51, 10, 11},
        {1, 1, 1, 1},         {0.5, 0.4, 1, 1},     {1.5, 0, 2, 1},       {-40, -0.5, 1, 1},
        {559.9, 503.2, 560, 503}, {1e12, -1e12, kMax, 1}, {nan, 7, 1, 7},
    };
    Game game = LoadedGame(PlayMap(20, 16));
    for (const Case& c : cases) {
        MapMouseMove(game, c.x, c.y);
        EXPECT_EQ(game.s.MouseX, c.mouseX) << "x " << c.x;
        EXPECT_EQ(game.s.MouseY, c.mouseY) << "y " << c.y;
    }
}

TEST(MapMouseDown, LeftClickTargetsTheCellUnderTheStoredPointer) {
    struct Case {
        std::int32_t mouseX, mouseY, mapX, mapY;
        // The target is MapX plus mouseX / 35 − 0.5, rounded with ties to even, and MapY plus
        // mouseY / 36 − 0.5 rounded the same way. For example, (594, 504) with the view at (4, 1)
        // gives 16.47, so 16 and x 20, and 13.5, so 14 and y 15.
        std::int32_t targetX, targetY;
    } cases[] = {
        {105, 37, 10, 4, 12, 5},  // exactly on a line: view column 2 (odd index 3 falls back), row 1
        {70, 72, 0, 0, 2, 2},     // on the line of an even view cell: that cell
        {35, 36, 0, 0, 0, 0},     // on the line of view cell 1: the cell before it
        {0, 0, 3, 2, 3, 2},       // before any pointer movement: the view's top-left cell
        {1, 1, 0, 0, 0, 0},
        {34, 35, 5, 5, 5, 5},
        {36, 37, 5, 5, 6, 6},
        {559, 503, 0, 0, 15, 13},
        {594, 504, 4, 1, 20, 15},  // 504 / 36 − 0.5 = 13.5: a tie, to the even 14
    };
    for (const Case& c : cases) {
        Game game = LoadedGame(PlayMap(40, 30));
        game.s.MouseX = c.mouseX;
        game.s.MouseY = c.mouseY;
        game.s.MapX = c.mapX;
        game.s.MapY = c.mapY;
        // BlockedDir is set beforehand so that each case shows the click clearing the pause.
        game.s.BlockedDir = kDirLeft;
        MapMouseDown(game, kLeftButton);
        EXPECT_EQ(game.s.TargetX, c.targetX) << c.mouseX << "," << c.mouseY;
        EXPECT_EQ(game.s.TargetY, c.targetY) << c.mouseX << "," << c.mouseY;
        EXPECT_EQ(game.s.ClickX, c.targetX);
        EXPECT_EQ(game.s.ClickY, c.targetY);
        EXPECT_EQ(game.s.BlockedDir, -1) << "a click cancels the pause";
    }
}

TEST(MapMouseDown, UsesThePointerAsMovedAndOnlyTheLeftButton) {
    Game game = LoadedGame(PlayMap(40, 30));
    game.s.MapX = 10;
    game.s.MapY = 4;
    // The move rounds to (105, 37), so the click lands on the same cell as the first case of the
    // test above: (12, 5).
    MapMouseMove(game, 104.6, 36.7);
    MapMouseDown(game, kLeftButton);
    EXPECT_EQ(game.s.TargetX, 12);
    EXPECT_EQ(game.s.TargetY, 5);

    MapMouseMove(game, 400, 400);
    game.s.BlockedDir = kDirUp;
    // Buttons other than the left one change nothing, even though the pointer has moved to a
    // different cell.
    for (int button : {2, 4, 0}) {
        MapMouseDown(game, button);
        EXPECT_EQ(game.s.TargetX, 12) << "button " << button;
        EXPECT_EQ(game.s.ClickX, 12) << "button " << button;
        EXPECT_EQ(game.s.BlockedDir, kDirUp) << "button " << button;
    }
}

TEST(MapClick, BringsTheMapPanelToTheFront) {
    Game game = LoadedGame(PlayMap(20, 16));
    game.ui.BringToFront(kPanelPack);
    game.ui.BringToFront(kPanelOffer);
    ASSERT_NE(game.ui.FrontPanel(), kPanelMap);
    // MapClick only brings the map panel forward; targets come from MapMouseDown.
    MapClick(game);
    EXPECT_EQ(game.ui.FrontPanel(), kPanelMap);
    EXPECT_EQ(game.ui.panelOrder[2], kPanelOffer) << "the others keep their order";
    EXPECT_EQ(game.s.TargetX, 7) << "the click itself sets no target";
}

}  // namespace
}  // namespace poekhali
