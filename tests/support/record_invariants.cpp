/*
 * Checks a Game's state record against its rules in a fixed order and returns text naming the
 * first one broken, or an empty string when all hold. Positions are checked first, then the view's
 * bounds, the hero's cell, the slots and the counters. Arithmetic on coordinates is done in 64
 * bits, so products and differences of 32-bit fields cannot overflow.
 */
#include "support/record_invariants.h"

#include <cstdint>

#include "items/offer.h"
#include "world/map_format.h"
#include "world/map_state.h"

namespace poekhali::test {

namespace {

// The view's top-left cell may go from 0 to MapMax − span, or only 0 on a
// map smaller than the view.
std::int64_t ViewLimit(std::int32_t max, std::int32_t span) {
    // Example: MapMaxX 40 with span 16 gives 24; MapMaxX 10 gives 0, so the view is pinned at the
    // left.
    return static_cast<std::int64_t>(max) - span > 0 ? static_cast<std::int64_t>(max) - span : 0;
}

// An empty slot, or an item whose picture a slot can show.
bool ValidSlotId(std::int32_t id) { return id == -1 || Offerable(id); }

}  // namespace

std::string BrokenInvariant(const Game& game) {
    const GameState& s = game.s;
    // Cells are 35 pixels wide and 36 tall here. Example: HeroX 9 and MapX 2 require HeroPixelX
    // 245.
    if (static_cast<std::int64_t>(s.HeroPixelX) != 35LL * (static_cast<std::int64_t>(s.HeroX) - s.MapX))
        return "HeroPixelX != 35 * (HeroX - MapX)";
    if (static_cast<std::int64_t>(s.HeroPixelY) != 36LL * (static_cast<std::int64_t>(s.HeroY) - s.MapY))
        return "HeroPixelY != 36 * (HeroY - MapY)";
    if (s.MapX < 0 || s.MapX > ViewLimit(game.map.MapMaxX, 16)) return "MapX outside 0..max(0, MapMaxX - 16)";
    if (s.MapY < 0 || s.MapY > ViewLimit(game.map.MapMaxY, 13)) return "MapY outside 0..max(0, MapMaxY - 13)";
    // The cell (7, 6) is exempt from the entry rule.
    const bool startCell = s.HeroX == 7 && s.HeroY == 6;
    // The hero's column within the Object line of its row must hold a code that ObjectLetsIn
    // accepts.
    if (!startCell && !ObjectLetsIn(CellCode(game.map.LineOrEmpty(Layer::Object, s.HeroY), s.HeroX)))
        return "the hero stands on a cell whose Object code is not five blanks";
    // Each Pack slot is -1 for empty or an id Offerable accepts.
    for (std::int32_t id : s.Pack)
        if (!ValidSlotId(id)) return "Pack holds id " + std::to_string(id);
    for (std::int32_t id : s.Equipment)
        if (!ValidSlotId(id)) return "Equipment holds id " + std::to_string(id);
    if (s.SelectedSlot < 0 || s.SelectedSlot > 44) return "SelectedSlot outside 0..44";
    if (s.WorkCount < 0 || s.WorkCount > 99) return "WorkCount outside 0..99";
    if (s.HistoryIndex < 0 || s.HistoryIndex > 19) return "HistoryIndex outside 0..19";
    if (s.OverlayPage < 0 || s.OverlayPage > 3) return "OverlayPage outside 0..3";
    return {};
}

}  // namespace poekhali::test
