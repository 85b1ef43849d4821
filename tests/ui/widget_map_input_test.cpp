// Keys and the pointer on the map view reach the walking and console rules.
#include <QKeyEvent>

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

// Characters reach the console as the keyboard types them; keys that type
// nothing (Delete, whatever text the windowing system gives it) add nothing.
TEST_F(GameWindowTest, ConsoleTakesTypedCharactersOnly) {
    ShowWindow();
    MapView* map = window_.Map();
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(300, 300));
    auto press = [map](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(map, &event);
    };
    const std::string& line = window_.State().s.ConsoleText;
    press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(window_.State().s.ConsoleOn, kTrue);
    press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    press(Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    press(Qt::Key_F1, Qt::NoModifier, QString());
    press(Qt::Key_Right, Qt::NoModifier, QString());
    EXPECT_EQ(line, "a");
    press(static_cast<Qt::Key>(0x416), Qt::NoModifier, QString(QChar(0x436)));  // ж
    EXPECT_EQ(line, "a\u0436");
    press(Qt::Key_H, Qt::ControlModifier, QString(QChar(8)));  // Ctrl+H acts as Backspace
    EXPECT_EQ(line, "a");
}

// The console line is printed onto the map view's own surface.
TEST_F(GameWindowTest, ConsoleLineIsPrintedOnTheMapView) {
    ShowWindow();
    MapView* map = window_.Map();
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(300, 300));
    window_.Timer1Tick();
    const PixelVector closed = window_.Canvas().picMap.pixels;
    QTest::keyClick(map, Qt::Key_Return);
    QTest::keyClicks(map, "gm");
    window_.Timer1Tick();
    EXPECT_NE(window_.Canvas().picMap.pixels, closed);
}

}  // namespace
}  // namespace poekhali
