#pragma once
// The offer dialog: the only way items reach the pack.
#include <cstdint>

#include "state/game.h"

namespace poekhali {

inline constexpr std::int32_t kOfferAsk = -1;
inline constexpr std::int32_t kOfferRefuse = 0;
inline constexpr std::int32_t kOfferAccept = 1;

// Whether an item id can be offered at all: 0..99, the ids a slot picture
// knows (81..99 have a picture but no name, like 74..80).
bool Offerable(std::int32_t itemId);

void OfferItem(Game& game, std::int32_t itemId, std::int32_t mode);
void OfferButtonClick(Game& game, int button);  // cmdOk(0) accept, cmdOk(1) refuse

}  // namespace poekhali
