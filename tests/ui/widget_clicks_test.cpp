// Clicks on the game window's controls reach their rules, and a press on a
// panel's border drags the panel.
#include "items/catalogue.h"
#include "items/offer.h"
#include "widget_fixture.h"

namespace poekhali {
namespace {

using test::GameWindowTest;

// Presses and releases the left button with no modifiers. The default (5, 5) lies just inside the
// widget's top-left corner; on a panel that point is its border, as the drag tests below show.
void Click(QWidget* widget, QPoint at = QPoint(5, 5)) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

TEST_F(GameWindowTest, PackIconOpensThePackAndOkClosesIt) {
    ShowWindow();
    Click(Find("imgPak"));
    EXPECT_TRUE(Find("picFrame2")->isVisible());
    EXPECT_EQ(Ui().FrontPanel(), kPanelPack);
    // Buttons 0, 1 and 3 of the pack must leave the pack open. Only button 2 hides picFrame2.
    for (const char* idle : {"cmdPackShow0", "cmdPackShow1", "cmdPackShow3"}) Click(Find(idle));
    EXPECT_TRUE(Find("picFrame2")->isVisible());
    Click(Find("cmdPackShow2"));
    EXPECT_FALSE(Find("picFrame2")->isVisible());
}

TEST_F(GameWindowTest, PackSlotClickMovesTheSelectionAndNamesTheItem) {
    ShowWindow();
    // Item 3 is put into slot 10 before the pack is opened, so the slot click has an item to name.
    window_.State().s.Pack[10] = 3;
    Click(Find("imgPak"));
    Click(Find("imgPredmet10"));
    EXPECT_EQ(window_.State().s.SelectedSlot, 10);
    // The selection frame is moved onto the clicked slot, so both widgets share one position.
    EXPECT_EQ(Find("shpCur")->pos(), Find("imgPredmet10")->pos());
    EXPECT_EQ(Find<QLabel>("lblInfo16")->text(), QStringLiteral("Кирка"));
}

// The same equipment slot is clicked twice. The first click, with the pack closed, only opens the
// pack. The second click exchanges pack slot 0 with equipment slot 1, and both slot pictures are
// redrawn from the result.
TEST_F(GameWindowTest, EquipmentSlotClickOpensThePackThenExchanges) {
    ShowWindow();
    GameState& s = window_.State().s;
    s.Pack[0] = 3;
    Click(Find("imgDospehi1"));  // pack closed: it only opens
    EXPECT_TRUE(Find("picFrame2")->isVisible());
    EXPECT_EQ(s.Equipment[1], NoItem);

    Click(Find("imgDospehi1"));
    EXPECT_EQ(s.Equipment[1], 3);
    EXPECT_EQ(s.Pack[0], NoItem);
    EXPECT_EQ(Find<SlotImage>("imgDospehi1")->Picture(), 77);  // the pick's picture
    EXPECT_EQ(Find<SlotImage>("imgPredmet0")->Picture(), kNoPicture);
}

TEST_F(GameWindowTest, OfferButtonsAnswerAndCloseTheDialog) {
    ShowWindow();
    struct Case {
        const char* button;
        std::int32_t inPack;
    };
    // Declining comes first, so pack slot 0 is still empty when the accepting case runs. Only
    // cmdOk0 then puts item 47 there.
    for (const Case c : {Case{"cmdOk1", NoItem}, Case{"cmdOk0", 47}}) {
        // The offer is raised through the window's Handle, so the offer panel picFrame3 must be
        // showing before the button is clicked.
        window_.Handle([this] { OfferItem(window_.State(), 47, kOfferAsk); });
        EXPECT_TRUE(Find("picFrame3")->isVisible()) << c.button;
        Click(Find(c.button));
        EXPECT_FALSE(Find("picFrame3")->isVisible()) << c.button;
        EXPECT_EQ(window_.State().s.Pack[0], c.inPack) << c.button;
    }
    // This is checked after the loop, once only the accepted offer has filled slot 0.
    EXPECT_EQ(Find<SlotImage>("imgPredmet0")->Picture(), 20);  // item 47's picture
}

TEST_F(GameWindowTest, PanelSurfacesRaiseTheirPanelsButNotThroughTheirControls) {
    ShowWindow();
    Click(Find("imgPak"));
    // The map frame is put in front in the model, and Sync copies that onto the widgets. Each
    // click below therefore starts from a known front panel.
    Ui().BringToFront(kPanelMap);
    Sync();

    Click(Find("lblInfo3"));  // a label on the status panel
    EXPECT_EQ(Ui().FrontPanel(), kPanelMap);
    // The point lies on the status panel's own surface, away from its controls. Only a click there
    // raises the panel.
    Click(Find("picStatus"), QPoint(120, 480));
    EXPECT_EQ(Ui().FrontPanel(), kPanelStatus);
    // With the status panel already in front, a click on one of its labels must leave it there.
    Click(Find("lblInfo16"));
    EXPECT_EQ(Ui().FrontPanel(), kPanelStatus);
    Click(Find("picPackShow"), QPoint(200, 10));
    EXPECT_EQ(Ui().FrontPanel(), kPanelPack);
}

TEST_F(GameWindowTest, AClickOnTheMapHidesTheOpenPackBehindTheMapFrame) {
    ShowWindow();
    Click(Find("imgPak"));
    // This window point lies inside both the map frame and the opened pack panel. childAt tells
    // which of the two is on top there.
    const QPoint overlap(400, 300);
    EXPECT_TRUE(Find("picFrame2")->isAncestorOf(window_.childAt(overlap)));
    // Clicking the map view raises the map frame. The pack panel stays visible but is now covered
    // at the shared point.
    Click(window_.Map(), QPoint(300, 250));
    EXPECT_EQ(Ui().FrontPanel(), kPanelMap);
    EXPECT_TRUE(Find("picFrame2")->isVisible());
    EXPECT_TRUE(Find("picFrame0")->isAncestorOf(window_.childAt(overlap)));
}

TEST_F(GameWindowTest, PanelFollowsThePointerWhileItsBorderIsHeld) {
    ShowWindow();
    Click(Find("imgPak"));
    QWidget* panel = Find("picFrame2");
    const QPoint start = panel->pos();

    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The pointer moves from (5, 5) to (55, 35), so the panel moves by (50, 30).
    QTest::mouseMove(panel, QPoint(55, 35));
    EXPECT_EQ(panel->pos(), start + QPoint(50, 30));
    // Positions are relative to the panel, which has already moved. An offset of (-100, 10) from
    // the press point adds (-100, 10) to the total: (50, 30) + (-100, 10) = (-50, 40).
    QTest::mouseMove(panel, QPoint(5, 5) + QPoint(-100, 10));  // from where the panel now is
    EXPECT_EQ(panel->pos(), start + QPoint(-50, 40));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // After the release, pointer moves must no longer move the panel.
    QTest::mouseMove(panel, QPoint(60, 60));
    EXPECT_EQ(panel->pos(), start + QPoint(-50, 40));
    // The drag is also written back to the model's panel position, not only to the widget.
    EXPECT_EQ(Ui().panelPos[kPanelPack], (Point{start.x() - 50, start.y() + 40}));
}

TEST_F(GameWindowTest, ARightClickDuringALeftDragLeavesTheDragOn) {
    ShowWindow();
    Click(Find("imgPak"));
    QWidget* panel = Find("picFrame2");
    const QPoint start = panel->pos();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
    // A right press and release in the middle of a left drag must not end the drag.
    QTest::mousePress(panel, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(panel, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(panel, QPoint(25, 15));
    EXPECT_EQ(panel->pos(), start + QPoint(20, 10)) << "the left button still holds the border";
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(25, 15));
    QTest::mouseMove(panel, QPoint(60, 60));
    EXPECT_EQ(panel->pos(), start + QPoint(20, 10));
}

// A double-click as the window system delivers it: press, release, then the
// second press reported as a double-click, and its release.
void DoubleClick(QWidget* widget, QPoint at = QPoint(5, 5)) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    // The second press arrives as a MouseDClick event rather than an ordinary press.
    QTest::mouseEvent(QTest::MouseDClick, widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Each double-click must act as exactly one click. Otherwise the exchange would run twice and undo
// itself, and an accepted offer would add its item twice.
TEST_F(GameWindowTest, ADoubleClickIsOneClick) {
    ShowWindow();
    GameState& s = window_.State().s;
    s.Pack[0] = 3;
    // Pack closed: the double-click only opens it.
    DoubleClick(Find("imgDospehi1"));
    EXPECT_TRUE(Find("picFrame2")->isVisible());
    EXPECT_EQ(s.Equipment[1], NoItem);
    EXPECT_EQ(s.Pack[0], 3);
    // Pack open: one exchange, not an exchange undone.
    DoubleClick(Find("imgDospehi1"));
    EXPECT_EQ(s.Equipment[1], 3);
    EXPECT_EQ(s.Pack[0], NoItem);
    // The offer's accept button puts one item in the pack, not two.
    window_.Handle([this] { OfferItem(window_.State(), 47, kOfferAsk); });
    // If the double-click were taken as two accepts, a second copy of 47 would land in slot 1.
    DoubleClick(Find("cmdOk0"));
    EXPECT_EQ(s.Pack[0], 47);
    EXPECT_EQ(s.Pack[1], NoItem);
}

TEST_F(GameWindowTest, OnlyALeftPressOnTheBorderItselfDrags) {
    ShowWindow();
    Click(Find("imgPak"));
    QWidget* panel = Find("picFrame2");
    const QPoint start = panel->pos();
    struct Case {
        const char* what;
        QWidget* pressed;
        Qt::MouseButton button;
    };
    const Case kCases[] = {
        {"right button on the border", panel, Qt::RightButton},
        {"left button on the pack's surface", Find("picPackShow"), Qt::LeftButton},
        {"left button on a slot", Find("imgPredmet0"), Qt::LeftButton},
    };
    for (const Case& c : kCases) {
        // Each case presses at (3, 3), moves the pointer over both the pressed widget and the
        // panel, and releases. A wrongly started drag would therefore get a move event to follow.
        QTest::mousePress(c.pressed, c.button, {}, QPoint(3, 3));
        QTest::mouseMove(c.pressed, QPoint(40, 40));
        // The move is also sent to the panel itself, so a drag begun by the panel's own handler
        // would be seen.
        QTest::mouseMove(panel, QPoint(40, 40));
        QTest::mouseRelease(c.pressed, c.button, {}, QPoint(40, 40));
        EXPECT_EQ(panel->pos(), start) << c.what;
    }
}

}  // namespace
}  // namespace poekhali
