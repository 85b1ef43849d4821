// Keys and the pointer on the map view reach the walking and console rules.
#include "widget_fixture.h"

namespace poekhali {
namespace {

using test::GameWindowTest;

TEST_F(GameWindowTest, PointerClickAndArrowsSetTheTarget) {
    ShowWindow();
    Ui().timer2Enabled = false;  // the hero stands still while we look
    Sync();
    MapView* map = window_.Map();
    QTest::mouseMove(map, QPoint(105, 37));
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(105, 37));
    const GameState& s = window_.State().s;
    EXPECT_EQ(s.MouseX, 105);
    EXPECT_EQ(s.MouseY, 37);
    EXPECT_EQ(s.ClickX, 2);
    EXPECT_EQ(s.ClickY, 1);
    EXPECT_EQ(s.TargetX, 2);
    EXPECT_EQ(s.TargetY, 1);

    QTest::keyClick(map, Qt::Key_Right);
    QTest::keyClick(map, Qt::Key_Down);
    EXPECT_EQ(s.TargetX, 3);
    EXPECT_EQ(s.TargetY, 2);
}

TEST_F(GameWindowTest, TypedConsoleCommandSwitchesTheFrameRateTimer) {
    ShowWindow();
    MapView* map = window_.Map();
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::keyClick(map, Qt::Key_Return);
    QTest::keyClicks(map, "gm on");
    QTest::keyClick(map, Qt::Key_Return);
    EXPECT_TRUE(window_.Timer3().isActive());

    QTest::keyClick(map, Qt::Key_Return);
    QTest::keyClicks(map, "gm off");
    QTest::keyClick(map, Qt::Key_Return);
    EXPECT_FALSE(window_.Timer3().isActive());
}

// The console line is printed onto the map view's own surface.
TEST_F(GameWindowTest, ConsoleLineIsPrintedOnTheMapView) {
    ShowWindow();
    MapView* map = window_.Map();
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(300, 300));
    window_.Timer1Tick();
    const std::vector<std::uint32_t> closed = window_.Canvas().picMap.pixels;
    QTest::keyClick(map, Qt::Key_Return);
    QTest::keyClicks(map, "gm");
    window_.Timer1Tick();
    EXPECT_NE(window_.Canvas().picMap.pixels, closed);
}

}  // namespace
}  // namespace poekhali
