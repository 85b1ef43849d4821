#include "play/cell_action.h"

#include <array>
#include <optional>

#include "items/offer.h"
#include "items/status.h"
#include "play/gather.h"
#include "world/number.h"

namespace poekhali {

namespace {

constexpr std::string_view kBlankCode = "     ";

// Amounts by the code's digit 1..9 (digit 0 empties or fills instead). The
// two tables part from digit 6 on: there is no gain of 30.
constexpr std::array<double, 10> kDrain = {0, 2, 4, 8, 16, 20, 30, 50, 70, 100};
constexpr std::array<double, 10> kGain = {0, 2, 4, 8, 16, 20, 50, 70, 100, 200};

std::string CodeAt(const Game& game, Layer layer) {
    // LineOrEmpty: a position outside the map reads as empty, never outside a layer.
    return std::string(CellCode(game.map.LineOrEmpty(layer, game.s.HeroY), game.s.HeroX));
}

void Drain(double& stat, int digit) {
    if (digit == 0)
        stat = 0;
    else
        stat -= kDrain[static_cast<std::size_t>(digit)];  // no lower bound
}

void Restore(double& stat, double max, int digit) {
    if (digit == 0) {
        stat = max;
        return;
    }
    stat += kGain[static_cast<std::size_t>(digit)];
    if (stat > max) stat = max;
}

// Applies a drain or shrine code; false when the code is none of them.
bool ApplyDrainOrShrine(GameState& s, std::string_view code) {
    if (code.size() != 5 || code[4] < '0' || code[4] > '9') return false;
    const std::string_view family = code.substr(0, 4);
    const int digit = code[4] - '0';
    if (family == "kill") {
        Drain(s.Health, digit);
    } else if (family == "utom") {
        Drain(s.Energy, digit);
    } else if (family == "adde") {
        Restore(s.Energy, s.EnergyMax, digit);
    } else if (family == "addl") {
        Restore(s.Health, s.HealthMax, digit);
    } else if (family == "adef") {
        Restore(s.Energy, s.EnergyMax, digit);
        Restore(s.Health, s.HealthMax, digit);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool CellAction(Game& game) {
    GameState& s = game.s;
    // Every attempt draws from a generator seeded afresh from the clock.
    game.random->Seed(game.timeOfDay());

    s.CellObject = CodeAt(game, Layer::Object);
    s.CellType = CodeAt(game, Layer::Type);
    s.CellDoor = CodeAt(game, Layer::Door);
    s.CellInfo = CodeAt(game, Layer::Info);
    s.CellSubject = CodeAt(game, Layer::Subject);

    if (ApplyDrainOrShrine(s, s.CellType))
        RefreshStatus(game);
    else if (IsResourceCode(s.CellType))
        GatherResource(game, s.CellType);

    // The item lying on the cell is offered at every attempt, blocked or not.
    // A subject code that is not a number (a short row's remnant, say) lies
    // on no item: nothing is offered and the walk goes on.
    if (s.CellSubject != kBlankCode) {
        if (const std::optional<std::int32_t> id = ParseNumber(s.CellSubject)) OfferItem(game, *id, kOfferAsk);
    }
    return s.CellObject == kBlankCode;
}

}  // namespace poekhali
