/*
 * Tests how an item is offered to the hero and how the offer dialog's two buttons answer it, each
 * on a fresh game from StartedGame with an empty pack. OfferItem in kOfferAsk mode puts the
 * question into lblMasg and the id as decimal text into the hidden lblType, then shows and raises
 * the offer panel without storing anything. Any other mode except kOfferRefuse stores the item in
 * the first free pack slot and redraws the whole pack. OfferButtonClick parses lblType again, so a
 * button always answers the latest question asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "items/offer.h"
#include "core/game_error.h"
#include "items_fixture.h"

namespace poekhali {
namespace {

using test::StartedGame;

// Default id 48 is the item that the accept test expects to be drawn as picture 31; the listed
// slots stop being free.
void FillPackSlots(Game& game, std::initializer_list<int> slots, std::int32_t id = 48) {
    for (int slot : slots) game.s.Pack[slot] = id;
}

// Ids that have a picture but no catalogue record still ask, with an empty name between the fixed
// words.
TEST(OfferAsk, ShowsTheQuestionAndKeepsTheIdInTheHiddenLabel) {
    struct Case {
        std::int32_t id;
        std::string question;
    } cases[] = {
        {44, "Желаете получить Дерево красное?"},
        {0, "Желаете получить Тапор каменный?"},
        {73, "Желаете получить Желтый камень?"},
        {74, "Желаете получить ?"},
        {80, "Желаете получить ?"},
        {81, "Желаете получить ?"},  // pictured, but no record
        {99, "Желаете получить ?"},
    };
    for (const Case& c : cases) {
        Game game = StartedGame();
        // The copy proves that asking leaves the pack as the fixture left it.
        const auto pack = game.s.Pack;
        OfferItem(game, c.id, kOfferAsk);
        EXPECT_EQ(game.ui.lblMasg, c.question) << c.id;
        // This text is what OfferButtonClick parses back into the id later.
        EXPECT_EQ(game.ui.lblType, std::to_string(c.id));
        EXPECT_TRUE(game.ui.panelVisible[kPanelOffer]) << c.id;
        EXPECT_EQ(game.ui.FrontPanel(), kPanelOffer) << c.id;
        EXPECT_EQ(game.s.Pack, pack) << "asking stores nothing";
    }
}

// A second ask while the dialog sits behind the map raises it again and replaces the question.
TEST(OfferAsk, BringsAnOpenDialogBackToTheFront) {
    Game game = StartedGame();
    OfferItem(game, 44, kOfferAsk);
    game.ui.BringToFront(kPanelMap);
    OfferItem(game, 47, kOfferAsk);
    EXPECT_EQ(game.ui.FrontPanel(), kPanelOffer);
    EXPECT_EQ(game.ui.lblMasg, "Желаете получить Дерево Золотой долины?");
}

// Ids outside those the pictures know leave both captions at the fixture's start texts and never
// show the dialog.
TEST(OfferAsk, IdsNoPictureKnowsAreNotOffered) {
    for (std::int32_t id : {-1, -2, -1000, 100, 1000, INT32_MIN, INT32_MAX}) {
        Game game = StartedGame();
        OfferItem(game, id, kOfferAsk);
        EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]) << id;
        EXPECT_EQ(game.ui.lblMasg, "Текст сообщения") << id;
        EXPECT_EQ(game.ui.lblType, "0") << id;
        // Nor can a direct accept put such an id into the pack.
        OfferItem(game, id, kOfferAccept);
        // The fixture's pack is all NoItem, so one stored id would break this check.
        EXPECT_TRUE(std::all_of(game.s.Pack.begin(), game.s.Pack.end(), [](std::int32_t v) { return v == NoItem; }))
            << id;
    }
}

// The item goes to the lowest free index: with slot 1 filled, 44 lands in 0; with 0 to 10 and 12
// filled, 3 lands in 11.
TEST(OfferAccept, TakesTheFirstFreeSlotAndRedrawsIt) {
    struct Case {
        std::initializer_list<int> filled;
        std::int32_t id;
        int expectedSlot;
        std::int32_t expectedPicture;
    } cases[] = {
        {{0, 1, 2, 3}, 47, 4, 20},
        {{1}, 44, 0, 22},
        {{}, 80, 0, 5},
        {{}, 99, 0, 13},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 3, 11, 77},
        // Every slot but the last taken: the item goes into the 45th.
        {{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
          22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43},
         59, 44, 30},
    };
    for (const Case& c : cases) {
        Game game = StartedGame();
        FillPackSlots(game, c.filled);
        // Only the expected slot may differ, so an accept that wrote a second slot fails.
        auto expected = game.s.Pack;
        expected[c.expectedSlot] = c.id;
        OfferItem(game, c.id, kOfferAccept);
        EXPECT_EQ(game.s.Pack, expected) << c.id;
        EXPECT_EQ(game.ui.predmetPicture[c.expectedSlot], c.expectedPicture) << c.id;
        // Redrawn as a whole: the filled slots show ore's picture too.
        for (int slot : c.filled) EXPECT_EQ(game.ui.predmetPicture[slot], 31) << slot;
        EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]) << "accepting never shows the dialog";
    }
}

// With every slot holding 48, accepting 47 finds no free slot.
TEST(OfferAccept, AFullPackStoresAndRedrawsNothing) {
    Game game = StartedGame();
    game.s.Pack.fill(48);
    // A redraw would turn these slots into picture 31, the picture that 48 draws.
    game.ui.predmetPicture.fill(kNoPicture);  // stale pictures reveal a redraw
    const auto pack = game.s.Pack;
    game.ui.lblType = "47";
    game.ui.panelVisible[kPanelOffer] = true;
    // Button 0 accepts the id read from lblType, here 47.
    OfferButtonClick(game, 0);
    EXPECT_EQ(game.s.Pack, pack);
    for (std::int32_t picture : game.ui.predmetPicture) EXPECT_EQ(picture, kNoPicture);
    EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]);
}

// The second ask overwrites lblType, so accepting stores 47 and the offer of 44 is gone.
TEST(OfferButtons, TwoOffersInARowOnlyTheSecondCanBeAccepted) {
    Game game = StartedGame();
    OfferItem(game, 44, kOfferAsk);
    OfferItem(game, 47, kOfferAsk);
    EXPECT_EQ(game.ui.lblMasg, "Желаете получить Дерево Золотой долины?");
    OfferButtonClick(game, 0);
    EXPECT_EQ(game.s.Pack[0], 47);
    EXPECT_EQ(std::count(game.s.Pack.begin(), game.s.Pack.end(), 44), 0);
    // Exactly one slot is used; all others stay NoItem.
    EXPECT_EQ(std::count(game.s.Pack.begin(), game.s.Pack.end(), NoItem), kPackSlots - 1);
    EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]);
}

// Button 1 refuses.
TEST(OfferButtons, RefuseClosesTheDialogAndKeepsThePack) {
    Game game = StartedGame();
    OfferItem(game, 44, kOfferAsk);
    const auto pack = game.s.Pack;
    OfferButtonClick(game, 1);
    EXPECT_EQ(game.s.Pack, pack);
    EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]);
    // Closing leaves the captions for the next question to replace.
    EXPECT_EQ(game.ui.lblMasg, "Желаете получить Дерево красное?");
    EXPECT_EQ(game.ui.lblType, "44");
}

// Health changes without RefreshStatus, so a refresh during an answer would alter lblInfo and fail
// the comparison.
TEST(OfferButtons, AnswersLeaveTheSelectionAndTheStatusAlone) {
    Game game = StartedGame();
    game.s.SelectedSlot = 7;
    game.ui.lblInfo[16] = "Кирка";
    game.s.Health = 12.5;  // changed without a refresh: the panel stays stale
    // Snapshot of every control, taken before the ask, to compare the selection frame and status
    // lines.
    const Controls before = game.ui;
    OfferItem(game, 3, kOfferAsk);
    OfferButtonClick(game, 0);
    EXPECT_EQ(game.s.Pack[0], 3);
    EXPECT_EQ(game.s.SelectedSlot, 7);
    EXPECT_EQ(game.ui.lblInfo, before.lblInfo);
    EXPECT_EQ(game.ui.shpCur, before.shpCur);
}

// Only kOfferRefuse stores nothing; every other value that is not kOfferAsk, even 2 or the int32
// limits, stores like kOfferAccept.
TEST(OfferItemModes, OnlyAskingShowsTheDialog) {
    struct Case {
        std::int32_t mode;
        bool stores;
    } cases[] = {{kOfferRefuse, false}, {kOfferAccept, true}, {2, true}, {-2, true}, {INT32_MAX, true},
                 {INT32_MIN, true}};
    for (const Case& c : cases) {
        Game game = StartedGame();
        OfferItem(game, 5, c.mode);
        EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]) << c.mode;
        EXPECT_EQ(game.ui.lblMasg, "Текст сообщения") << c.mode;
        EXPECT_EQ(game.s.Pack[0], c.stores ? 5 : NoItem) << c.mode;
    }
}

// Blanks around the digits are accepted: " 12 " reads as 12.
TEST(OfferButtons, ReadTheIdFromTheHiddenLabel) {
    Game game = StartedGame();
    game.ui.lblType = " 12 ";
    OfferButtonClick(game, 0);
    EXPECT_EQ(game.s.Pack[0], 12);
}

// Empty, alphabetic, partly numeric and over-int32 captions (2^32 here) throw for both buttons, so
// refusing also reads the label.
TEST(OfferButtons, FaultsAreTheGamesError) {
    for (const char* caption : {"", "abc", "12a", "4294967296"}) {
        Game game = StartedGame();
        game.ui.lblType = caption;
        game.ui.panelVisible[kPanelOffer] = true;
        EXPECT_THROW(OfferButtonClick(game, 0), GameError) << caption;
        EXPECT_THROW(OfferButtonClick(game, 1), GameError) << caption;
        // A failed parse stores nothing.
        EXPECT_EQ(game.s.Pack[0], NoItem);
    }
    // Only buttons 0 and 1 exist; -1 and 2 throw.
    for (int button : {-1, 2}) {
        Game game = StartedGame();
        EXPECT_THROW(OfferButtonClick(game, button), GameError) << button;
    }
}

}  // namespace
}  // namespace poekhali
