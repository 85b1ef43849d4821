#pragma once
// Text that came from a map file, made fit for a message of one line. A map
// is single-byte text and may hold any byte: a NUL would end the message
// where it stands (an error's message is read as a C string), a line end
// would break it, and a byte that is no UTF-8 shows as nothing or as a
// stray sign. Such bytes are written as escapes: \t for a tab, \xNN for the
// rest; UTF-8 letters (the messages' own Russian) stay as they are.
#include <string>
#include <string_view>

namespace poekhali {

namespace printable_detail {

// The length of the well-formed UTF-8 sequence of a printable character
// that starts at text[i], or 0.
inline std::size_t PrintableSequence(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned c = at(i);
    if (c >= 0x20 && c < 0x7F) return 1;
    const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        const unsigned b = at(k);
        return b >= lo && b <= hi;
    };
    // C2 80..9F would be the C1 control characters: escaped like C0 ones.
    if (c == 0xC2) return cont(i + 1, 0xA0) ? 2 : 0;
    if (c >= 0xC3 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c == 0xE0) return cont(i + 1, 0xA0) && cont(i + 2) ? 3 : 0;
    if (c == 0xED) return cont(i + 1, 0x80, 0x9F) && cont(i + 2) ? 3 : 0;  // no surrogates
    if (c >= 0xE1 && c <= 0xEF) return cont(i + 1) && cont(i + 2) ? 3 : 0;
    if (c == 0xF0) return cont(i + 1, 0x90) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c == 0xF4) return cont(i + 1, 0x80, 0x8F) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    return 0;
}

}  // namespace printable_detail

inline std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = printable_detail::PrintableSequence(text, i)) {
            out.append(text, i, n);
            i += n;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i++]);
        if (byte == '\t') {
            out += "\\t";
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

}  // namespace poekhali
