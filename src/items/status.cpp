#include "items/status.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/game_error.h"

namespace poekhali {

namespace {

// A decimal value as the player would read it: sign, the digits before the
// point and the digits after it.
struct DecimalText {
    bool negative = false;
    std::string whole;     // at least one digit
    std::string fraction;  // possibly empty
};

// The shortest decimal digits that read back as exactly x. Rounding works on
// these digits rather than on the binary value, so 37.25 is a true tie and
// goes to 37.2, and 0.35 (stored a hair below 0.35) still counts as 0.35.
DecimalText ShortestDecimal(double x) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    if (ec != std::errc{}) throw GameError("Не удалось записать число " + std::to_string(x));
    std::string text(buf, end);  // "-3.725e+01"
    DecimalText out;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        out.negative = true;
        ++pos;
    }
    const std::size_t e = text.find('e', pos);
    std::string digits;
    for (std::size_t i = pos; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    // digits = d0 d1 d2 ... with the point after d0, moved by the exponent.
    const int pointAt = exponent + 1;
    if (pointAt <= 0) {
        out.whole = "0";
        out.fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        out.whole = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        out.whole = digits.substr(0, static_cast<std::size_t>(pointAt));
        out.fraction = digits.substr(static_cast<std::size_t>(pointAt));
    }
    return out;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string R(double x, const std::string& decimalSeparator) {
    if (!std::isfinite(x)) throw GameError("Показатель героя не является числом: " + std::to_string(x));
    const DecimalText d = ShortestDecimal(x);
    // Tenths as one integer: the whole digits followed by the first decimal.
    std::string tenths = d.whole + (d.fraction.empty() ? '0' : d.fraction[0]);
    const std::string rest = d.fraction.size() > 1 ? d.fraction.substr(1) : std::string();
    bool up = false;
    if (!rest.empty()) {
        if (rest[0] > '5') {
            up = true;
        } else if (rest[0] == '5') {
            const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
            const bool odd = (tenths.back() - '0') % 2 == 1;
            up = beyondHalf || odd;  // an exact half goes to the even tenth
        }
    }
    if (up) Increment(tenths);
    const char tenth = tenths.back();
    std::string whole = tenths.substr(0, tenths.size() - 1);
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    std::string out = whole;
    if (tenth != '0') out += decimalSeparator + tenth;
    // A value that rounds to zero is written "0", never "-0".
    if (d.negative && out != "0") out.insert(out.begin(), '-');
    return out;
}

void RefreshStatus(Game& game) {
    const GameState& s = game.s;
    const std::string& sep = game.decimalSeparator;
    auto& info = game.ui.lblInfo;
    info[7] = R(s.Energy, sep) + "/" + R(s.EnergyMax, sep);
    info[8] = R(s.Health, sep) + "/" + R(s.HealthMax, sep);
    info[13] = R(s.Experience, sep);
    info[10] = R(s.Fatigue, sep);
    info[9] = R(s.Speed, sep);
    info[11] = R(s.Immunity, sep) + "%";
    info[12] = R(s.Armor, sep) + "%";
    info[14] = std::to_string(s.Money);
}

}  // namespace poekhali
