#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "support/map_fixture.h"
#include "ui/error_exit.h"
#include "ui/start_window.h"
#include "ui/game_window.h"
#include "ui_fixture.h"

namespace poekhali {
namespace {

TEST(StartWindow, LayoutOfTheOneButton) {
    StartWindow start;
    EXPECT_EQ(start.windowTitle(), "Form1");
    EXPECT_EQ(start.size(), QSize(426, 270));
    EXPECT_EQ(start.Command1()->text(), QString::fromUtf8("Поехали!"));
    EXPECT_EQ(start.Command1()->geometry(), QRect(144, 96, 121, 33));
}

// In the middle of the screen's free area, but on a screen smaller than the
// window (640 × 480 at twice the size is 320 × 240) at its corner: a corner
// above the screen would put the title bar out of reach.
TEST(StartWindow, OpensInTheMiddleButNeverAboveTheScreen) {
    const struct {
        QRect area;
        QPoint at;
    } cases[] = {
        {QRect(0, 0, 1024, 768), QPoint(298, 248)},
        {QRect(0, 32, 1024, 736), QPoint(298, 264)},  // a panel along the top
        {QRect(0, 0, 426, 270), QPoint(0, 0)},
        {QRect(0, 0, 320, 240), QPoint(0, 0)},
        {QRect(100, 50, 320, 240), QPoint(100, 50)},
        {QRect(0, 0, 1024, 240), QPoint(298, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartWindow::Placement(c.area, QSize(426, 270)), c.at) << c.area.width() << "x" << c.area.height();
}

TEST(StartWindow, ButtonOpensTheGameWindowAndClosesItself) {
    // The executable's folder holds the shipped world in the build tree.
    StartWindow start;
    start.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&start));
    QTest::mouseClick(start.Command1(), Qt::LeftButton);
    ASSERT_NE(start.Game(), nullptr);
    EXPECT_TRUE(start.Game()->isVisible());
    EXPECT_FALSE(start.isVisible());
    EXPECT_EQ(start.Game()->windowTitle(), "Form1");
    EXPECT_EQ(start.Game()->size(), QSize(800, 600));
    EXPECT_EQ(start.Game()->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(start.Game()->Timer1().isActive());
    EXPECT_TRUE(start.Game()->Timer2().isActive());
    EXPECT_FALSE(start.Game()->Timer3().isActive());
    start.Game()->close();
}

TEST(GameWindow, MissingMapIsTheGamesErrorBeforeAnyWindow) {
    EXPECT_THROW(GameWindow("/nonexistent/test2.txt"), GameError);
}

// Escape, typed anywhere in the game window, ends the program at once.
TEST(GameWindow, EscapeEndsTheProgramFromAnywhere) {
    test::MapFile file(test::RingMap(16, 13));
    for (const char* where : {"window", "map view", "status panel"}) {
        GameWindow window(file.Path());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QWidget* target = &window;
        if (std::string(where) == "map view") target = reinterpret_cast<QWidget*>(window.Map());
        if (std::string(where) == "status panel") target = window.Panel(1);
        int exitCode = -1;
        QTimer::singleShot(0, [&] { QTest::keyClick(target, Qt::Key_Escape); });
        QTimer::singleShot(2000, [] { QCoreApplication::exit(99); });
        exitCode = QCoreApplication::exec();
        EXPECT_EQ(exitCode, 0) << where;
        EXPECT_FALSE(window.Timer1().isActive()) << where;
    }
}

}  // namespace
}  // namespace poekhali
