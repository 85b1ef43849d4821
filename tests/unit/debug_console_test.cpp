// The developer console: typing, submitting, the history ring, the two
// commands and what it draws.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "debug/console.h"
#include "debug_recording_printer.h"
#include "play/input.h"
#include "core/game_error.h"

namespace poekhali {
namespace {

using test::DebugLine;
using test::PrintedLine;
using test::RecordingPrinter;

// Every character reaches the console one by one, as the map view sends them.
void Type(Game& game, std::u32string_view keys) {
    // Each character is sent to ConsoleKey on its own, in order. No line is ever passed in as a
    // whole.
    for (const char32_t c : keys) ConsoleKey(game, c);
}

// What a line typed into an opened console and submitted is recorded as.
std::string Submitted(std::u32string_view line) {
    // This starts from a new game. The first Enter opens the console, the line is typed, and the
    // second Enter submits it. The first submission goes to slot 1, and its record is ":: > "
    // followed by the line as typed.
    Game game;
    Type(game, U"\r");
    Type(game, line);
    Type(game, U"\r");
    EXPECT_EQ(game.s.HistoryIndex, 1);
    return game.s.ConsoleHistory[1];
}

// Keys typed while the console is closed are dropped. Enter either opens the console or submits
// the line, and the line is cleared after a submission.
TEST(ConsoleKey, OpeningAndSubmittingAndTheHistoryLine) {
    struct Case {
        const char* name;
        std::u32string keys;
        bool open;
        std::string text;     // the line being typed afterwards
        std::int32_t index;   // HistoryIndex afterwards
        std::string slot1;    // ConsoleHistory[1] afterwards
    };
    const Case cases[] = {
        {"the opening Enter writes no history", U"\r", true, "", 0, ""},
        {"characters typed while closed are lost", U"gm on", false, "", 0, ""},
        {"an empty submission", U"\r\r", false, "", 1, ":: > "},
        {"typed, then submitted", U"\rhello\r", false, "", 1, ":: > hello"},
        {"closed keys before opening are lost", U"abc\rd\r", false, "", 1, ":: > d"},
        {"still typing", U"\rgm o", true, "gm o", 0, ""},
        {"Backspace on an empty line does nothing", U"\r\b\bx\r", false, "", 1, ":: > x"},
        {"Backspace drops the last character", U"\rabc\b\bz\r", false, "", 1, ":: > az"},
        {"Backspace while closed is lost", U"\b\rq\r", false, "", 1, ":: > q"},
        {"blanks are kept as typed", U"\r  a  \r", false, "", 1, ":: >   a  "},
        {"a second Enter after closing opens again", U"\ra\r\r", true, "", 1, ":: > a"},
    };
    for (const Case& c : cases) {
        Game game;
        Type(game, c.keys);
        EXPECT_EQ(game.s.ConsoleOn, c.open ? kTrue : kFalse) << c.name;
        EXPECT_EQ(game.s.ConsoleText, c.text) << c.name;
        EXPECT_EQ(game.s.HistoryIndex, c.index) << c.name;
        EXPECT_EQ(game.s.ConsoleHistory[1], c.slot1) << c.name;
        // Every slot except 1 must stay empty, so each case writes at most one history slot.
        for (int i = 0; i < kHistoryLines; ++i)
            if (i != 1) {
                EXPECT_EQ(game.s.ConsoleHistory[static_cast<std::size_t>(i)], "") << c.name << " slot " << i;
            }
    }
}

// The line is kept as UTF-8. Backspace removes one whole code point, whatever its byte length. In
// "ёж" followed by three backspaces, the third finds the line already empty and does nothing.
TEST(ConsoleKey, TheLineIsUtf8AndBackspaceNeverSplitsACharacter) {
    struct Case {
        const char* name;
        std::u32string line;
        std::string recorded;
    };
    const Case cases[] = {
        {"Cyrillic as typed", U"Привет, мир", ":: > Привет, мир"},
        {"two-byte letter dropped whole", U"при\b", ":: > пр"},
        {"three-byte character dropped whole", U"a€\b", ":: > a"},
        {"four-byte character dropped whole", U"a\U0001F600\b", ":: > a"},
        {"everything dropped", U"ёж\b\b\b", ":: > "},
        {"control characters are appended", std::u32string(U"a\tb\0c\x1B", 6), std::string(":: > a\tb\0c\x1B", 11)},
        {"a lone surrogate half is replaced", U"a" + std::u32string(1, 0xD800) + U"b", ":: > a\xEF\xBF\xBD" "b"},
        {"a value past the last code point is replaced", U"a" + std::u32string(1, 0x110000),
         ":: > a\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(Submitted(c.line), c.recorded) << c.name;
}

TEST(ConsoleKey, CommandsAreTheWholeLineInAnyLetterCase) {
    struct Case {
        std::u32string line;
        bool overlayBefore;
        bool overlayAfter;
        std::int32_t pageAfter;  // the page starts at 2
    };
    const Case cases[] = {
        {U"gm on", false, true, 1},    {U"GM ON", false, true, 1},     {U"Gm oN", false, true, 1},
        {U"gm off", true, false, 2},   {U"GM OFF", true, false, 2},    {U"gM OfF", true, false, 2},
        {U"gm on", true, true, 1},  // already on: back to page 1
        // Not commands: nothing is trimmed, nothing else is close enough.
        {U" gm on", false, false, 2},  {U"gm on ", false, false, 2},   {U"gm  on", false, false, 2},
        {U"gmon", false, false, 2},    {U"gm on\t", false, false, 2},  {U"gm of", true, true, 2},
        {U" gm off", true, true, 2},   {U"gm off ", true, true, 2},    {U"gm", false, false, 2},
        {U"гм он", false, false, 2},   {U"Gм on", false, false, 2},    {U"", true, true, 2},
    };
    for (const Case& c : cases) {
        Game game;
        // The overlay flag and timer 3 are set to the same starting value, and the page is set to
        // 2. This makes it visible which of the three each line changes.
        game.s.OverlayOn = c.overlayBefore ? kTrue : kFalse;
        game.ui.timer3Enabled = c.overlayBefore;
        game.s.OverlayPage = 2;
        Type(game, U"\r");
        Type(game, c.line);
        Type(game, U"\r");
        // Each char32_t is narrowed to a char, so the name reads correctly only for ASCII lines.
        const std::string name(c.line.begin(), c.line.end());  // only for the message
        EXPECT_EQ(game.s.OverlayOn, c.overlayAfter ? kTrue : kFalse) << name;
        EXPECT_EQ(game.ui.timer3Enabled, c.overlayAfter) << name;
        EXPECT_EQ(game.s.OverlayPage, c.pageAfter) << name;
        // Every submission closes the console, whether or not the line was a command.
        EXPECT_EQ(game.s.ConsoleOn, kFalse) << name;
    }
}

TEST(ConsoleKey, CtrlHAndCtrlMActAsBackspaceAndEnter) {
    Game game;
    // 0x0D and 0x08 are the codes that Ctrl+M and Ctrl+H type. The x is removed again, which
    // leaves "gm on".
    for (const char32_t c : {U'\x0D', U'g', U'm', U'x', U'\x08', U' ', U'o', U'n', U'\x0D'}) ConsoleKey(game, c);
    EXPECT_EQ(game.s.ConsoleHistory[1], ":: > gm on");
    EXPECT_EQ(game.s.OverlayOn, kTrue);
}

TEST(ConsoleKey, TheHistoryRingStartsAtSlotOneAndWraps) {
    Game game;
    // There are 21 submissions into a ring of 20 slots. Submission n goes to slot n % 20: the 20th
    // goes to slot 0, and the 21st goes to slot 1 over the 1st.
    for (int n = 1; n <= 21; ++n) {
        Type(game, U"\r");
        for (const char c : std::to_string(n)) ConsoleKey(game, static_cast<char32_t>(c));
        Type(game, U"\r");
        // Slot n for the first 19, then slot 0 for the 20th.
        EXPECT_EQ(game.s.HistoryIndex, n % kHistoryLines) << n;
    }
    EXPECT_EQ(game.s.HistoryIndex, 1);
    EXPECT_EQ(game.s.ConsoleHistory[1], ":: > 21");  // the 21st overwrote the first
    EXPECT_EQ(game.s.ConsoleHistory[0], ":: > 20");
    EXPECT_EQ(game.s.ConsoleHistory[2], ":: > 2");
    EXPECT_EQ(game.s.ConsoleHistory[19], ":: > 19");
}

TEST(ConsoleKey, AHistoryIndexOutsideTheRingIsTheGamesError) {
    // The values include INT_MAX, where adding one would overflow an int, and INT_MIN.
    for (const std::int32_t index : {INT_MAX, -5, INT_MIN}) {
        Game game;
        game.s.HistoryIndex = index;
        Type(game, U"\rx");
        // Opening the console and typing x must not throw. Only the submitting Enter, which writes
        // to the slot, is expected to throw.
        EXPECT_THROW(ConsoleKey(game, U'\r'), GameError) << index;
    }
}

TEST(ConsoleKey, TheBlankOfGmOffTurnsThePageBeforeTheOverlayGoesOff) {
    Game game;
    Type(game, U"\rgm on\r");
    ASSERT_EQ(game.s.OverlayPage, 1);
    // A space on the map turns the overlay page from 1 to 2.
    MapKeyDown(game, kKeySpace);
    ASSERT_EQ(game.s.OverlayPage, 2);
    // The map view hands the blank to the key-down handler and to the console.
    for (const char32_t c : std::u32string_view(U"\rgm off\r")) {
        // The blank reaches MapKeyDown before ConsoleKey. The page turns to 3 while the overlay is
        // still on, and the Enter that turns it off leaves the page at 3.
        if (c == U' ') MapKeyDown(game, kKeySpace);
        ConsoleKey(game, c);
    }
    EXPECT_EQ(game.s.OverlayOn, kFalse);
    EXPECT_FALSE(game.ui.timer3Enabled);
    EXPECT_EQ(game.s.OverlayPage, 3);
}

TEST(LowerCaseUtf8, LatinGreekAndCyrillicCapitals) {
    const std::pair<std::string, std::string> cases[] = {
        {"GM ON", "gm on"},
        {"ПРИВЕТ, ЁЖ! Їжак Ґ", "привет, ёж! їжак ґ"},
        {"ÀÉÎÕÜ×Þ", "àéîõü×þ"},
        {"ŁÓDŹ Ÿ", "łódź ÿ"},
        {"ΑΒΓ Ω Ά", "αβγ ω ά"},
        {"already small 123 !?", "already small 123 !?"},
        {"A\xFF" "B\xD0", "a\xFF" "b\xD0"},  // broken bytes stay as they are
        {"\xC0\x81", "\xC0\x81"},             // an overlong 'A' is no letter
    };
    // Latin, Greek and Cyrillic capitals are lowered, while × stays as it is. Bytes that are not
    // valid UTF-8, overlong forms included, are copied through unchanged.
    for (const auto& [in, out] : cases) EXPECT_EQ(LowerCaseUtf8(in), out) << in;
}

TEST(DrawConsole, HistoryInSlotOrderThenTheCommandLineOverLineTwelve) {
    Game game;
    game.s.ConsoleOn = kTrue;
    for (int i = 0; i < kHistoryLines; ++i)
        game.s.ConsoleHistory[static_cast<std::size_t>(i)] = ":: > line " + std::to_string(i);
    game.s.ConsoleHistory[5].clear();
    game.s.ConsoleText = "gm o";
    RecordingPrinter printer;
    DrawConsole(game, printer);

    std::vector<PrintedLine> expected;
    const Rgb white = MakeRgb(255, 255, 255);
    for (int i = 0; i < kHistoryLines; ++i)
        expected.push_back(DebugLine(8, 8 + 16 * i, white, i == 5 ? "" : ":: > line " + std::to_string(i)));
    expected.push_back(DebugLine(8, 200, white, "Command: gm o"));
    EXPECT_EQ(printer.lines, expected);
    EXPECT_EQ(printer.lines[12].y, printer.lines.back().y);
}

}  // namespace
}  // namespace poekhali
