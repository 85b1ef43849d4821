// The diagnostics overlay: the three pages, their texts, places and colours.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "debug/console.h"
#include "debug/overlay.h"
#include "debug_recording_printer.h"
#include "game/frame.h"
#include "core/game_error.h"
#include "support/map_fixture.h"

namespace poekhali {
namespace {

using test::DebugLine;
using test::PrintedLine;
using test::RecordingPrinter;

// Page one prints its size lines in kSizes and its position lines in kPositions; pages two and
// three print in white. The recording printer starts with a colour none of these use, so a line
// printed without setting a colour fails the comparison.
constexpr Rgb kSizes = MakeRgb(165, 225, 255);
constexpr Rgb kPositions = MakeRgb(0, 225, 0);
constexpr Rgb kWhite = MakeRgb(255, 255, 255);

// Draws into a fresh RecordingPrinter and returns each line with its place, colour and font, so a
// test compares the whole page at once.
std::vector<PrintedLine> Drawn(const Game& game) {
    RecordingPrinter printer;
    DrawOverlay(game, printer);
    return printer.lines;
}

// The page is not range-checked here, so tests can also build games on pages 0, -1 or INT_MAX.
Game OverlayOnPage(std::int32_t page) {
    Game game;
    game.map = test::MapFromText(test::RingMap(20, 15));
    game.s.OverlayOn = kTrue;
    game.s.OverlayPage = page;
    return game;
}

TEST(DrawOverlay, PageOneSizesAndPositions) {
    Game game = OverlayOnPage(1);
    ASSERT_EQ(game.map.MapMaxX, 20);
    ASSERT_EQ(game.map.MapMaxY, 15);
    game.s.MapX = 3;
    game.s.MapY = 2;
    game.s.HeroX = 10;
    game.s.HeroY = 9;
    game.s.TargetX = 12;
    game.s.TargetY = -1;
    game.s.ClickX = -7;
    game.s.ClickY = 0;
    // Worked numbers: chars are 20*5 = 100 by 15, and pixels are 20*35 = 700 by 15*36 = 540. The
    // centre is HeroX - MapX = 10-3 = 7 and HeroY - MapY = 9-2 = 7. The two hero lines print
    // TargetX/Y and ClickX/Y as they are, negatives included. Lines step 16 pixels, with a
    // 24-pixel gap from 356 to 380 between the two blocks.
    const std::vector<PrintedLine> expected = {
        DebugLine(8, 324, kSizes, "Map (size)     : 20x15 (cell)"),
        DebugLine(8, 340, kSizes, "                 100x15 (chars)"),
        DebugLine(8, 356, kSizes, "                 700x540 (pixels)"),
        DebugLine(8, 380, kPositions, "Map (position) : X = 3 - Y = 2"),
        DebugLine(8, 396, kPositions, "Map (center)   : X = 7 - Y = 7"),
        DebugLine(8, 412, kPositions, "Hero (position): X = 10 - Y = 9"),
        DebugLine(8, 428, kPositions, "Hero (center)  : X = 12 - Y = -1"),
        DebugLine(8, 444, kPositions, "Hero (center2) : X = -7 - Y = 0"),
    };
    EXPECT_EQ(Drawn(game), expected);
}

TEST(DrawOverlay, PageTwoFrameRateAndPageThreeCellCodes) {
    Game game = OverlayOnPage(2);
    game.s.Fps = 57;
    // Page two is the single FPS line at (480, 8).
    EXPECT_EQ(Drawn(game), std::vector<PrintedLine>{DebugLine(480, 8, kWhite, "FPS: 57")});

    // Page three uses the same five y places as page one's position block. Each code is printed
    // between brackets, so blank codes stay visible.
    game.s.OverlayPage = 3;
    auto codeLines = [](const char* object, const char* type, const char* door, const char* info,
                        const char* subject) {
        return std::vector<PrintedLine>{
            DebugLine(8, 380, kWhite, std::string("Object : ") + object),
            DebugLine(8, 396, kWhite, std::string("Type   : ") + type),
            DebugLine(8, 412, kWhite, std::string("Door   : ") + door),
            DebugLine(8, 428, kWhite, std::string("Info   : ") + info),
            DebugLine(8, 444, kWhite, std::string("Subject: ") + subject),
        };
    };
    // Before the hero has tried any cell every code is empty.
    EXPECT_EQ(Drawn(game), codeLines("[]", "[]", "[]", "[]", "[]"));
    game.s.CellObject = "     ";
    game.s.CellType = "tree1";
    game.s.CellDoor = " d 1 ";
    game.s.CellInfo = "     ";
    game.s.CellSubject = "   12";
    EXPECT_EQ(Drawn(game), codeLines("[     ]", "[tree1]", "[ d 1 ]", "[     ]", "[   12]"));
}

TEST(DrawOverlay, APageOutsideOneToThreeDrawsNothing) {
    for (const std::int32_t page : {0, 4, -1, INT_MAX, INT_MIN}) EXPECT_TRUE(Drawn(OverlayOnPage(page)).empty()) << page;
}

TEST(DrawOverlay, AHugeMapOrPositionIsAnOverflowErrorBeforeAnythingIsPrinted) {
    struct Case {
        const char* name;
        std::int32_t maxX, maxY, heroX, mapX;
    };
    // Each case sets one term one step past INT_MAX: MapMaxX*5 in chars, MapMaxX*35 in pixels,
    // MapMaxY*36 in pixels, or HeroX - MapX = INT_MIN - 1. The empty printer shows that every
    // check runs before the first line is printed.
    const Case cases[] = {
        {"MapMaxX * 5", INT_MAX / 5 + 1, 15, 0, 0},
        {"MapMaxX * 35", INT_MAX / 35 + 1, 15, 0, 0},
        {"MapMaxY * 36", 20, INT_MAX / 36 + 1, 0, 0},
        {"HeroX - MapX", 20, 15, INT_MIN, 1},
    };
    for (const Case& c : cases) {
        Game game = OverlayOnPage(1);
        game.map.MapMaxX = c.maxX;
        game.map.MapMaxY = c.maxY;
        game.s.HeroX = c.heroX;
        game.s.MapX = c.mapX;
        RecordingPrinter printer;
        EXPECT_THROW(DrawOverlay(game, printer), GameError) << c.name;
        EXPECT_TRUE(printer.lines.empty()) << c.name;
    }
    // Just inside the limits every value is printed whole.
    Game game = OverlayOnPage(1);
    // INT_MAX/35 = 61356675, giving 61356675*5 = 306783375 chars and 61356675*35 = 2147483625
    // pixels. INT_MAX/36 = 59652323, giving 59652323*36 = 2147483628 pixels.
    game.map.MapMaxX = INT_MAX / 35;
    game.map.MapMaxY = INT_MAX / 36;
    const std::vector<PrintedLine> lines = Drawn(game);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1].text, "                 306783375x59652323 (chars)");
    EXPECT_EQ(lines[2].text, "                 2147483625x2147483628 (pixels)");
}

TEST(DrawOverlay, FrameRateAfterTimerTicksOnAnotherPage) {
    Game game = OverlayOnPage(0);
    // Typing the console command between carriage returns switches the overlay to page 1, as the
    // ASSERT confirms.
    for (const char32_t c : std::u32string_view(U"\rgm on\r")) ConsoleKey(game, c);
    ASSERT_EQ(game.s.OverlayPage, 1);
    // Nothing counted yet: the first tick copies the 0, the second the 1 the
    // first one left behind.
    FrameRateTick(game);
    game.s.OverlayPage = 2;
    EXPECT_EQ(Drawn(game).at(0).text, "FPS: 0");
    // The tick below runs while page three is shown, and page two then shows its result, so the
    // rate is kept up on every page.
    game.s.OverlayPage = 3;
    FrameRateTick(game);
    game.s.OverlayPage = 2;
    EXPECT_EQ(Drawn(game).at(0).text, "FPS: 1");
}

}  // namespace
}  // namespace poekhali
