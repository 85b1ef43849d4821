// Objects larger than a cell, drawn from their anchor cell over the cells to
// the right and below, cut off where the view ends, and left out once their
// anchor has scrolled out of the view; judged against the screen model.
#include "e2e/e2e_fixture.h"

namespace poekhali::e2e {
namespace {

class LargeObjects : public GameTest {};

TEST_F(LargeObjects, PicturesReachIntoNeighbourCellsAndAreCutAtTheViewsEdges) {
    FixtureMap map = PatternMap(39, 29);
    map.Set(Layer::Object, 15, 2, "00056");  // 4 × 4 cells: past the right edge
    map.Set(Layer::Object, 3, 12, "00058");  // 1 × 4 cells: past the bottom edge
    map.Set(Layer::Object, 14, 11, "00066"); // 3 × 4 cells: past both edges
    map.Set(Layer::Object, 1, 13, "00057");  // 4 × 2 cells on the last row; its anchor scrolls out
    map.Set(Layer::Object, 9, 1, "00055");   // 3 × 3 cells wholly inside
    ASSERT_NO_FATAL_FAILURE(Start(map));
    ASSERT_TRUE(ClickCell(7, 6));
    ASSERT_TRUE(SeeView("focus", {0, 0, 7, 6, 0}));
    // Three steps right: the view scrolls by three columns, the object at
    // column 1 loses its anchor from the view and is drawn no more, and the
    // one at column 15 shows more of itself.
    ASSERT_TRUE(game_->Keys({"Right", "Right", "Right"}));
    ASSERT_TRUE(SeeView("scrolled", {3, 0, 10, 6, 2}));
    QuitWithEscape();
}

}  // namespace
}  // namespace poekhali::e2e
