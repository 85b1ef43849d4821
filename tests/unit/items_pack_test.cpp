/*
 * Tests the pack and equipment rules on a started game. SelectPackSlot records the slot in
 * SelectedSlot, moves the shpCur frame onto it, writes the held item's name into lblInfo[16] and
 * raises the pack panel. EquipmentSlotClick only opens the pack while it is hidden. Once the pack
 * is visible, the click swaps the equipment slot with the selected pack slot and redraws both.
 * DrawSlot turns one slot's id into a picture number, and RedrawPack does this for every slot.
 * Indexes outside the arrays or panels raise GameError.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "items/catalogue.h"
#include "items/pack.h"
#include "core/game_error.h"
#include "items_fixture.h"

namespace poekhali {
namespace {

using test::StartedGame;

// Slots lie in rows of 9, 40 pixels apart, from (8, 32): slot 44 is row 4, column 8, so (8 + 8·40,
// 32 + 4·40) = (328, 192).
TEST(PackSelect, MovesTheFrameAndNamesTheItem) {
    struct Case {
        int slot;
        std::int32_t held;
        Point frame;
        std::string info;
    } cases[] = {
        {0, NoItem, {8, 32}, "Свободная ячейка"},
        {8, 3, {328, 32}, "Кирка"},
        {9, 44, {8, 72}, "Дерево красное"},  // first of the second row
        {44, 23, {328, 192}, "Щит золотой"},  // last of the fifth
        {20, 74, {88, 112}, ""},             // pictured, no record
        {21, 80, {128, 112}, ""},
        {22, 99, {168, 112}, ""},
        {23, 150, {208, 112}, ""},           // an id nothing knows is not read
        {24, -7, {248, 112}, ""},
    };
    for (const Case& c : cases) {
        Game game = StartedGame();
        game.s.Pack[c.slot] = c.held;
        // The old text shows that selecting always overwrites the line, even with an empty name.
        game.ui.lblInfo[16] = "прежний текст";
        const auto pack = game.s.Pack;
        const auto equipment = game.s.Equipment;
        SelectPackSlot(game, c.slot);
        EXPECT_EQ(game.ui.shpCur, c.frame) << c.slot;
        EXPECT_EQ(game.s.SelectedSlot, c.slot);
        EXPECT_EQ(game.ui.lblInfo[16], c.info) << c.slot;
        EXPECT_EQ(game.ui.FrontPanel(), kPanelPack);
        EXPECT_EQ(game.s.Pack, pack) << "selecting moves nothing";
        EXPECT_EQ(game.s.Equipment, equipment);
    }
}

// A rejected slot leaves the start selection 0 and its frame at (8, 32).
TEST(PackSelect, ASlotOutsideThePackIsTheGamesError) {
    for (int slot : {-1, 45, 1000}) {
        Game game = StartedGame();
        EXPECT_THROW(SelectPackSlot(game, slot), GameError) << slot;
        EXPECT_EQ(game.s.SelectedSlot, 0);
        EXPECT_EQ(game.ui.shpCur, (Point{8, 32}));
    }
}

// The exchange does not check which item fits a slot, as the sword and helmet cases show.
TEST(Equipment, ExchangeWithTheSelectedPackSlot) {
    struct Case {
        const char* what;
        int select;  // -1: no pack slot clicked yet
        std::int32_t packHeld;
        int equipSlot;
        std::int32_t equipHeld;
        std::string infoAfter;
        std::int32_t packPicture, equipPicture;  // what the two slots show after the exchange
    } cases[] = {
        {"no selection yet uses slot 0", -1, 40, 3, NoItem, "Свободная ячейка", kNoPicture, 55},
        {"put on a pick", 5, 3, 1, NoItem, "Кирка", kNoPicture, 77},
        {"take off into an empty slot", 6, NoItem, 0, 16, "Свободная ячейка", 52, kNoPicture},
        {"swap two items", 7, 1, 3, 14, "Топор стальной", 51, 80},
        {"a sword on the head", 8, 4, 2, NoItem, "Меч", kNoPicture, 79},
        {"a helmet in a hand", 9, 28, 1, NoItem, "Шлем стальной", kNoPicture, 45},
        {"two empty slots", 44, NoItem, 5, NoItem, "Свободная ячейка", kNoPicture, kNoPicture},
    };
    for (const Case& c : cases) {
        Game game = StartedGame();
        // Without a click, SelectedSlot keeps the start value 0, so slot 0 takes part.
        const int slot = c.select < 0 ? 0 : c.select;
        game.s.Pack[slot] = c.packHeld;
        game.s.Equipment[c.equipSlot] = c.equipHeld;
        if (c.select >= 0) SelectPackSlot(game, c.select);
        // Without an open pack, the click would only open it (see the test below).
        OpenPack(game);
        // The snapshot is taken after opening, so only the exchange's own changes are compared.
        const Controls before = game.ui;
        EquipmentSlotClick(game, c.equipSlot);
        EXPECT_EQ(game.s.Equipment[c.equipSlot], c.packHeld) << c.what;
        EXPECT_EQ(game.s.Pack[slot], c.equipHeld) << c.what;
        EXPECT_EQ(game.s.SelectedSlot, slot) << c.what;
        // lblInfo(16) keeps what the slot held before the exchange.
        EXPECT_EQ(game.ui.lblInfo[16], c.infoAfter) << c.what;
        // lblInfo as a whole must match the snapshot, so the click refreshes no line of the panel.
        EXPECT_EQ(game.ui.lblInfo, before.lblInfo) << "the status panel is not refreshed: " << c.what;
        EXPECT_EQ(game.ui.shpCur, before.shpCur) << c.what;
        // Both slots are redrawn.
        EXPECT_EQ(game.ui.predmetPicture[slot], c.packPicture) << c.what;
        EXPECT_EQ(game.ui.dospehiPicture[c.equipSlot], c.equipPicture) << c.what;
    }
}

// The pick leaves slot 12 for equipment slot 1; the slot's picture clears, and the name stays
// shown.
TEST(Equipment, PickIntoAnEmptyHandLeavesTheOldNameShown) {
    Game game = StartedGame();
    game.s.Pack[12] = 3;
    SelectPackSlot(game, 12);
    OpenPack(game);
    EquipmentSlotClick(game, 1);
    EXPECT_EQ(game.s.Equipment[1], 3);
    EXPECT_EQ(game.s.Pack[12], NoItem);
    EXPECT_EQ(game.ui.predmetPicture[12], kNoPicture);
    EXPECT_EQ(game.ui.dospehiPicture[1], 77);
    EXPECT_EQ(game.ui.lblInfo[16], "Кирка");
}

// A click on a hidden pack shows and raises it but neither swaps nor draws.
TEST(Equipment, WithThePackClosedAClickOnlyOpensIt) {
    Game game = StartedGame();
    game.s.Pack[0] = 3;
    const auto pack = game.s.Pack;
    const auto equipment = game.s.Equipment;
    EquipmentSlotClick(game, 1);
    EXPECT_TRUE(game.ui.panelVisible[kPanelPack]);
    EXPECT_EQ(game.ui.FrontPanel(), kPanelPack);
    EXPECT_EQ(game.s.Pack, pack);
    EXPECT_EQ(game.s.Equipment, equipment);
    EXPECT_EQ(game.ui.dospehiPicture[1], kNoPicture) << "nothing redrawn";
}

// Equipment indexes run 0 to 5; -1 and 6 throw.
TEST(Equipment, BadIndexesAreTheGamesError) {
    for (int slot : {-1, 6}) {
        Game game = StartedGame();
        OpenPack(game);
        EXPECT_THROW(EquipmentSlotClick(game, slot), GameError) << slot;
    }
    // A selection outside the pack can only be a corrupted record.
    Game game = StartedGame();
    game.s.Equipment[0] = 5;
    OpenPack(game);
    // The pack has 45 slots, so 45 is one past its end; the throw leaves the equipment unchanged.
    game.s.SelectedSlot = 45;
    EXPECT_THROW(EquipmentSlotClick(game, 0), GameError);
    EXPECT_EQ(game.s.Equipment[0], 5);
}

// Buttons 0, 1 and 3 change neither panels, text, pictures nor pack; only button 2 hides the pack.
TEST(PackPanel, OpenCloseAndTheButtonsThatDoNothing) {
    Game game = StartedGame();
    OpenPack(game);
    EXPECT_TRUE(game.ui.panelVisible[kPanelPack]);
    EXPECT_EQ(game.ui.FrontPanel(), kPanelPack);
    game.s.Pack[3] = 44;
    SelectPackSlot(game, 3);
    for (int button : {0, 1, 3}) {
        const Controls before = game.ui;
        const auto pack = game.s.Pack;
        PackButtonClick(game, button);
        EXPECT_EQ(game.ui.panelVisible, before.panelVisible) << button;
        EXPECT_EQ(game.ui.panelOrder, before.panelOrder) << button;
        EXPECT_EQ(game.ui.lblInfo, before.lblInfo) << button;
        EXPECT_EQ(game.ui.predmetPicture, before.predmetPicture) << button;
        EXPECT_EQ(game.s.Pack, pack) << button;
    }
    PackButtonClick(game, 2);
    EXPECT_FALSE(game.ui.panelVisible[kPanelPack]);
    // Closing keeps the selection.
    EXPECT_EQ(game.s.SelectedSlot, 3);
    // Hiding the pack leaves the frame where the last selection put it.
    EXPECT_EQ(game.ui.shpCur, PackSlotPosition(3));
    for (int button : {-1, 4}) EXPECT_THROW(PackButtonClick(game, button), GameError) << button;
}

// The raised panel moves to the end of panelOrder, the front, and the others keep their order;
// raising the front panel changes nothing.
TEST(PackPanel, RaisingBringsAPanelToTheFront) {
    Game game = StartedGame();
    struct Case {
        int panel;
        std::array<int, kPanelCount> order;
    } steps[] = {{kPanelStatus, {0, 2, 3, 1}}, {kPanelMap, {2, 3, 1, 0}}, {kPanelMap, {2, 3, 1, 0}},
                 {kPanelPack, {3, 1, 0, 2}}};
    for (const Case& c : steps) {
        RaisePanel(game, c.panel);
        EXPECT_EQ(game.ui.panelOrder, c.order) << c.panel;
    }
    // Raising alone does not show a panel.
    EXPECT_FALSE(game.ui.panelVisible[kPanelPack]) << "raising does not show a hidden panel";
    for (int panel : {-1, 4}) EXPECT_THROW(RaisePanel(game, panel), GameError) << panel;
}

// NoItem draws kNoPicture; ids that no picture knows leave the start value 33 untouched, in the
// pack and equipment alike.
TEST(DrawSlot, ThePictureFollowsTheItemIcon) {
    struct Case {
        std::int32_t id;
        std::int32_t picture;  // what the slot shows after, from a start of 33
    } cases[] = {
        {NoItem, kNoPicture}, {0, 80}, {47, 20}, {73, 7}, {74, 0}, {80, 5}, {99, 13},
        {-2, 33}, {100, 33}, {INT32_MIN, 33}, {INT32_MAX, 33},  // no picture knows them: unchanged
    };
    for (const Case& c : cases) {
        for (bool fromPack : {true, false}) {
            Game game = StartedGame();
            (fromPack ? game.s.Pack[5] : game.s.Equipment[5]) = c.id;
            std::int32_t picture = 33;
            DrawSlot(game, picture, 5, fromPack);
            EXPECT_EQ(picture, c.picture) << c.id << (fromPack ? " pack" : " equipment");
        }
    }
}

// The equipment index must lie in 0 to 5 and the pack index in 0 to 44; a throw leaves the picture
// as it was.
TEST(DrawSlot, ASlotOutsideItsArrayIsTheGamesError) {
    Game game = StartedGame();
    std::int32_t picture = 33;
    EXPECT_THROW(DrawSlot(game, picture, 6, false), GameError);
    EXPECT_THROW(DrawSlot(game, picture, -1, false), GameError);
    EXPECT_THROW(DrawSlot(game, picture, 45, true), GameError);
    EXPECT_THROW(DrawSlot(game, picture, -1, true), GameError);
    EXPECT_EQ(picture, 33);
    DrawSlot(game, picture, 44, true);  // the last pack slot is valid
    EXPECT_EQ(picture, kNoPicture);
}

// Every third pack slot is empty, the others hold their own index, and equipment holds 60 to 65.
TEST(RedrawPack, RedrawsEveryEquipmentAndPackSlot) {
    Game game = StartedGame();
    for (int j = 0; j < kPackSlots; ++j) game.s.Pack[j] = j % 3 == 0 ? NoItem : j;
    for (int i = 0; i < kEquipmentSlots; ++i) game.s.Equipment[i] = 60 + i;
    // No picture knows 500, so this slot keeps its stale 33.
    game.s.Pack[44] = 500;  // keeps whatever it showed
    game.ui.predmetPicture.fill(33);
    game.ui.dospehiPicture.fill(33);
    RedrawPack(game);
    // The pictures of items 0..43, as the item pictures are numbered.
    const std::int32_t pictures[44] = {80, 80, 80, 77, 79, 79, 79, 76, 78, 49, 49, 50, 53, 53, 51,
                                       51, 52, 54, 36, 39, 39, 41, 38, 59, 40, 37, 48, 47, 45, 44,
                                       42, 46, 43, 56, 57, 57, 57, 58, 58, 58, 55, 55, 55, 19};
    // Slots with j % 3 == 0 hold NoItem and must show kNoPicture.
    for (int j = 0; j < 44; ++j) EXPECT_EQ(game.ui.predmetPicture[j], j % 3 == 0 ? kNoPicture : pictures[j]) << j;
    EXPECT_EQ(game.ui.predmetPicture[44], 33);
    const std::int32_t equipment[kEquipmentSlots] = {15, 16, 17, 18, 11, 8};
    for (int i = 0; i < kEquipmentSlots; ++i) EXPECT_EQ(game.ui.dospehiPicture[i], equipment[i]) << i;
}

}  // namespace
}  // namespace poekhali
