#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "items/status.h"
#include "play/gather.h"
#include "play_fixture.h"
#include "core/game_error.h"

namespace poekhali {
namespace {

using test::FakeRandom;
using test::LoadedGame;
using test::PlayMap;

// With these two draws a roll yields exactly when the span is 2 or less:
// from a span of 3 on, ⌊0.55 span⌋ ≥ 1 and ⌊0.95 span⌋ is larger still.
const std::vector<float> kYieldsOnlyUpToSpanTwo = {0.55f, 0.95f};

Game GatheringGame(const std::array<std::int32_t, 6>& equipment) {
    Game game = LoadedGame(PlayMap(20, 16));
    game.random = std::make_unique<FakeRandom>(kYieldsOnlyUpToSpanTwo);
    game.s.Equipment = equipment;
    return game;
}

struct Observed {
    int draws = 0;
    std::int32_t counted = 0;
    std::string offered;  // lblType of the offer made, "" for none
};

Observed Attempt(Game& game, const std::string& code, double experience) {
    game.s.Experience = experience;
    game.s.WorkCount = 0;
    game.ui.panelVisible[kPanelOffer] = false;
    game.ui.lblType = "";
    auto& random = static_cast<FakeRandom&>(*game.random);
    const int drawsBefore = random.draws;
    GatherResource(game, code);
    return {random.draws - drawsBefore, game.s.WorkCount,
            game.ui.panelVisible[kPanelOffer] ? game.ui.lblType : std::string()};
}

constexpr int kNothing = 0;
constexpr int kWorkOnly = -1;

// Checks one code with one set of tools: nothing, work only, or a roll whose
// difficulty is pinned by the experience at which it starts to yield.
void ExpectOutcome(const std::array<std::int32_t, 6>& equipment, const std::string& code, int outcome,
                   std::int32_t item, const std::string& what) {
    Game game = GatheringGame(equipment);
    if (outcome == kNothing || outcome == kWorkOnly) {
        const Observed o = Attempt(game, code, 0);
        EXPECT_EQ(o.draws, 0) << what;
        EXPECT_EQ(o.counted, outcome == kWorkOnly ? 1 : 0) << what;
        EXPECT_EQ(o.offered, "") << what;
        return;
    }
    const Observed hard = Attempt(game, code, outcome - 3);  // span 3: no yield
    EXPECT_EQ(hard.draws, 2) << what;
    EXPECT_EQ(hard.counted, 1) << what;
    EXPECT_EQ(hard.offered, "") << what << ": the difficulty is above " << outcome;
    const Observed easy = Attempt(game, code, outcome - 2);  // span 2: yields
    EXPECT_EQ(easy.offered, std::to_string(item)) << what << ": the difficulty is below " << outcome;
    EXPECT_EQ(easy.counted, 1) << what;
}

TEST(GatherResource, WoodGoesByTheToolThatComesFirst) {
    constexpr std::int32_t n = NoItem;
    struct Case {
        const char* code;
        std::array<std::int32_t, 6> equipment;
        int outcome;
        std::int32_t item;
    } cases[] = {
        {"drov1", {n, 0, n, 2, n, n}, 10, 43},  // stone axe before the count's axe
        {"drov1", {n, 2, n, 0, n, n}, 10, 43},  // whichever hand holds it
        {"drov1", {n, 1, n, 4, n, n}, 5, 43},   {"drov1", {n, n, n, 2, n, n}, 2, 43},
        {"drov1", {n, 4, n, 6, n, n}, 100, 43}, {"drov1", {n, 5, n, n, n, n}, 70, 43},
        {"drov1", {n, n, n, 6, n, n}, 40, 43},  {"drov1", {n, 3, n, n, n, n}, kNothing, 0},
        {"drov2", {n, 1, n, 2, n, n}, 30, 44},  {"drov2", {n, 0, n, 2, n, n}, 10, 44},
        {"drov2", {n, 4, n, 0, n, n}, kWorkOnly, 0}, {"drov2", {n, 3, n, 1, n, n}, 30, 44},
        {"drov3", {n, 1, n, n, n, n}, 30, 45},  {"drov3", {n, 6, n, n, n, n}, kWorkOnly, 0},
        {"drov4", {n, n, n, 2, n, n}, 10, 46},  {"drov4", {n, 5, n, n, n, n}, kWorkOnly, 0},
        {"drov5", {n, 1, n, n, n, n}, kWorkOnly, 0}, {"drov5", {n, 1, n, 2, n, n}, 50, 47},
        {"drov5", {n, n, n, 0, n, n}, kWorkOnly, 0}, {"drov5", {n, n, n, 3, n, n}, kNothing, 0},
        {"drov1", {2, n, 2, n, 2, 2}, kNothing, 0},  // tools outside the hands do not count
        {"drov3", {n, n, n, n, n, n}, kNothing, 0},
        {"drov2", {n, 7, n, 43, n, n}, kNothing, 0},  // a club and a log are no tools
    };
    for (const Case& c : cases) {
        std::string what = std::string(c.code) + " with";
        for (std::int32_t id : c.equipment) what += " " + std::to_string(id);
        ExpectOutcome(c.equipment, c.code, c.outcome, c.item, what);
    }
}

TEST(GatherResource, EveryDepositNeedsThePickInAHand) {
    struct Deposit {
        const char* code;
        std::int32_t item;
        int difficulty;
    } deposits[] = {
        {"ruda1", 48, 50},  {"ruda2", 49, 80},  {"ruda3", 50, 100},  {"ruda4", 51, 200}, {"ruda5", 52, 400},
        {"silvr", 53, 150}, {"ygold", 54, 350}, {"rgold", 55, 1000}, {"ggold", 56, 450}, {"bgold", 57, 650},
        {"gldp5", 58, 300}, {"almaz", 59, 500}, {"cherp", 60, 5},    {"rchrp", 61, 50},  {"bchrp", 62, 100},
        {"schrp", 63, 200}, {"rminr", 64, 100}, {"gminr", 65, 80},   {"bminr", 66, 100}, {"pminr", 67, 50},
        {"yminr", 68, 70},
    };
    constexpr std::int32_t n = NoItem;
    for (const Deposit& d : deposits) {
        ExpectOutcome({n, 3, n, n, n, n}, d.code, d.difficulty, d.item, std::string(d.code) + ", pick in slot 1");
        ExpectOutcome({n, 2, n, 3, n, n}, d.code, d.difficulty, d.item, std::string(d.code) + ", pick in slot 3");
        ExpectOutcome({n, 0, n, 2, n, n}, d.code, kNothing, 0, std::string(d.code) + ", axes only");
        ExpectOutcome({3, n, 3, n, 3, 3}, d.code, kNothing, 0, std::string(d.code) + ", pick outside the hands");
    }
}

TEST(GatherResource, EveryHundredthCountedAttemptRaisesExperience) {
    Game game = GatheringGame({NoItem, 1, NoItem, NoItem, NoItem, NoItem});  // work only at "drov5"
    game.s.Experience = 0;
    game.s.WorkCount = 0;
    game.ui.lblInfo[13] = "before";
    for (int attempt = 1; attempt <= 99; ++attempt) GatherResource(game, "drov5");
    EXPECT_EQ(game.s.WorkCount, 99);
    EXPECT_EQ(game.s.Experience, 0);
    EXPECT_EQ(game.ui.lblInfo[13], "before") << "attempts below the hundredth do not refresh the panel";
    GatherResource(game, "drov5");
    EXPECT_EQ(game.s.WorkCount, 0);
    EXPECT_EQ(game.s.Experience, 0.1);
    EXPECT_EQ(game.ui.lblInfo[13], "0.1");
    for (int attempt = 1; attempt <= 100; ++attempt) GatherResource(game, "drov5");
    EXPECT_EQ(game.s.Experience, 0.1 + 0.1);
    GatherResource(game, "drov1");
    EXPECT_EQ(game.s.WorkCount, 1) << "\"drov1\" with the steel axe rolls and counts";
    GatherResource(game, "ruda1");
    EXPECT_EQ(game.s.WorkCount, 1) << "an axe at a deposit counts nothing";
}

TEST(GatherResource, ACountAboveTheRangeStillRisesAtTheNextAttempt) {
    Game game = GatheringGame({NoItem, 3, NoItem, NoItem, NoItem, NoItem});
    game.s.WorkCount = 150;
    game.s.Experience = 2;
    GatherResource(game, "cherp");
    EXPECT_EQ(game.s.WorkCount, 0);
    EXPECT_DOUBLE_EQ(game.s.Experience, 2.1);
}

TEST(YieldRoll, YieldsWhenEitherDrawIsZeroOrBothAgree) {
    struct Case {
        double difficulty, experience;
        float r1, r2;
        bool yields;
    } cases[] = {
        {10, 0, 0.55f, 0.95f, false},  // 5 and 9
        {10, 0, 0.05f, 0.95f, true},   // a = 0
        {10, 0, 0.95f, 0.05f, true},   // b = 0
        {10, 0, 0.51f, 0.59f, true},   // 5 and 5
        {10, 0, 0.49f, 0.51f, false},  // 4 and 5
        {10, 0.3, 0.5f, 0.55f, false},  // span 9.7: 4 and 5 (at span 10 both would be 5)
        {10, 0.5, 0.2f, 0.29f, false},  // span 9.5: 1 and 2 (at span 10 both would be 2)
        {2, 0, 0.99f, 0.51f, true},     // 1 and 1
        {5, 8, 0.5f, 0.9f, true},       // a negative span floors below zero
        {1000, 0, 0.0f, 0.0f, true},
        {1000, 0, 0.999f, 0.998f, false},  // 999 and 998
        {1000, 0, 0.9991f, 0.9999f, true},  // 999 and 999
    };
    for (const Case& c : cases) {
        Game game = LoadedGame(PlayMap(20, 16));
        game.random = std::make_unique<FakeRandom>(std::vector<float>{c.r1, c.r2});
        game.s.Experience = c.experience;
        EXPECT_EQ(YieldRoll(game, c.difficulty), c.yields) << c.difficulty << " " << c.r1 << " " << c.r2;
        EXPECT_EQ(static_cast<FakeRandom&>(*game.random).draws, 2) << "both draws are always made";
    }
}

TEST(YieldRoll, ASpanBeyondI32IsTheGamesErrorNotAWrap) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double difficulty;
        float r;
        bool throws;
    } cases[] = {
        {3e9, 0.5f, false},  // 1.5e9 still fits
        {3e9, 0.9f, true},   {1e300, 0.5f, true}, {-1e300, 0.5f, true}, {nan, 0.5f, true},
        {1e300, 0.0f, false},  // 0 × anything finite is 0
    };
    for (const Case& c : cases) {
        Game game = LoadedGame(PlayMap(20, 16));
        game.random = std::make_unique<FakeRandom>(std::vector<float>{c.r});
        if (c.throws)
            EXPECT_THROW(YieldRoll(game, c.difficulty), GameError) << c.difficulty << " × " << c.r;
        else
            EXPECT_NO_THROW(YieldRoll(game, c.difficulty)) << c.difficulty << " × " << c.r;
    }
}

// A whole span N ≥ 3 yields with probability (3N − 2) / N²: a and b are each
// uniform over 0..N−1, and the roll fails only when both are non-zero and
// differ, (N − 1)(N − 2) of the N² pairs. With N ≤ 2 every roll yields.
// The tolerance is five standard errors of a binomial proportion over the
// rolls made: a correct roll lands outside it with odds below one in a
// million, while the likely slips (a < 0 for a ≤ 0, dropping the a = b
// test, one draw used twice) move the rate by dozens of standard errors.
// The generator is seeded, so the outcome is the same at every run.
TEST(YieldRoll, YieldRateMatchesThePairOdds) {
    constexpr int kRolls = 200'000;
    for (int span : {2, 5, 10, 100, 1000}) {
        Game game = LoadedGame(PlayMap(20, 16));
        game.random = std::make_unique<MixRandom>();
        game.random->Seed(31337.25f + static_cast<float>(span));
        game.s.Experience = 0;
        int yields = 0;
        for (int i = 0; i < kRolls; ++i)
            if (YieldRoll(game, span)) ++yields;
        const double rate = static_cast<double>(yields) / kRolls;
        const double n = span;
        const double expected = span <= 2 ? 1.0 : (3 * n - 2) / (n * n);
        const double standardError = std::sqrt(expected * (1 - expected) / kRolls);
        if (span <= 2)
            EXPECT_EQ(yields, kRolls) << "span " << span;
        else
            EXPECT_NEAR(rate, expected, 5 * standardError) << "span " << span;
    }
}

TEST(YieldRoll, ExperienceShrinksTheSpan) {
    // At "cherp" (difficulty 5) an experience of 3 leaves a span of 2: every roll yields.
    Game game = LoadedGame(PlayMap(20, 16));
    game.random = std::make_unique<MixRandom>();
    game.random->Seed(777.5f);
    game.s.Experience = 3;
    for (int i = 0; i < 10'000; ++i) ASSERT_TRUE(YieldRoll(game, 5)) << "roll " << i;
}

}  // namespace
}  // namespace poekhali
