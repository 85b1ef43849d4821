#pragma once
// The one reader of numbers written in the map: a decimal integer with an
// optional sign and optional blanks (spaces or tabs) before and after it.
// Anything else, or a value outside i32, is not a number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace poekhali {

std::optional<std::int32_t> ParseNumber(std::string_view text);

}  // namespace poekhali
