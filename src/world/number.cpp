#include "world/number.h"

namespace poekhali {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::optional<std::int32_t> ParseNumber(std::string_view text) {
    // Nearly every number of a map is a code of five bare digits, read for
    // each view cell at every frame: those are read straight away.
    if (text.size() == 5) {
        const auto d = [&](std::size_t i) { return static_cast<std::uint32_t>(text[i]) - '0'; };
        const std::uint32_t d0 = d(0), d1 = d(1), d2 = d(2), d3 = d(3), d4 = d(4);
        if ((d0 > 9) + (d1 > 9) + (d2 > 9) + (d3 > 9) + (d4 > 9) == 0)
            return static_cast<std::int32_t>(d0 * 10000 + d1 * 1000 + d2 * 100 + d3 * 10 + d4);
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    std::int64_t value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) return std::nullopt;  // beyond i32 whatever the sign
        ++i;
    }
    if (i == digitsStart) return std::nullopt;
    while (i < n && IsBlank(text[i])) ++i;
    if (i != n) return std::nullopt;
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace poekhali
