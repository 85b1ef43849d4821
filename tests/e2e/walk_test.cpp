// Walking the hero with the arrow keys and by clicks: the hero's sprite at
// its cell, facing its last step, and the view scrolling under it until the
// map's edges.
#include "e2e/e2e_fixture.h"

namespace poekhali::e2e {
namespace {

class Walk : public GameTest {};

struct KeyStep {
    const char* name;
    std::vector<std::string> keys;
    ViewState expected;
};

TEST_F(Walk, ArrowKeysStepTheHeroAndScrollTheViewAroundTheHomeCell) {
    ASSERT_NO_FATAL_FAILURE(Start(PatternMap(39, 29)));
    // A click on the hero's own cell gives the map view the keyboard and
    // moves nothing.
    ASSERT_TRUE(ClickCell(7, 6));
    ASSERT_TRUE(SeeView("focus", {0, 0, 7, 6, 0}));
    const KeyStep steps[] = {
        // Right of the home cell the view scrolls, the hero keeps view column 7.
        {"right3", {"Right", "Right", "Right"}, {3, 0, 10, 6, 2}},
        // Below row 6 the view scrolls down.
        {"down2", {"Down", "Down"}, {3, 2, 10, 8, 0}},
        {"left", {"Left"}, {2, 2, 9, 8, 3}},
        {"up", {"Up"}, {2, 1, 9, 7, 1}},
        // At the left edge the view stops and the hero leaves the home cell.
        {"left3", {"Left", "Left", "Left"}, {0, 1, 6, 7, 3}},
        {"up2", {"Up", "Up"}, {0, 0, 6, 5, 1}},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(game_->Keys(step.keys));
        ASSERT_TRUE(SeeView(step.name, step.expected));
    }
    QuitWithEscape();
}

TEST_F(Walk, ClicksWalkDiagonallyToTheEdgesWhereTheViewStops) {
    FixtureMap map = PatternMap(39, 29);
    map.Set(Layer::Object, 38, 27, "00000");  // a tree above the far corner cell
    ASSERT_NO_FATAL_FAILURE(Start(map));
    struct ClickStep {
        const char* name;
        int column, row;
        ViewState expected;
    };
    const ClickStep clicks[] = {
        // Eight columns right, six rows down: diagonal while both axes step,
        // then straight on to the right, so the hero ends facing right.
        {"click1", 15, 12, {8, 6, 15, 12, 2}},
        {"click2", 15, 12, {16, 12, 23, 18, 2}},
        // The view stops at MapMaxX − 16 and MapMaxY − 13; the hero walks on.
        {"click3", 15, 12, {23, 16, 31, 24, 2}},
        {"click4", 15, 12, {23, 16, 38, 28, 2}},
    };
    for (const auto& step : clicks) {
        ASSERT_TRUE(ClickCell(step.column, step.row)) << game_->WaitForExit(0) << game_->Output();
        ASSERT_TRUE(SeeView(step.name, step.expected));
    }
    // Bumps: into the closed outer ring below, then into the tree above. The
    // hero stays and faces each blocked cell.
    ASSERT_TRUE(game_->Keys({"Down"}));
    ASSERT_TRUE(SeeView("bump-ring", {23, 16, 38, 28, 0}));
    ASSERT_TRUE(game_->Keys({"Up"}));
    ASSERT_TRUE(SeeView("bump-tree", {23, 16, 38, 28, 1}));
    // Walking back left, the hero returns to view column 7 before the view
    // scrolls again.
    ASSERT_TRUE(game_->Keys(std::vector<std::string>(9, "Left")));
    ASSERT_TRUE(SeeView("back-left", {22, 16, 29, 28, 3}));
    QuitWithEscape();
}

}  // namespace
}  // namespace poekhali::e2e
