#pragma once
// An item of the catalogue as the record holds it. The table itself is filled
// by the items rules; the record only owns it.
#include <array>
#include <cstdint>
#include <string>

namespace poekhali {

inline constexpr std::int32_t NoItem = -1;
inline constexpr std::int32_t kCatalogueSize = 81;  // ids 0..80

struct ItemRecord {
    std::string Name;
    std::string Description;
    std::int32_t Price = 0;
};

using ItemCatalogue = std::array<ItemRecord, kCatalogueSize>;

}  // namespace poekhali
