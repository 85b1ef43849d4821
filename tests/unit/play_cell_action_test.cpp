/*
 * Tests CellAction on the hero's cell. It copies the Object, Type, Door, Info and Subject codes
 * into GameState, applies Type-layer effects to Health and Energy, and offers a Subject item. Its
 * return value says whether the Object code lets the hero in. Maps come from PlayMap, with a ring
 * of "close" around the edge, and LoadedGame fixes the clock and generator. Cells are worked
 * directly through WorkCell, or through HeroStep to cover bumps, pauses, diagonal ticks and
 * re-seeding. lblInfo, lblType, lblMasg and the offer panel show what the player sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/status.h"
#include "play/cell_action.h"
#include "play/hero_step.h"
#include "play/input.h"
#include "play_fixture.h"

namespace poekhali {
namespace {

using test::CellCodeAt;
using test::FakeRandom;
using test::LoadedGame;
using test::PlaceHero;
using test::PlayMap;

// A game whose cell (8, 6), right of the hero's load position, carries `cells`.
Game GameBesideCell(const std::vector<CellCodeAt>& cells) { return LoadedGame(PlayMap(20, 16, cells)); }

// Works the cell at (column, row) as HeroStep does, with the hero put on it.
bool WorkCell(Game& game, std::int32_t column, std::int32_t row) {
    // CellAction works the cell at HeroX/HeroY, so only those are moved; the target and pixel
    // position keep their load values.
    game.s.HeroX = column;
    game.s.HeroY = row;
    return CellAction(game);
}

// The table shows the following effects. kill lowers Health, utom lowers Energy, adde raises
// Energy, addl raises Health and adef raises both. Raises stop at the matching maximum, and adef3
// even pulls energy 70 down to 60. Drops may go below zero and are shown so, as utom9 takes energy
// 5 to -95, shown "-95/60". No case counts as work.
TEST(CellAction, DrainsAndShrinesChangeHealthAndEnergy) {
    // Maxima differ so that a cap taken from the wrong statistic shows.
    constexpr double kEnergyMax = 60, kHealthMax = 50;
    struct Case {
        const char* code;
        double energy, health;
        double energyAfter, healthAfter;
        const char *energyShown, *healthShown;  // lblInfo(7) and lblInfo(8)
    } cases[] = {
        {"kill3", 60, 50, 60, 42, "60/60", "42/50"}, {"kill9", 60, 50, 60, -50, "60/60", "-50/50"},
        {"kill6", 60, 50, 60, 20, "60/60", "20/50"}, {"kill1", 60, -7, 60, -9, "60/60", "-9/50"},
        {"kill0", 60, 37.5, 60, 0, "60/60", "0/50"}, {"utom6", 60, 50, 30, 50, "30/60", "50/50"},
        {"utom9", 5, 50, -95, 50, "-95/60", "50/50"}, {"utom0", 12, 50, 0, 50, "0/60", "50/50"},
        {"utom4", 12, 50, -4, 50, "-4/60", "50/50"}, {"adde6", -20, 50, 30, 50, "30/60", "50/50"},
        {"adde1", 60, 10, 60, 10, "60/60", "10/50"}, {"adde9", 10, 10, 60, 10, "60/60", "10/50"},
        {"adde0", -7, 10, 60, 10, "60/60", "10/50"}, {"adde7", -80, 10, -10, 10, "-10/60", "10/50"},
        {"addl9", 13, 40, 13, 50, "13/60", "50/50"}, {"addl5", 13, 10, 13, 30, "13/60", "30/50"},
        {"addl0", 13, -3, 13, 50, "13/60", "50/50"}, {"addl8", 13, -60, 13, 40, "13/60", "40/50"},
        {"adef5", 55, 10, 60, 30, "60/60", "30/50"}, {"adef0", 1, 2, 60, 50, "60/60", "50/50"},
        {"adef7", -100, 0, -30, 50, "-30/60", "50/50"}, {"adef1", 60, 50, 60, 50, "60/60", "50/50"},
        {"adef3", 70, 49, 60, 50, "60/60", "50/50"}, {"adde2", 59, 50, 60, 50, "60/60", "50/50"},
    };
    // Each case starts from a freshly loaded game, so no effect carries into the next.
    for (const Case& c : cases) {
        Game game = GameBesideCell({{8, 6, Layer::Type, c.code}});
        game.s.EnergyMax = kEnergyMax;
        game.s.HealthMax = kHealthMax;
        game.s.Energy = c.energy;
        game.s.Health = c.health;
        EXPECT_TRUE(WorkCell(game, 8, 6)) << c.code;
        EXPECT_DOUBLE_EQ(game.s.Energy, c.energyAfter) << c.code;
        EXPECT_DOUBLE_EQ(game.s.Health, c.healthAfter) << c.code;
        EXPECT_EQ(game.s.EnergyMax, kEnergyMax) << c.code;
        EXPECT_EQ(game.s.HealthMax, kHealthMax) << c.code;
        EXPECT_EQ(game.ui.lblInfo[7], c.energyShown) << c.code << ": panel refreshed";
        EXPECT_EQ(game.ui.lblInfo[8], c.healthShown) << c.code;
        EXPECT_EQ(game.s.WorkCount, 0) << c.code;
    }
}

// Only exact lowercase words followed by a digit act. Capitals, blanks, missing digits and unknown
// words are still stored in CellType but change no statistic, no WorkCount and no panel.
TEST(CellAction, CodesThatAreNotInTheVocabularyHaveNoEffect) {
    const char* codes[] = {"Kill3", "KILL3", "kilL3", "Adde5", "ADEF0", "addl ", "utomX",
                           "kill-", " kill", "     ", "kill",  "",      "drov6", "Ruda1"};
    for (const char* code : codes) {
        Game game = GameBesideCell({{8, 6, Layer::Type, code}});
        game.s.Energy = 30;
        game.s.Health = 31;
        game.s.Equipment = {3, 3, 3, 3, 3, 3};  // a pick in every slot, for the gathering look-alikes
        WorkCell(game, 8, 6);
        EXPECT_EQ(game.s.CellType, code);
        EXPECT_EQ(game.s.Energy, 30) << '"' << code << '"';
        EXPECT_EQ(game.s.Health, 31) << '"' << code << '"';
        EXPECT_EQ(game.s.WorkCount, 0) << '"' << code << '"';
        EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]) << '"' << code << '"';
    }
}

// Each bump into the closed hazard costs 8 health: 50, then 42, 34 and 26. The hero stays on
// column 7. The pause tick that follows works no cell, so health holds.
TEST(CellAction, BlockedHazardHurtsAtEveryBump) {
    Game game = GameBesideCell({{8, 6, Layer::Object, "close"}, {8, 6, Layer::Type, "kill3"}});
    const double healthAfterBump[] = {42, 34, 26};
    for (double expected : healthAfterBump) {
        MapKeyDown(game, kKeyRight);
        HeroStep(game);  // the bump
        EXPECT_EQ(game.s.HeroX, 7) << "the hero stays where he was";
        EXPECT_EQ(game.s.Health, expected);
        EXPECT_EQ(game.s.CellObject, "close");
        EXPECT_EQ(game.s.CellType, "kill3");
        HeroStep(game);  // the pause
        EXPECT_EQ(game.s.Health, expected);
    }
}

// Only an Object code of exactly five blanks lets the hero in. A number, even padded with blanks,
// or "close" in any case blocks. The Earth code is not among the stored codes, and the Subject
// stays the map's five blanks.
TEST(CellAction, StoresTheFiveCodesAndAnswersWhetherTheObjectIsBlank) {
    struct Case {
        const char* object;
        bool enterable;
    } cases[] = {{"     ", true}, {"close", false}, {"00012", false}, {"  12 ", false}, {"Close", false}};
    for (const Case& c : cases) {
        Game game = GameBesideCell({{8, 6, Layer::Object, c.object},
                                    {8, 6, Layer::Type, "qwert"},
                                    {8, 6, Layer::Door, "door1"},
                                    {8, 6, Layer::Info, "inf02"},
                                    {8, 6, Layer::Earth, "00007"}});
        EXPECT_EQ(WorkCell(game, 8, 6), c.enterable) << '"' << c.object << '"';
        EXPECT_EQ(game.s.CellObject, c.object);
        EXPECT_EQ(game.s.CellType, "qwert");
        EXPECT_EQ(game.s.CellDoor, "door1");
        EXPECT_EQ(game.s.CellInfo, "inf02");
        EXPECT_EQ(game.s.CellSubject, "     ");
    }
}

// A two-blank Object code is not five blanks, so it blocks. Rows ending before the column give
// empty Type and Subject codes and no offer.
TEST(CellAction, ShortRowsGiveShortCodesThatBlockAndOfferNothing) {
    // The Object row ends two characters into column 8; Type and Subject rows
    // end before it.
    Game game = GameBesideCell({{8, 6, Layer::Object, "  "}, {8, 6, Layer::Type, ""}, {8, 6, Layer::Subject, ""}});
    EXPECT_FALSE(WorkCell(game, 8, 6));
    EXPECT_EQ(game.s.CellObject, "  ");
    EXPECT_EQ(game.s.CellType, "");
    EXPECT_EQ(game.s.CellSubject, "");
    EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]);
}

// PlayMap(20, 16) spans columns 0–20 and rows 0–16, so 21 and 17 are just outside. Such positions
// clear CellObject to "", return false and offer nothing.
TEST(CellAction, PositionOutsideTheMapReadsNothing) {
    const std::int32_t positions[][2] = {{-1, 5}, {5, -1}, {21, 5}, {5, 17}, {1000, 1000}};
    for (const auto& p : positions) {
        Game game = GameBesideCell({});
        game.s.CellObject = "earlier";
        EXPECT_FALSE(WorkCell(game, p[0], p[1])) << p[0] << "," << p[1];
        EXPECT_EQ(game.s.CellObject, "") << p[0] << "," << p[1];
        EXPECT_FALSE(game.ui.panelVisible[kPanelOffer]);
    }
}

// The Subject code is read as a padded number: "00012" is offered as "12" and "    0" as "0".
// Letters, inner blanks or five blanks give no offer. The offer is made whether the object admits
// or blocks the hero, on the first attempt and again on the second.
TEST(CellAction, OffersTheSubjectItemAtEveryEntryAndEveryBump) {
    struct Case {
        const char* subject;
        const char* offered;  // lblType after the attempt, "" for no offer
    } cases[] = {
        {"   12", "12"}, {"12   ", "12"}, {" 12  ", "12"}, {"00012", "12"}, {"    0", "0"},
        {"     ", ""},   {"ab12 ", ""},   {"1 2  ", ""},   {"12x  ", ""},
    };
    for (const Case& c : cases) {
        for (const char* object : {"     ", "close"}) {
            Game game = GameBesideCell({{8, 6, Layer::Object, object}, {8, 6, Layer::Subject, c.subject}});
            for (int attempt = 1; attempt <= 2; ++attempt) {
                // The panel and label are reset before each attempt, so the second attempt must
                // show the offer again itself.
                game.ui.panelVisible[kPanelOffer] = false;
                game.ui.lblType = "";
                ASSERT_NO_THROW(WorkCell(game, 8, 6)) << c.subject;
                EXPECT_EQ(game.ui.panelVisible[kPanelOffer], c.offered[0] != '\0')
                    << '"' << c.subject << "\" object \"" << object << "\" attempt " << attempt;
                EXPECT_EQ(game.ui.lblType, c.offered) << '"' << c.subject << '"';
            }
        }
    }
}

// lblMasg asks about the catalogue name of item 12, the number read from the Subject code.
TEST(CellAction, OfferShowsTheItemName) {
    Game game = GameBesideCell({{8, 6, Layer::Subject, "   12"}});
    WorkCell(game, 8, 6);
    EXPECT_EQ(game.ui.lblMasg, "Желаете получить Нагрудник стальной?");
}

// The Object "00040" blocks, yet the tree is worked: WorkCount goes to 1. With no Subject item the
// yield 43 is offered. With item 20 underneath, that offer comes last and replaces the yield.
TEST(CellAction, ResourceYieldAndSubjectItemBothOfferTheSubjectLast) {
    struct Case {
        const char* subject;
        const char* shown;
    } cases[] = {{"     ", "43"}, {"   20", "20"}};
    for (const Case& c : cases) {
        // Тапор Графа Фрио at "drov1": a span of 2, so every roll yields.
        Game game = GameBesideCell(
            {{8, 6, Layer::Object, "00040"}, {8, 6, Layer::Type, "drov1"}, {8, 6, Layer::Subject, c.subject}});
        game.s.Equipment[1] = 2;
        EXPECT_FALSE(WorkCell(game, 8, 6));
        EXPECT_EQ(game.ui.lblType, c.shown);
        EXPECT_TRUE(game.ui.panelVisible[kPanelOffer]);
        EXPECT_EQ(game.s.WorkCount, 1) << "the tree was worked";
    }
}

TEST(CellAction, ReseedsTheGeneratorFromTheClockBeforeEveryRoll) {
    // Without a fresh seed the second attempt would draw 0.55 and 0.35 and
    // not yield; seeded afresh it draws 0.95, 0.95 again and yields.
    std::vector<float> seeds;
    Game game = GameBesideCell({{8, 6, Layer::Object, "close"}, {8, 6, Layer::Type, "drov1"}});
    game.random = std::make_unique<FakeRandom>(std::vector<float>{0.95f, 0.95f, 0.55f, 0.35f}, &seeds);
    game.s.Equipment[3] = 0;  // difficulty 10
    for (int attempt = 1; attempt <= 2; ++attempt) {
        game.ui.panelVisible[kPanelOffer] = false;
        WorkCell(game, 8, 6);
        EXPECT_TRUE(game.ui.panelVisible[kPanelOffer]) << "attempt " << attempt;
    }
    EXPECT_EQ(seeds, (std::vector<float>{test::kFixedTime, test::kFixedTime}));
}

// The target (8, 7) is diagonal from the hero at (7, 6).
TEST(CellAction, ADiagonalTickWorksBothCellsItTries) {
    // Right of the hero a hazard that refuses him, below him poisoned ground
    // he can enter; each lies on an item. One tick tries both cells.
    std::vector<float> seeds;
    Game game = GameBesideCell({{8, 6, Layer::Object, "close"},
                                {8, 6, Layer::Type, "kill3"},
                                {8, 6, Layer::Subject, "   44"},
                                {7, 7, Layer::Type, "utom2"},
                                {7, 7, Layer::Door, "south"},
                                {7, 7, Layer::Subject, "   47"}});
    game.random = std::make_unique<FakeRandom>(std::vector<float>{0.5f}, &seeds);
    game.s.TargetX = 8;
    game.s.TargetY = 7;
    // The right cell is tried first and refuses the hero, costing 8 health. The cell below is then
    // entered, costing 4 energy. So the stored codes, such as CellDoor "south", and the offer of
    // 47 come from the second cell.
    HeroStep(game);
    EXPECT_EQ(game.s.HeroX, 7) << "the hazard refused the step";
    EXPECT_EQ(game.s.HeroY, 7);
    EXPECT_EQ(game.s.Health, 42) << "the refusing cell was still worked";
    EXPECT_EQ(game.s.Energy, 46) << "and so was the cell entered";
    EXPECT_EQ(game.ui.lblInfo[7], "46/50");
    EXPECT_EQ(game.ui.lblInfo[8], "42/50");
    EXPECT_EQ(seeds.size(), 2u) << "each attempt seeds the generator afresh";
    EXPECT_EQ(game.s.CellDoor, "south") << "the codes are those of the last cell tried";
    EXPECT_EQ(game.ui.lblType, "47") << "the second offer replaces the first";
    EXPECT_EQ(game.ui.lblMasg, "Желаете получить Дерево Золотой долины?");
    EXPECT_EQ(game.s.Pack[0], NoItem) << "nothing reaches the pack unasked";
}

// With no ring, the hero stands on the last column, 16, and aims at 17, off the map.
TEST(CellAction, AStepOffARinglessMapWorksNoCell) {
    std::vector<float> seeds;
    Game game = LoadedGame(PlayMap(16, 13, {}, false));
    game.random = std::make_unique<FakeRandom>(std::vector<float>{0.5f}, &seeds);
    // This puts the view at the origin and the hero at rest on the right edge of the 0–16 columns.
    PlaceHero(game, 0, 0, 16, 4);
    game.s.TargetX = 17;
    HeroStep(game);
    // No seed was drawn, so no cell action ran. The step was refused and the direction recorded as
    // blocked to the right.
    EXPECT_TRUE(seeds.empty());
    EXPECT_EQ(game.s.HeroX, 16);
    EXPECT_EQ(game.s.BlockedDir, kDirRight);
}

}  // namespace
}  // namespace poekhali
