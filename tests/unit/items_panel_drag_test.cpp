/*
 * Tests PanelDrag, which lets a visible panel be dragged by the left button. Press records the
 * grip, the pointer's offset from the panel corner, and returns whether a drag began. Each Move
 * sets the corner to the clamped pointer minus that grip, and Release of the left button ends the
 * drag. Other buttons neither start, retake nor end a drag. MapMouseDown reads the same
 * left-button code.
 */
#include <gtest/gtest.h>

#include "items/panel_drag.h"
#include "play/input.h"
#include "core/game_error.h"

namespace poekhali {
namespace {

// A bare Game without the fixture; only the pack is shown, at its start corner.
Game WithPackOpen() {
    Game game;
    game.ui.panelVisible[kPanelPack] = true;  // pack panel at (312, 208)
    return game;
}

// Press at (320, 215) gives a grip of (8, 7): pointer (420, 315) puts the corner at (412, 308),
// and (300, 200) at (292, 193), each measured from the press, not added up.
TEST(PanelDrag, LeftDragMovesThePanelByThePointersTravel) {
    Game game = WithPackOpen();
    const Controls before = game.ui;
    PanelDrag drag;
    ASSERT_TRUE(drag.Press(game, kPanelPack, 1, Point{320, 215}));
    EXPECT_TRUE(drag.Active());
    EXPECT_EQ(game.ui.panelPos[kPanelPack], (Point{312, 208})) << "a press alone does not move the panel";
    drag.Move(game, Point{420, 315});
    EXPECT_EQ(game.ui.panelPos[kPanelPack], (Point{412, 308}));
    drag.Move(game, Point{300, 200});
    EXPECT_EQ(game.ui.panelPos[kPanelPack], (Point{292, 193}));
    for (int other : {kPanelMap, kPanelStatus, kPanelOffer})
        EXPECT_EQ(game.ui.panelPos[other], before.panelPos[other]) << "panel " << other;
    // Dragging leaves the panel order alone.
    EXPECT_EQ(game.ui.panelOrder, before.panelOrder) << "dragging does not raise the panel";
}

// The map view and the panel borders read one button code: the press that
// walks the hero is the press that drags a panel, and no other does.
TEST(PanelDrag, TheMapViewAndThePanelsShareTheLeftButtonCode) {
    // A left press sets BlockedDir to -1 and starts a drag; buttons 2 and 4 do neither.
    for (int button : {kLeftButton, 2, 4}) {
        Game game = WithPackOpen();
        game.s.BlockedDir = 2;
        MapMouseDown(game, button);
        PanelDrag drag;
        const bool dragged = drag.Press(game, kPanelPack, button, Point{320, 215});
        EXPECT_EQ(dragged, button == kLeftButton) << button;
        EXPECT_EQ(game.s.BlockedDir, button == kLeftButton ? -1 : 2) << button;
    }
}

// After the release, moves are ignored; the panel stays at (330, 225) minus (8, 7).
TEST(PanelDrag, ReleaseEndsTheDragAndThePanelStays) {
    Game game = WithPackOpen();
    PanelDrag drag;
    ASSERT_TRUE(drag.Press(game, kPanelPack, 1, Point{320, 215}));
    drag.Move(game, Point{330, 225});
    drag.Release(game, kLeftButton);
    EXPECT_FALSE(drag.Active());
    drag.Move(game, Point{600, 500});
    EXPECT_EQ(game.ui.panelPos[kPanelPack], (Point{322, 218}));
    // A new press starts from where the panel now is.
    ASSERT_TRUE(drag.Press(game, kPanelPack, 1, Point{330, 230}));
    drag.Move(game, Point{340, 230});
    EXPECT_EQ(game.ui.panelPos[kPanelPack], (Point{332, 218}));
}

TEST(PanelDrag, TheDragFollowsTheLeftButtonFromPressToRelease) {
    Game game = WithPackOpen();
    PanelDrag drag;
    ASSERT_TRUE(drag.Press(game, kPanelPack, kLeftButton, Point{320, 215}));
    // Other buttons pressed and released while the left one holds the border.
    for (int other : {2, 4}) {
        // A second press with another button returns false and does not take a new grip.
        EXPECT_FALSE(drag.Press(game, kPanelPack, other, Point{330, 225}));
        drag.Release(game, other);
        EXPECT_TRUE(drag.Active()) << "released button " << other;
    }
    drag.Move(game, Point{340, 235});
    EXPECT_EQ(game.ui.panelPos[kPanelPack], (Point{332, 228})) << "the grip taken at the left press";
    drag.Release(game, kLeftButton);
    EXPECT_FALSE(drag.Active());
}

// Any code but the left button's, 1, is refused, and Move then does nothing.
TEST(PanelDrag, OnlyTheLeftButtonStartsADrag) {
    for (int button : {0, 2, 3, 4, -1}) {
        Game game = WithPackOpen();
        PanelDrag drag;
        EXPECT_FALSE(drag.Press(game, kPanelPack, button, Point{320, 215})) << button;
        EXPECT_FALSE(drag.Active()) << button;
        drag.Move(game, Point{500, 400});
        EXPECT_EQ(game.ui.panelPos[kPanelPack], (Point{312, 208})) << button;
    }
}

// The pointer is clamped to x 0 to 799 and y 0 to 599 before the grip is taken off: (5000, 5000)
// gives (799, 599) − (8, 7) = (791, 592), and the corner may go negative.
TEST(PanelDrag, PointerIsHeldInsideTheWindow) {
    struct Case {
        Point pointer;
        Point corner;
    } cases[] = {
        // Pressed at (320, 215) on the pack panel: the corner lies 8 left and 7 up.
        {{-500, -500}, {-8, -7}},
        {{0, 0}, {-8, -7}},
        {{5000, 5000}, {791, 592}},
        {{799, 599}, {791, 592}},
        {{800, 600}, {791, 592}},
        {{-1, 300}, {-8, 293}},
        {{400, 10000}, {392, 592}},
        {{INT32_MIN, INT32_MAX}, {-8, 592}},
    };
    for (const Case& c : cases) {
        Game game = WithPackOpen();
        PanelDrag drag;
        ASSERT_TRUE(drag.Press(game, kPanelPack, 1, Point{320, 215}));
        drag.Move(game, c.pointer);
        EXPECT_EQ(game.ui.panelPos[kPanelPack], c.corner) << c.pointer.x << "," << c.pointer.y;
    }
}

// Grip (2, 3), pointer at corner plus (12, 23): each corner moves by (10, 20).
TEST(PanelDrag, EveryVisiblePanelCanBeDragged) {
    Game game;
    game.ui.panelVisible = {true, true, true, true};
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const Point corner = game.ui.panelPos[panel];
        PanelDrag drag;
        ASSERT_TRUE(drag.Press(game, panel, 1, Point{corner.x + 2, corner.y + 3})) << panel;
        drag.Move(game, Point{corner.x + 12, corner.y + 23});
        drag.Release(game, kLeftButton);
        EXPECT_EQ(game.ui.panelPos[panel], (Point{corner.x + 10, corner.y + 20})) << panel;
    }
}

// A hidden panel returns false and leaves the drag inactive.
TEST(PanelDrag, AHiddenPanelCannotBeGrabbed) {
    Game game;  // pack and offer hidden at start
    PanelDrag drag;
    EXPECT_FALSE(drag.Press(game, kPanelOffer, 1, Point{190, 460}));
    EXPECT_FALSE(drag.Active());
}

// Only panel indexes 0 to 3 exist; the throw leaves no drag active.
TEST(PanelDrag, APanelOutsideTheWindowsFourIsTheGamesError) {
    Game game;
    PanelDrag drag;
    for (int panel : {-1, 4, 100}) {
        EXPECT_THROW(drag.Press(game, panel, 1, Point{10, 10}), GameError) << panel;
        EXPECT_FALSE(drag.Active());
    }
}

}  // namespace
}  // namespace poekhali
