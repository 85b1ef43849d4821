#include "debug/console.h"

#include <cstdint>

#include "core/checked.h"

namespace poekhali {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A character the keyboard cannot really send (a lone surrogate half, a value
// past the last code point) is kept as the replacement character, so the line
// always stays valid UTF-8.
void AppendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Drops the whole last character, however many bytes it takes.
void DropLastCharacter(std::string& text) {
    if (text.empty()) return;
    std::size_t end = text.size() - 1;
    // A UTF-8 character has at most three continuation bytes after its lead.
    for (int i = 0; i < 3 && end > 0 && IsContinuation(text[end]); ++i) --end;
    text.erase(end);
}

constexpr char32_t kBrokenByte = 0xFFFFFFFF;

// Reads one character at `pos` and moves past it. A broken or overlong
// sequence reads as kBrokenByte and takes its first byte alone.
char32_t NextCharacter(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t c = b0;
    char32_t least = 0;
    if (b0 < 0x80) {
        ++pos;
        return c;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1, c = b0 & 0x1F, least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2, c = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3, c = b0 & 0x07, least = 0x10000;
    } else {
        ++pos;
        return kBrokenByte;
    }
    if (s.size() - pos <= static_cast<std::size_t>(extra)) {
        ++pos;
        return kBrokenByte;
    }
    for (int i = 1; i <= extra; ++i) {
        if (!IsContinuation(s[pos + i])) {
            ++pos;
            return kBrokenByte;
        }
        c = (c << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    }
    if (c < least || c > 0x10FFFF) {
        ++pos;
        return kBrokenByte;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

char32_t LowerCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0xC0) return c;
    // Latin-1 capitals À..Þ, but not the multiplication sign.
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    // Latin Extended-A: capitals and small letters alternate in pairs.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    // Greek.
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    // Cyrillic: Ѐ..Џ, А..Я, and the paired letters after the basic alphabet.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) return c | 1;
    if (c == 0x4C0) return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c + 1 : c;
    return c;
}

// "gm on": the overlay shows from page 1 and the frame-rate timer runs.
// "gm off": both stop; the page stays where it was.
void RunCommand(Game& game, const std::string& line) {
    const std::string command = LowerCaseUtf8(line);
    if (command == "gm on") {
        game.s.OverlayOn = kTrue;
        game.ui.timer3Enabled = true;
        game.s.OverlayPage = 1;
    } else if (command == "gm off") {
        game.s.OverlayOn = kFalse;
        game.ui.timer3Enabled = false;
    }
}

void Submit(Game& game) {
    std::int32_t next = AddI32(game.s.HistoryIndex, 1, "HistoryIndex");
    if (next > kHistoryLines - 1) next = 0;
    if (next < 0)
        throw GameError("Индекс вне массива ConsoleHistory(0.." + std::to_string(kHistoryLines - 1) +
                        "): " + std::to_string(next));
    game.s.HistoryIndex = next;
    game.s.ConsoleHistory[static_cast<std::size_t>(next)] = ":: > " + game.s.ConsoleText;
    RunCommand(game, game.s.ConsoleText);
    game.s.ConsoleText.clear();
    game.s.ConsoleOn = kFalse;
}

}  // namespace

std::string LowerCaseUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = NextCharacter(utf8, pos);
        const char32_t lower = c == kBrokenByte ? c : LowerCase(c);
        if (lower == c) out.append(utf8.substr(start, pos - start));
        else AppendUtf8(out, lower);
    }
    return out;
}

void ConsoleKey(Game& game, char32_t code) {
    if (code == kConsoleEnter) {
        if (game.s.ConsoleOn != kTrue) {
            game.s.ConsoleOn = kTrue;  // the opening Enter adds nothing
            return;
        }
        Submit(game);
        return;
    }
    if (game.s.ConsoleOn != kTrue) return;  // typed while closed: lost
    if (code == kConsoleBackspace) DropLastCharacter(game.s.ConsoleText);
    else AppendUtf8(game.s.ConsoleText, code);
}

void SetDebugFont(TextPrinter& printer) { printer.SetFont("Courier New", 11, true); }

void DrawConsole(const Game& game, TextPrinter& printer) {
    SetDebugFont(printer);
    printer.SetTextColor(MakeRgb(255, 255, 255));
    for (std::int32_t i = 0; i < kHistoryLines; ++i) {
        printer.SetTextPos(8, 8 + 16 * i);
        printer.Print(game.s.ConsoleHistory[static_cast<std::size_t>(i)]);
    }
    // The command line stands on history line 12's row and is printed over it.
    printer.SetTextPos(8, 200);
    printer.Print("Command: " + game.s.ConsoleText);
}

}  // namespace poekhali
