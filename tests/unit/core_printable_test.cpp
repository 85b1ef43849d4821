// Messages stay whole and readable whatever bytes of a map they quote.
#include <gtest/gtest.h>

#include <string>

#include "core/game_error.h"
#include "core/printable.h"

namespace poekhali {
namespace {

// Well-formed UTF-8 outside the C0 and C1 control ranges is kept as it is. Every other byte
// becomes \x with two upper-case hex digits. The one exception is tab, which is written as \t.
TEST(PrintableText, EscapesWhatWouldCutOrGarbleAMessage) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"plain ASCII and Russian stay", "Код «grass» не число", "Код «grass» не число"},
        {"four-byte UTF-8 stays", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"NUL", std::string("a\0b", 3), "a\\x00b"},
        {"tab, CR, LF, DEL", "\t\r\n\x7F", "\\t\\x0D\\x0A\\x7F"},
        {"single bytes of a Windows code page", "\xCA\xEE\xE4", "\\xCA\\xEE\\xE4"},
        {"a sequence cut by the end", "\xD0", "\\xD0"},
        {"an overlong form of '/'", "\xC0\xAF", "\\xC0\\xAF"},
        {"a UTF-16 surrogate in UTF-8", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"a C1 control character", "\xC2\x85", "\\xC2\\x85"},
        {"the first character after C1 stays", "\xC2\xA0", "\xC2\xA0"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.name;
}

// The length of 4 keeps the NUL inside the string. what() must still end with the text after it.
// The NUL becomes \x00, directly followed by the 12 that came after it.
TEST(GameError, KeepsTheWholeMessageWhenAMapByteIsANul) {
    const GameError error("Код «" + std::string("0\0" "12", 4) + "»: строка 15");
    EXPECT_STREQ(error.what(), "Код «0\\x0012»: строка 15");
}

}  // namespace
}  // namespace poekhali
