#pragma once
// The pack of 45 slots, the six equipment slots and the panels' raising.
#include <cstdint>

#include "state/game.h"

namespace poekhali {

void SelectPackSlot(Game& game, int slot);         // click on imgPredmet(slot)
void EquipmentSlotClick(Game& game, int slot);     // click on imgDospehi(slot)
void OpenPack(Game& game);                         // click on imgPak
void PackButtonClick(Game& game, int button);      // click on cmdPackShow(button)
void RaisePanel(Game& game, int panel);            // click on a panel's own surface
void RedrawPack(Game& game);
// Gives one slot picture its new value from Pack or Equipment.
void DrawSlot(Game& game, std::int32_t& picture, int slotIndex, bool fromPack);

}  // namespace poekhali
