// Where every control of the game window sits, how big it is and what is
// visible when the window opens.
#include <QAbstractButton>
#include <QSignalSpy>

#include "media/qt_assets.h"
#include "widget_fixture.h"

namespace poekhali {
namespace {

using test::GameWindowTest;

// One expected control: the object name looked up with Find, the name of its parent widget, its
// geometry in the parent's coordinates, and whether isVisible should hold once the window is
// shown.
struct Place {
    const char* name;
    const char* parent;  // "" for the game window itself
    QRect rect;
    bool visibleAtStart;
};

// Only slots 0, 8, 9 and 44 are listed here; the full 9 × 5 grid is checked by
// PackSlotsFormNineByFiveWithOverlappingEdges. imgPredmet0 and shpCur share one rectangle, so the
// selection frame starts over the first slot. picPicture has an empty parent name and so is a
// direct child of the window.
const Place kPlaces[] = {
    {"picFrame0", "", {16, 16, 574, 518}, true},
    {"picMap", "picFrame0", {7, 7, 560, 504}, true},
    {"picFrame1", "", {608, 16, 159, 518}, true},
    {"picStatus", "picFrame1", {7, 7, 145, 505}, true},
    {"picFrame2", "", {312, 208, 414, 320}, false},
    {"picPackShow", "picFrame2", {16, 16, 380, 279}, false},
    {"picFrame3", "", {184, 456, 372, 138}, false},
    {"picPicture", "", {24, 16, 529, 401}, false},
    {"imgDospehi0", "picStatus", {56, 56, 45, 45}, true},
    {"imgDospehi1", "picStatus", {4, 56, 45, 45}, true},
    {"imgDospehi2", "picStatus", {48, 4, 45, 45}, true},
    {"imgDospehi3", "picStatus", {104, 88, 37, 37}, true},
    {"imgDospehi4", "picStatus", {48, 104, 45, 45}, true},
    {"imgDospehi5", "picStatus", {24, 152, 45, 45}, true},
    {"imgPak", "picStatus", {32, 392, 69, 58}, true},
    {"imgPredmet0", "picPackShow", {8, 32, 41, 41}, false},
    {"imgPredmet8", "picPackShow", {328, 32, 41, 41}, false},
    {"imgPredmet9", "picPackShow", {8, 72, 41, 41}, false},
    {"imgPredmet44", "picPackShow", {328, 192, 41, 41}, false},
    {"shpCur", "picPackShow", {8, 32, 41, 41}, false},
    {"cmdPackShow3", "picPackShow", {8, 248, 89, 25}, false},
    {"cmdPackShow0", "picPackShow", {96, 248, 89, 25}, false},
    {"cmdPackShow1", "picPackShow", {184, 248, 89, 25}, false},
    {"cmdPackShow2", "picPackShow", {280, 248, 89, 25}, false},
    {"lblMasg", "picFrame3", {24, 24, 321, 65}, false},
    {"cmdOk0", "picFrame3", {96, 96, 89, 25}, false},
    {"cmdOk1", "picFrame3", {192, 96, 89, 25}, false},
};

TEST_F(GameWindowTest, EveryControlSitsInItsParentAtItsPlace) {
    // isVisible is false for every widget until its window is shown, so the window must be shown
    // before any visibleAtStart can hold.
    ShowWindow();
    for (const Place& place : kPlaces) {
        QWidget* widget = Find(place.name);
        ASSERT_NE(widget, nullptr);
        // An empty parent name has a zero first character, which selects the window itself.
        const QWidget* parent = *place.parent ? Find(place.parent) : &window_;
        EXPECT_EQ(widget->parentWidget(), parent) << place.name;
        EXPECT_EQ(widget->geometry(), place.rect) << place.name;
        EXPECT_EQ(widget->isVisible(), place.visibleAtStart) << place.name;
    }
    // Inside the hidden panels everything waits to be shown with its panel;
    // only the offered id's holder and the picture holder stay hidden.
    EXPECT_FALSE(Find("picPackShow")->isHidden());
    // isHidden reports only a widget's own hide flag, not its ancestors'. picPackShow and lblMasg
    // are invisible only because their panels are hidden.
    EXPECT_FALSE(Find("lblMasg")->isHidden());
    // lblType is not in kPlaces, so its position is checked here.
    EXPECT_TRUE(Find("lblType")->isHidden());
    EXPECT_EQ(Find("lblType")->pos(), QPoint(16, 16));
}

TEST_F(GameWindowTest, PackSlotsFormNineByFiveWithOverlappingEdges) {
    for (int k = 0; k < 45; ++k) {
        const std::string name = "imgPredmet" + std::to_string(k);
        QWidget* slot = Find(name.c_str());
        ASSERT_NE(slot, nullptr);
        // Slots step by 40 pixels but are 41 wide, so neighbours overlap by one pixel. For
        // example, k = 10 gives column 1, row 1, at (48, 72), and k = 44 gives column 8, row 4, at
        // (328, 192), as in kPlaces.
        EXPECT_EQ(slot->geometry(), QRect(8 + 40 * (k % 9), 32 + 40 * (k / 9), 41, 41)) << name;
    }
    // There are exactly 45 slots, so a 46th must not exist.
    EXPECT_EQ(Find("picPackShow")->findChild<QWidget*>("imgPredmet45"), nullptr);
}

TEST_F(GameWindowTest, EachPanelIsAsBigAsItsPicture) {
    const std::pair<const char*, const char*> kPictures[] = {
        {"picFrame0", "ui/frame_map.png"}, {"picFrame1", "ui/frame_status.png"},
        {"picFrame2", "ui/panel_pack.png"}, {"picFrame3", "ui/panel_offer.png"},
        {"picPackShow", "ui/leather.png"},  {"imgPak", "ui/pak.png"}};
    // Each panel's size must equal the size of its loaded picture. No ShowWindow call is needed
    // because geometry is set without showing.
    for (const auto& [name, picture] : kPictures)
        EXPECT_EQ(Find(name)->size(), LoadAsset(picture).size()) << name;
    // The figure covers the top of the status panel, full width.
    EXPECT_EQ(LoadAsset("ui/figure.png").size(), QSize(145, 208));
    // Every picture button asset is 88 × 24.
    for (const char* button : {"ui/button_throw.png", "ui/button_sell.png", "ui/button_ok.png", "ui/button_info.png",
                               "ui/button_no.png"})
        EXPECT_EQ(LoadAsset(button).size(), QSize(88, 24)) << button;
}

TEST_F(GameWindowTest, PictureButtonsHaveNoCaptionAndOnlyInformationIsDisabled) {
    ShowWindow();
    // Opening all four panels and syncing makes every button visible, so isEnabled is checked on
    // shown controls.
    Ui().panelVisible = {true, true, true, true};
    Sync();
    for (const char* name : {"cmdPackShow0", "cmdPackShow1", "cmdPackShow2", "cmdPackShow3", "cmdOk0", "cmdOk1"}) {
        auto* button = Find<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->text().isEmpty()) << name;
        EXPECT_EQ(button->isEnabled(), std::string(name) != "cmdPackShow3") << name;
    }
    auto* info = Find<QAbstractButton>("cmdPackShow3");
    // A click on the disabled information button must emit no clicked signal.
    QSignalSpy clicks(info, &QAbstractButton::clicked);
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
}

// Buttons lie above the labels and images of their panel; the selection
// frame lies above the slots and still lets a click through to them.
TEST_F(GameWindowTest, StackingInsideThePackPanel) {
    QWidget* pack = Find("picPackShow");
    ASSERT_NE(pack, nullptr);
    // QObject::children lists children in stacking order, so a higher index lies nearer the front.
    const QObjectList& order = pack->children();  // back to front
    const auto depth = [&](const char* name) { return order.indexOf(Find(name)); };
    EXPECT_GT(depth("shpCur"), depth("imgPredmet44"));
    EXPECT_GT(depth("shpCur"), depth("imgPredmet0"));
    for (const char* button : {"cmdPackShow0", "cmdPackShow1", "cmdPackShow2", "cmdPackShow3"}) {
        EXPECT_GT(depth(button), depth("lblInfo16")) << button;
        EXPECT_GT(depth(button), depth("shpCur")) << button;
    }
    // The point (28, 52) lies inside both shpCur and imgPredmet0. childAt must still return the
    // slot, so a click reaches it through the frame.
    EXPECT_EQ(pack->childAt(QPoint(28, 52)), Find("imgPredmet0"));  // under shpCur
    EXPECT_EQ(pack->childAt(QPoint(8, 32)), Find("imgPredmet0"));   // on shpCur's own line
    QWidget* offer = Find("picFrame3");
    // In the offer dialog, the first button must lie above the message label.
    EXPECT_GT(offer->children().indexOf(Find("cmdOk0")), offer->children().indexOf(Find("lblMasg")));
}

}  // namespace
}  // namespace poekhali
