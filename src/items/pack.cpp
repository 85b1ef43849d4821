#include "items/pack.h"

#include <string>

#include "items/catalogue.h"
#include "core/game_error.h"

namespace poekhali {

namespace {

const char kFreeSlot[] = "Свободная ячейка";

// Every index that comes from a click or from the record is checked here: a
// slot outside its array is the game's error, never a read beside it.
void CheckIndex(int index, int count, const char* what) {
    if (index < 0 || index >= count)
        throw GameError(std::string(what) + ": индекс " + std::to_string(index) + " вне 0.." +
                        std::to_string(count - 1));
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

void SelectPackSlot(Game& game, int slot) {
    CheckIndex(slot, kPackSlots, "Ячейка рюкзака imgPredmet");
    RaisePanel(game, kPanelPack);
    game.ui.shpCur = PackSlotPosition(slot);
    game.s.SelectedSlot = slot;
    const std::int32_t id = game.s.Pack[At(slot)];
    game.ui.lblInfo[16] = id == NoItem ? std::string(kFreeSlot) : ItemName(game.s.Catalogue, id);
}

void EquipmentSlotClick(Game& game, int slot) {
    CheckIndex(slot, kEquipmentSlots, "Ячейка снаряжения imgDospehi");
    if (!game.ui.panelVisible[kPanelPack]) {
        OpenPack(game);
        return;
    }
    GameState& s = game.s;
    CheckIndex(s.SelectedSlot, kPackSlots, "Выбранная ячейка рюкзака SelectedSlot");
    const std::int32_t held = s.Equipment[At(slot)];
    s.Equipment[At(slot)] = s.Pack[At(s.SelectedSlot)];
    s.Pack[At(s.SelectedSlot)] = held;
    // lblInfo(16) keeps the old name until the slot is clicked again.
    RedrawPack(game);
}

void OpenPack(Game& game) {
    game.ui.panelVisible[kPanelPack] = true;
    game.ui.BringToFront(kPanelPack);
}

void PackButtonClick(Game& game, int button) {
    CheckIndex(button, 4, "Кнопка рюкзака cmdPackShow");
    // Only "ok" acts; throwing away, selling and information do nothing yet.
    if (button == 2) game.ui.panelVisible[kPanelPack] = false;
}

void RaisePanel(Game& game, int panel) {
    CheckIndex(panel, kPanelCount, "Панель picFrame");
    game.ui.BringToFront(panel);
}

void RedrawPack(Game& game) {
    for (int i = 0; i < kEquipmentSlots; ++i) DrawSlot(game, game.ui.dospehiPicture[At(i)], i, false);
    for (int j = 0; j < kPackSlots; ++j) DrawSlot(game, game.ui.predmetPicture[At(j)], j, true);
}

void DrawSlot(Game& game, std::int32_t& picture, int slotIndex, bool fromPack) {
    CheckIndex(slotIndex, fromPack ? kPackSlots : kEquipmentSlots,
               fromPack ? "Ячейка рюкзака Pack" : "Ячейка снаряжения Equipment");
    const std::int32_t id = fromPack ? game.s.Pack[At(slotIndex)] : game.s.Equipment[At(slotIndex)];
    const IconAnswer icon = ItemIcon(id);
    switch (icon.kind) {
        case IconAnswer::Kind::Picture: picture = icon.picture; break;
        case IconAnswer::Kind::Empty: picture = kNoPicture; break;
        case IconAnswer::Kind::NoChange: break;  // an id no picture knows: the slot keeps what it shows
    }
}

}  // namespace poekhali
