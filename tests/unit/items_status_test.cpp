/*
 * Tests R, which writes a double with one decimal using a given separator, and RefreshStatus,
 * which writes the hero's statistics into lblInfo 7 to 14 through it. R rounds ties to the even
 * tenth, judged on the decimal value, drops a zero tenth, never writes "-0", uses no thousands
 * grouping and throws on NaN or infinity.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "items/status.h"
#include "core/game_error.h"
#include "game/load_step.h"

namespace poekhali {
namespace {

struct RoundCase {
    double x;
    const char* separator;
    std::string expected;
};

// 0.35 is stored just below a tie yet rounds up to 0.4; 99.95 becomes 100.0, written "100";
// DBL_MAX is written with all its integer digits.
TEST(StatusRounding, OneDecimalTiesToEvenOnTheDecimalValue) {
    const RoundCase cases[] = {
        {37.25, ".", "37.2"},  // a decimal tie goes to the even tenth
        {37.25, ",", "37,2"},
        {0.25, ".", "0.2"},
        {0.35, ".", "0.4"},     // stored below 0.35, still a decimal tie
        {0.15, ",", "0,2"},
        {0.05, ".", "0"},
        {-2.55, ".", "-2.6"},
        {-2.65, ".", "-2.6"},
        {99.95, ".", "100"},    // carries into a new digit
        {9.96, ",", "10"},
        {12.96, ".", "13"},
        {0.1 + 0.1 + 0.1, ".", "0.3"},
        {0.1 + 0.1 + 0.1, ",", "0,3"},
        {0.051, ".", "0.1"},    // just past the half rounds up
        {0.0499999, ".", "0"},
        {49.5, ",", "49,5"},
        {50, ",", "50"},
        {0, ".", "0"},
        {-0.0, ".", "0"},
        {-0.04, ".", "0"},      // never "-0"
        {-0.05, ",", "0"},
        {-5, ".", "-5"},
        {-49.45, ",", "-49,4"},
        {1e-300, ".", "0"},
        {-1e-300, ".", "0"},
        {1234567.89, ".", "1234567.9"},  // no thousands separators
        {1e20, ".", "100000000000000000000"},
        {-123456789012.34, ",", "-123456789012,3"},
        {DBL_MAX, ".", "17976931348623157" + std::string(292, '0')},
    };
    for (const RoundCase& c : cases) EXPECT_EQ(R(c.x, c.separator), c.expected) << c.x << " sep " << c.separator;
}

// NaN and both infinities throw instead of returning text.
TEST(StatusRounding, AValueThatIsNoNumberIsTheGamesError) {
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(R(bad, "."), GameError) << bad;
}

// All start values are whole, so the "," separator never appears.
TEST(StatusPanel, AfterTheResetReadsTheStartValues) {
    Game game;
    game.decimalSeparator = ",";
    ResetHero(game);
    const auto& info = game.ui.lblInfo;
    EXPECT_EQ(info[7], "50/50");
    EXPECT_EQ(info[8], "50/50");
    EXPECT_EQ(info[13], "0");
    EXPECT_EQ(info[10], "1");
    EXPECT_EQ(info[9], "50");
    EXPECT_EQ(info[11], "0%");
    EXPECT_EQ(info[12], "0%");
    EXPECT_EQ(info[14], "0");
}

// Energy and health are written as "value/max", immunity and armor with "%", money as a whole
// number: for example, energy 12.96 of 50 gives "13/50".
TEST(StatusPanel, EachLineShowsItsStatistic) {
    struct Case {
        const char* separator;
        double energy, energyMax, health, healthMax, experience, fatigue, speed, immunity, armor;
        std::int32_t money;
        // lblInfo 7, 8, 13, 10, 9, 11, 12, 14
        const char* expected[8];
    } cases[] = {
        {",", 12.96, 50, 37.25, 50, 0.1 + 0.1 + 0.1, 1.05, 49.5, -5, 12.34, 1234567,
         {"13/50", "37,2/50", "0,3", "1", "49,5", "-5%", "12,3%", "1234567"}},
        {".", 0.04, 49.95, -0.04, 60.5, 1e6, 0.15, 0, 100, -0.25, -7,
         {"0/50", "0/60.5", "1000000", "0.2", "0", "100%", "-0.2%", "-7"}},
        {".", 1, 2, 3, 4, 5, 6, 7, 8, 9, INT32_MIN,
         {"1/2", "3/4", "5", "6", "7", "8%", "9%", "-2147483648"}},
    };
    // The labels in the order of expected: energy, health, experience, fatigue, speed, immunity,
    // armor, money.
    const int labels[8] = {7, 8, 13, 10, 9, 11, 12, 14};
    for (const Case& c : cases) {
        Game game;
        game.decimalSeparator = c.separator;
        GameState& s = game.s;
        s.Energy = c.energy;
        s.EnergyMax = c.energyMax;
        s.Health = c.health;
        s.HealthMax = c.healthMax;
        s.Experience = c.experience;
        s.Fatigue = c.fatigue;
        s.Speed = c.speed;
        s.Immunity = c.immunity;
        s.Armor = c.armor;
        s.Money = c.money;
        // The snapshot shows which lines RefreshStatus may not touch.
        const Controls before = game.ui;
        RefreshStatus(game);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(game.ui.lblInfo[labels[k]], c.expected[k]) << "lblInfo(" << labels[k] << ") money " << c.money;
        // The captions and the pack's information line are not the panel's values.
        for (int k : {0, 1, 2, 3, 4, 5, 6, 15, 16}) EXPECT_EQ(game.ui.lblInfo[k], before.lblInfo[k]) << k;
        // The statistics stay unrounded in the record.
        EXPECT_EQ(s.Health, c.health);
        EXPECT_EQ(s.Experience, c.experience);
    }
}

}  // namespace
}  // namespace poekhali
