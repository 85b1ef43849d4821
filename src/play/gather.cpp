#include "play/gather.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "items/offer.h"
#include "items/status.h"
#include "shell/checked.h"
#include "shell/game_error.h"

namespace poekhali {

namespace {

// The hands of the figure: only tools held here work a resource.
constexpr int kHandSlots[] = {1, 3};
constexpr std::int32_t kPick = 3;
// Every hundredth counted attempt the hero gets better at gathering.
constexpr std::int32_t kAttemptsPerRise = 100;
constexpr double kExperienceRise = 0.1;

// What one tool does at one resource: nothing, work without a roll, or a
// roll against a difficulty.
constexpr int kNothing = 0;
constexpr int kWorkOnly = -1;

struct Wood {
    std::string_view code;
    std::int32_t item;
    std::array<int, 7> byTool;      // indexed by the tool's item id 0..6
    std::array<std::int32_t, 6> preference;  // the tool that comes first decides
};

// Tool 3 is the pick: it does nothing at a tree.
constexpr Wood kWoods[] = {
    {"drov1", 43, {10, 5, 2, kNothing, 100, 70, 40}, {0, 1, 2, 4, 5, 6}},
    {"drov2", 44, {kWorkOnly, 30, 10, kNothing, kWorkOnly, kWorkOnly, kWorkOnly}, {1, 2, 0, 4, 5, 6}},
    {"drov3", 45, {kWorkOnly, 30, 10, kNothing, kWorkOnly, kWorkOnly, kWorkOnly}, {1, 2, 0, 4, 5, 6}},
    {"drov4", 46, {kWorkOnly, 30, 10, kNothing, kWorkOnly, kWorkOnly, kWorkOnly}, {1, 2, 0, 4, 5, 6}},
    {"drov5", 47, {kWorkOnly, kWorkOnly, 50, kNothing, kWorkOnly, kWorkOnly, kWorkOnly}, {2, 0, 1, 4, 5, 6}},
};

struct Deposit {
    std::string_view code;
    std::int32_t item;
    int difficulty;
};

// Ore, gold, gems, skulls and crystals: all dug with the pick.
constexpr Deposit kDeposits[] = {
    {"ruda1", 48, 50},  {"ruda2", 49, 80},  {"ruda3", 50, 100}, {"ruda4", 51, 200},  {"ruda5", 52, 400},
    {"silvr", 53, 150}, {"ygold", 54, 350}, {"rgold", 55, 1000}, {"ggold", 56, 450}, {"bgold", 57, 650},
    {"gldp5", 58, 300}, {"almaz", 59, 500}, {"cherp", 60, 5},   {"rchrp", 61, 50},   {"bchrp", 62, 100},
    {"schrp", 63, 200}, {"rminr", 64, 100}, {"gminr", 65, 80},  {"bminr", 66, 100},  {"pminr", 67, 50},
    {"yminr", 68, 70},
};

bool Holds(const GameState& s, std::int32_t tool) {
    for (int slot : kHandSlots)
        if (s.Equipment[slot] == tool) return true;
    return false;
}

struct Attempt {
    int outcome = kNothing;  // kNothing, kWorkOnly or a difficulty
    std::int32_t item = NoItem;
};

Attempt ChooseAttempt(const GameState& s, std::string_view code) {
    for (const Wood& wood : kWoods) {
        if (wood.code != code) continue;
        for (std::int32_t tool : wood.preference)
            if (Holds(s, tool)) return {wood.byTool[static_cast<std::size_t>(tool)], wood.item};
        return {};
    }
    for (const Deposit& deposit : kDeposits) {
        if (deposit.code != code) continue;
        if (Holds(s, kPick)) return {deposit.difficulty, deposit.item};
        return {};
    }
    return {};
}

void CountWork(Game& game) {
    GameState& s = game.s;
    s.WorkCount = AddI32(s.WorkCount, 1, "WorkCount");
    if (s.WorkCount >= kAttemptsPerRise) {
        s.Experience += kExperienceRise;
        s.WorkCount = 0;
        RefreshStatus(game);
    }
}

// ⌊span × r⌋ as an i32. The tables keep the span within ±1000 plus the
// experience; a span beyond i32 is the game's overflow error, never a silent
// conversion.
std::int32_t FloorToI32(double span, float r, const GameState& s, double difficulty) {
    const double v = std::floor(span * static_cast<double>(r));
    if (!(v >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          v <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        throw GameError("Переполнение целого числа (i32) в броске добычи: сложность " + std::to_string(difficulty) +
                        ", опыт " + std::to_string(s.Experience) + ", случайное " + std::to_string(r));
    return static_cast<std::int32_t>(v);
}

}  // namespace

bool IsResourceCode(std::string_view code) {
    for (const Wood& wood : kWoods)
        if (wood.code == code) return true;
    for (const Deposit& deposit : kDeposits)
        if (deposit.code == code) return true;
    return false;
}

void GatherResource(Game& game, std::string_view code) {
    const Attempt attempt = ChooseAttempt(game.s, code);
    if (attempt.outcome == kNothing) return;
    if (attempt.outcome != kWorkOnly && YieldRoll(game, attempt.outcome)) OfferItem(game, attempt.item, kOfferAsk);
    CountWork(game);
}

bool YieldRoll(Game& game, double difficulty) {
    const double span = difficulty - game.s.Experience;
    const std::int32_t a = FloorToI32(span, game.random->Next(), game.s, difficulty);
    const std::int32_t b = FloorToI32(span, game.random->Next(), game.s, difficulty);
    return a <= 0 || b <= 0 || a == b;
}

}  // namespace poekhali
