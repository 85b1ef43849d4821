// Which control has the keyboard: the focus order, Tab, and the map view
// that takes the keyboard only once clicked.
#include <QSignalSpy>

#include "widget_fixture.h"

namespace poekhali {
namespace {

using test::GameWindowTest;

// The names of the controls that Tab visits from the one with the focus,
// until it comes back round.
QStringList TabRound(QWidget* window) {
    QStringList visited;
    QWidget* start = QApplication::focusWidget();
    if (!start) return visited;
    visited << start->objectName();
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == start || now->window() != window) break;
        visited << now->objectName();
    }
    return visited;
}

TEST_F(GameWindowTest, TheMapFrameHasTheKeyboardWhenTheWindowOpens) {
    ShowWindow();
    EXPECT_EQ(QApplication::focusWidget(), Find("picFrame0"));
}

TEST_F(GameWindowTest, TabVisitsTheShownControlsInOrder) {
    ShowWindow();
    // At start only the map and status panels are shown.
    EXPECT_EQ(TabRound(&window_), QStringList({"picFrame0", "picMap", "picFrame1", "picStatus"}));

    // With every panel open, the disabled button is passed over.
    Ui().panelVisible = {true, true, true, true};
    Sync();
    Find("picFrame0")->setFocus();
    EXPECT_EQ(TabRound(&window_),
              QStringList({"picFrame0", "picMap", "picFrame1", "picStatus", "picFrame2", "picPackShow", "cmdPackShow2",
                           "cmdPackShow1", "cmdPackShow0", "picFrame3", "cmdOk1", "cmdOk0"}));
}

TEST_F(GameWindowTest, MapViewGetsTheKeysOnlyAfterAClickAndLosesThemToTab) {
    ShowWindow();
    MapView* map = window_.Map();
    QSignalSpy keys(map, &MapView::keyDown);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(keys.count(), 0);

    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(QApplication::focusWidget(), map);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(keys.count(), 1);

    QTest::keyClick(map, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), map);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(keys.count(), 1);
}

TEST_F(GameWindowTest, TabFromTheMapFrameGivesTheMapViewTheKeys) {
    ShowWindow();
    MapView* map = window_.Map();
    QSignalSpy keys(map, &MapView::keyDown);
    ASSERT_EQ(QApplication::focusWidget(), Find("picFrame0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), map);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(keys.count(), 1);
}

}  // namespace
}  // namespace poekhali
