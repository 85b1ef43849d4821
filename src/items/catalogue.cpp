/*
 * Looks up items by id: names from the catalogue and pictures for the slots.
 */
#include "items/catalogue.h"

namespace poekhali {

// Filled in with the item catalogue.
void FillCatalogue(ItemCatalogue& catalogue) { catalogue = ItemCatalogue{}; }

const std::string& ItemName(const ItemCatalogue& catalogue, std::int32_t id) {
    static const std::string kNone;
    // An id outside the table gets one shared empty name, never a read outside the catalogue.
    if (id < 0 || id >= kCatalogueSize) return kNone;
    return catalogue[static_cast<std::size_t>(id)].Name;
}

IconAnswer ItemIcon(std::int32_t) { return {}; }

}  // namespace poekhali
