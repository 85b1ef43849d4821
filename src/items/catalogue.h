#pragma once
// The fixed table of every item the hero can be offered, carry or wear.
#include <array>
#include <cstdint>
#include <string>

namespace poekhali {

inline constexpr std::int32_t NoItem = -1;
inline constexpr std::int32_t kCatalogueSize = 81;  // ids 0..80
// The highest id a slot picture knows; 74..99 have pictures but no name.
inline constexpr std::int32_t kLastPicturedItem = 99;

struct ItemRecord {
    std::string Name;
    std::string Description;
    std::int32_t Price = 0;
};

using ItemCatalogue = std::array<ItemRecord, kCatalogueSize>;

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
