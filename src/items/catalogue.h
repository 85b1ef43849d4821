#pragma once
// The fixed table of every item the hero can be offered, carry or wear.
#include <cstdint>
#include <string>

#include "state/item_record.h"
#include "world/map_format.h"

namespace poekhali {

// Fills ids 0..73 from the game's item table; 74..80 stay empty.
void FillCatalogue(ItemCatalogue& catalogue);

// The name of an item, or empty text for an id without a record (outside
// 0..80); never reads outside the catalogue.
const std::string& ItemName(const ItemCatalogue& catalogue, std::int32_t id);

// What a slot shows for an item id.
struct IconAnswer {
    enum class Kind { Picture, Empty, NoChange };
    Kind kind = Kind::NoChange;
    std::int32_t picture = 0;  // index into imgSubject when kind == Picture
    bool operator==(const IconAnswer&) const = default;
};
IconAnswer ItemIcon(std::int32_t id);

}  // namespace poekhali
