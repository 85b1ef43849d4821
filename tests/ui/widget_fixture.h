#pragma once
// A game window loaded from a small ring map, its controls found by name.
#include <gtest/gtest.h>

#include <QTest>

#include "support/map_fixture.h"
#include "ui/game_window.h"
#include "ui_fixture.h"

namespace poekhali::test {

class GameWindowTest : public ::testing::Test {
protected:
    template <class T = QWidget>
    T* Find(const char* name) {
        T* widget = window_.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void ShowWindow() {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }
    Controls& Ui() { return window_.State().ui; }
    // What the widget shows of the model after a rule changed it.
    void Sync() { window_.SyncControls(); }

    MapFile file_{RingMap(16, 13)};
    GameWindow window_{file_.Path()};
};

}  // namespace poekhali::test
