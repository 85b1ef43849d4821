#include "items/offer.h"

#include <string>

#include "items/catalogue.h"
#include "items/pack.h"
#include "core/game_error.h"
#include "world/number.h"

namespace poekhali {

namespace {

void Ask(Game& game, std::int32_t itemId) {
    game.ui.lblMasg = "Желаете получить " + ItemName(game.s.Catalogue, itemId) + "?";
    game.ui.lblType = std::to_string(itemId);
    game.ui.panelVisible[kPanelOffer] = true;
    game.ui.BringToFront(kPanelOffer);
}

void Accept(Game& game, std::int32_t itemId) {
    for (std::int32_t& slot : game.s.Pack) {
        if (slot == NoItem) {
            slot = itemId;
            RedrawPack(game);
            return;
        }
    }
    // A full pack: the item is lost, nothing is redrawn.
}

}  // namespace

bool Offerable(std::int32_t itemId) { return itemId >= 0 && itemId <= kLastPicturedItem; }

void OfferItem(Game& game, std::int32_t itemId, std::int32_t mode) {
    if (mode == kOfferRefuse) return;
    // The map's Subject layer can carry any number. An id that no slot
    // picture knows would sit in the pack invisible and nameless, so it is
    // neither asked about nor stored.
    if (!Offerable(itemId)) return;
    if (mode == kOfferAsk)
        Ask(game, itemId);
    else
        Accept(game, itemId);
}

void OfferButtonClick(Game& game, int button) {
    if (button != 0 && button != 1)
        throw GameError("Кнопка предложения cmdOk: индекс " + std::to_string(button) + " вне 0..1");
    const std::optional<std::int32_t> id = ParseNumber(game.ui.lblType);
    if (!id) throw GameError("Номер предмета в lblType не является числом: \"" + game.ui.lblType + "\"");
    OfferItem(game, *id, button == 0 ? kOfferAccept : kOfferRefuse);
    game.ui.panelVisible[kPanelOffer] = false;
}

}  // namespace poekhali
