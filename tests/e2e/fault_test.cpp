// A fault met during play: the game stands still behind a readable message,
// and answering the message ends the game with the error status.
#include <algorithm>

#include "e2e/e2e_fixture.h"

namespace poekhali::e2e {
namespace {

// The message box: a window of the game that is not the game window.
unsigned long FindBox(GameSession& game) {
    for (const auto w : Server().AllWindows(game.Pid())) {
        int width = 0, height = 0;
        if (Server().Size(w, width, height) && !(width == 800 && height == 600)) return w;
    }
    return 0;
}

class Fault : public GameTest {};

TEST_F(Fault, ABadCodeMetInViewStopsTheGameBehindAReadableMessage) {
    // 40 × 14 cells; column 30 of row 3 carries an Earth code that is no
    // number, and every cell of row 6 from column 16 on drains health, so a
    // game that kept stepping behind the box would show it on its status.
    FixtureMap map = PatternMap(39, 13);
    map.Set(Layer::Earth, 30, 3, "   xx");
    for (int column = 16; column <= 30; ++column) map.Set(Layer::Type, column, 6, "kill1");
    ASSERT_NO_FATAL_FAILURE(Start(map));
    // Two clicks far right: the second one's target (column 23) lies beyond
    // the cell where the bad code comes into view (hero at 21, view at 14).
    ASSERT_TRUE(ClickCell(15, 6));
    ASSERT_TRUE(SeeView("walk", {8, 0, 15, 6, 2}));
    ASSERT_TRUE(ClickCell(15, 6));

    unsigned long box = 0;
    const bool up = game_->WaitUntil(TestName() + ".box", [&](const Image&) { return (box = FindBox(*game_)) != 0; }, 60);
    ASSERT_TRUE(up) << Ended();
    Image boxShot;
    const bool readable = WaitForBoxText(box, boxShot);
    if (!readable) boxShot.Save(ShotPath(TestName() + ".box-shot"));
    EXPECT_TRUE(readable) << "the message box never showed its text; " << Ended();

    // The game window behind the box: its status panel and map view stay as
    // they were, over forty step intervals.
    const Image first = game_->Shot();
    const Image firstStatus = first.Crop(kStatusX, kStatusY, 170, 560), firstView = MapView(first);
    for (int i = 0; i < 20; ++i) {
        SleepMs(100);
        const Image now = game_->Shot();
        ASSERT_EQ(CountDifferent(now.Crop(kStatusX, kStatusY, 170, 560), firstStatus), 0) << "the status changed";
        ASSERT_EQ(CountDifferent(MapView(now), firstView), 0) << "the map view changed";
    }

    Xdo({"key", "--window", std::to_string(box), "Return"});
    EXPECT_EQ(game_->WaitForExit(60), 1) << Ended();
    EXPECT_NE(game_->Output().find("   xx"), std::string::npos) << game_->Output();
}

}  // namespace
}  // namespace poekhali::e2e
