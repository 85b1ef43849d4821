#include "items/offer.h"

namespace poekhali {

// Filled in with the offer dialog.
void OfferItem(Game&, std::int32_t, std::int32_t) {}
void OfferButtonClick(Game&, int) {}

}  // namespace poekhali
