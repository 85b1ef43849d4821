// A fault met while the game runs stops it before its message is shown: the
// timers are off and no handler changes the game while the message waits.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "ui/error_exit.h"
#include "support/map_fixture.h"
#include "ui/game_window.h"
#include "ui_fixture.h"

namespace poekhali {
namespace {

// Runs in the death test's own process: a step tick overflows HeroX − MapX
// (an i32 overflow) on a path of drains; the failure handler, which stands in
// for the box, then looks at the game while events go on for eight step
// intervals, and says what it saw before the program ends.
void StepTickOverflow() {
    test::MapBuilder builder(16, 13);
    builder.Ring();
    for (int column = 8; column <= 14; ++column) builder.Set(Layer::Type, 6, column, "kill1");
    test::MapFile file(builder.Text());
    GameWindow window(file.Path());
    window.show();
    Game& game = window.State();
    // No frames: the overflow must come from the step tick alone.
    game.ui.timer1Enabled = false;
    window.SyncControls();
    game.s.MapX = INT_MIN;
    game.s.TargetX = 14;

    static int calls = 0;
    SetFailureHandler([&](const std::string& message) {
        if (++calls > 1) {
            std::fprintf(stderr, "a second fault reached the handler: %s\n", message.c_str());
            std::fflush(stderr);
            std::_Exit(3);
        }
        const bool stopped = !window.Timer1().isActive() && !window.Timer2().isActive() && !window.Timer3().isActive();
        const GameState before = game.s;
        QTest::qWait(400);  // eight step intervals of 50 ms
        const bool still = game.s.HeroX == before.HeroX && game.s.Health == before.Health &&
                           game.s.TargetX == before.TargetX && game.s.BlockedDir == before.BlockedDir;
        std::fprintf(stderr, "fault: %s | timers %s | game %s | hero column %d, health %.0f\n", message.c_str(),
                     stopped ? "stopped" : "running", still ? "still" : "changed", game.s.HeroX, game.s.Health);
        std::fflush(stderr);
    });
    QTest::qWait(60000);  // the step tick's fault ends the process long before
}

TEST(GameWindowFault, AStepTickFaultStopsTheGameBeforeTheMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StepTickOverflow(), ::testing::ExitedWithCode(kErrorExitStatus),
                "HeroX − MapX.*timers stopped \\| game still \\| hero column 8, health 48");
}

// Runs in the death test's own process: frames are drawn and shown, then a
// bad object code comes into the view and the next frame fails after
// clearing picMap. The failure handler has the map view painted again and
// says whether the map view on screen is still the last frame shown.
void FrameFault() {
    test::MapBuilder builder(16, 13);
    builder.Ring();
    test::MapFile file(builder.Text());
    GameWindow window(file.Path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::_Exit(4);
    QTest::qWait(200);
    const auto mapOnScreen = [&] {
        const QRect area(window.Map()->mapTo(&window, QPoint(0, 0)), window.Map()->size());
        return window.screen()->grabWindow(window.winId()).toImage().copy(area);
    };
    const QImage before = mapOnScreen();
    static int calls = 0;
    SetFailureHandler([&](const std::string& message) {
        if (++calls > 1) std::_Exit(3);
        // As a paint still due, or the box uncovering the view, would ask.
        window.Map()->update();
        QTest::qWait(100);
        const QImage after = mapOnScreen();
        const bool kept = !before.isNull() && after == before && before.pixel(100, 100) != QColor(0, 128, 128).rgb();
        std::fprintf(stderr, "fault: %s | map on screen %s\n", message.c_str(), kept ? "kept" : "changed");
        std::fflush(stderr);
    });
    window.State().map = builder.Set(Layer::Object, 3, 3, "Close").Build();
    QTest::qWait(60000);  // the next frame's fault ends the process long before
}

TEST(GameWindowFault, AFrameFaultLeavesTheLastFrameOnScreen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FrameFault(), ::testing::ExitedWithCode(kErrorExitStatus), "Close.*map on screen kept");
}

}  // namespace
}  // namespace poekhali
