#include "play/gather.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "items/offer.h"
#include "items/status.h"
#include "core/checked.h"
#include "core/game_error.h"
#include "world/map_format.h"

namespace poekhali {

namespace {

// The hands of the figure: only tools held here work a resource.
constexpr int kHandSlots[] = {1, 3};
// Every hundredth counted attempt the hero gets better at gathering.
constexpr std::int32_t kAttemptsPerRise = 100;
constexpr double kExperienceRise = 0.1;

bool Holds(const GameState& s, std::int32_t tool) {
    for (int slot : kHandSlots)
        if (s.Equipment[slot] == tool) return true;
    return false;
}

struct Attempt {
    int outcome = kToolDoesNothing;  // kToolDoesNothing, kToolWorksOnly or a difficulty
    std::int32_t item = NoItem;
};

Attempt ChooseAttempt(const GameState& s, const TypeCode& type) {
    if (const WoodCode* wood = type.wood) {
        for (std::int32_t tool : wood->preference)
            if (Holds(s, tool)) return {wood->byTool[static_cast<std::size_t>(tool)], wood->item};
        return {};
    }
    if (const DepositCode* deposit = type.deposit) {
        if (Holds(s, kPickItem)) return {deposit->difficulty, deposit->item};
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

void GatherResource(Game& game, std::string_view code) { GatherResource(game, ReadTypeCode(code)); }

void GatherResource(Game& game, const TypeCode& type) {
    const Attempt attempt = ChooseAttempt(game.s, type);
    if (attempt.outcome == kToolDoesNothing) return;
    if (attempt.outcome != kToolWorksOnly && YieldRoll(game, attempt.outcome)) OfferItem(game, attempt.item, kOfferAsk);
    CountWork(game);
}

bool YieldRoll(Game& game, double difficulty) {
    const double span = difficulty - game.s.Experience;
    const std::int32_t a = FloorToI32(span, game.random->Next(), game.s, difficulty);
    const std::int32_t b = FloorToI32(span, game.random->Next(), game.s, difficulty);
    return a <= 0 || b <= 0 || a == b;
}

}  // namespace poekhali
