#include "items/pack.h"

namespace poekhali {

// Filled in with the pack and equipment.
void SelectPackSlot(Game&, int) {}
void EquipmentSlotClick(Game&, int) {}
void OpenPack(Game&) {}
void PackButtonClick(Game&, int) {}
void RaisePanel(Game& game, int panel) { game.ui.BringToFront(panel); }
void RedrawPack(Game&) {}
void DrawSlot(Game&, std::int32_t&, int, bool) {}

}  // namespace poekhali
