#include "play/cell_action.h"

#include <optional>

#include "items/offer.h"
#include "items/status.h"
#include "play/gather.h"
#include "world/map_format.h"

namespace poekhali {

namespace {

std::string CodeAt(const Game& game, Layer layer) {
    // LineOrEmpty: a position outside the map reads as empty, never outside a layer.
    return std::string(CellCode(game.map.LineOrEmpty(layer, game.s.HeroY), game.s.HeroX));
}

void Drain(double& stat, int digit) {
    if (digit == 0)
        stat = 0;
    else
        stat -= kDrainAmounts[static_cast<std::size_t>(digit)];  // no lower bound
}

void Restore(double& stat, double max, int digit) {
    if (digit == 0) {
        stat = max;
        return;
    }
    stat += kGainAmounts[static_cast<std::size_t>(digit)];
    if (stat > max) stat = max;
}

// Applies a drain or shrine; false when the code is none of them.
bool ApplyDrainOrShrine(GameState& s, const TypeCode& type) {
    switch (type.family) {
        case TypeFamily::DrainHealth: Drain(s.Health, type.digit); return true;
        case TypeFamily::DrainEnergy: Drain(s.Energy, type.digit); return true;
        case TypeFamily::RestoreEnergy: Restore(s.Energy, s.EnergyMax, type.digit); return true;
        case TypeFamily::RestoreHealth: Restore(s.Health, s.HealthMax, type.digit); return true;
        case TypeFamily::RestoreBoth:
            Restore(s.Energy, s.EnergyMax, type.digit);
            Restore(s.Health, s.HealthMax, type.digit);
            return true;
        default: return false;
    }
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

    const TypeCode type = ReadTypeCode(s.CellType);
    if (ApplyDrainOrShrine(s, type))
        RefreshStatus(game);
    else if (type.family == TypeFamily::Wood || type.family == TypeFamily::Deposit)
        GatherResource(game, type);

    // The item lying on the cell is offered at every attempt, blocked or not.
    // A subject code that is not a number (a short row's remnant, say) lies
    // on no item: nothing is offered and the walk goes on.
    if (const std::optional<std::int32_t> id = ReadSubjectId(s.CellSubject)) OfferItem(game, *id, kOfferAsk);
    return ObjectLetsIn(s.CellObject);
}

}  // namespace poekhali
