// The console and the overlay printed with real fonts over the map view's
// colours, read back from the pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "debug/console.h"
#include "debug/overlay.h"
#include "render/map_canvas.h"
#include "media/qt_text_printer.h"
#include "support/map_fixture.h"

namespace poekhali {
namespace {

constexpr Rgb kWhite = MakeRgb(255, 255, 255);

// Rows [from, to) in which at least one pixel has the colour.
std::vector<int> RowsWith(const Surface& s, Rgb colour) {
    std::vector<int> rows;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.At(x, y) == colour) {
                rows.push_back(y);
                break;
            }
    return rows;
}

bool AnyInRows(const std::vector<int>& rows, int from, int to) {
    for (const int y : rows)
        if (y >= from && y < to) return true;
    return false;
}

Surface Draw(const std::function<void(TextPrinter&)>& draw) {
    Surface s(kMapViewWidth, kMapViewHeight, kMapBackground);
    QtTextPrinter printer(s);
    draw(printer);
    return s;
}

TEST(OverlayPixels, PageOneLinesStandAtTheirRowsInTheirColours) {
    Game game;
    game.map = test::MapFromText(test::RingMap(20, 15));
    game.s.OverlayOn = kTrue;
    game.s.OverlayPage = 1;
    game.s.MapX = 3;
    game.s.HeroX = 10;
    const Surface s = Draw([&](TextPrinter& p) { DrawOverlay(game, p); });

    const std::vector<int> blue = RowsWith(s, MakeRgb(165, 225, 255));
    const std::vector<int> green = RowsWith(s, MakeRgb(0, 225, 0));
    ASSERT_FALSE(blue.empty());
    ASSERT_FALSE(green.empty());
    EXPECT_GE(blue.front(), 324);
    EXPECT_LT(blue.back(), 356 + 16);
    EXPECT_GE(green.front(), 380);
    EXPECT_LT(green.back(), 460);
    for (const int y : {324, 340, 356}) EXPECT_TRUE(AnyInRows(blue, y, y + 16)) << y;
    for (const int y : {380, 396, 412, 428, 444}) EXPECT_TRUE(AnyInRows(green, y, y + 16)) << y;
    // The size lines hold no white and the map colour shows between the rows.
    EXPECT_TRUE(RowsWith(s, kWhite).empty());
    EXPECT_EQ(s.At(300, 10), kMapBackground);
}

TEST(OverlayPixels, ValuesOfPageOneLineUpUnderEachOther) {
    // Labels of one width in a fixed-pitch face: the "X = " values of the
    // position lines start in one column, so equal values end in one column.
    Game game;
    game.map = test::MapFromText(test::RingMap(20, 15));
    game.s.OverlayPage = 1;
    game.s.MapX = game.s.MapY = 0;  // the view's centre is then the hero's cell
    game.s.HeroX = game.s.HeroY = 7;
    game.s.TargetX = game.s.TargetY = 7;
    game.s.ClickX = game.s.ClickY = 7;
    const Surface s = Draw([&](TextPrinter& p) { DrawOverlay(game, p); });
    auto rightmostInk = [&](int top) {
        int right = -1;
        for (int y = top; y < top + 16; ++y)
            for (int x = 0; x < s.width; ++x)
                if (s.At(x, y) != kMapBackground) right = std::max(right, x);
        return right;
    };
    const int first = rightmostInk(396);
    ASSERT_GT(first, 8);
    for (const int y : {412, 428, 444}) EXPECT_EQ(rightmostInk(y), first) << y;
}

TEST(ConsolePixels, TheCommandLineIsDrawnOverHistoryLineTwelve) {
    Game game;
    game.s.ConsoleOn = kTrue;
    game.s.ConsoleHistory[12] = ":: > the twelfth line is long";
    game.s.ConsoleText = "gm on";
    const Surface both = Draw([&](TextPrinter& p) { DrawConsole(game, p); });
    auto printed = [](const std::string& text) {
        return Draw([&](TextPrinter& p) {
            p.SetFont("Courier New", 11, true);
            p.SetTextColor(kWhite);
            p.SetTextPos(8, 200);
            p.Print(text);
        });
    };
    const Surface history = printed(":: > the twelfth line is long");
    const Surface command = printed("Command: gm on");

    const std::vector<int> rows = RowsWith(both, kWhite);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 200);
    EXPECT_LT(rows.back(), 216);  // not placed below the history
    int fromHistoryOnly = 0;
    for (int y = 0; y < both.height; ++y)
        for (int x = 0; x < both.width; ++x) {
            const bool inkH = history.At(x, y) != kMapBackground, inkC = command.At(x, y) != kMapBackground;
            if (history.At(x, y) == kWhite || command.At(x, y) == kWhite) {
                ASSERT_EQ(both.At(x, y), kWhite) << x << "," << y;
            }
            if (both.At(x, y) != kMapBackground) {
                ASSERT_TRUE(inkH || inkC) << x << "," << y;
            }
            fromHistoryOnly += history.At(x, y) == kWhite && !inkC;
        }
    // Both are there: the history line shows where the command line has no ink.
    EXPECT_GT(fromHistoryOnly, 20);
}

}  // namespace
}  // namespace poekhali
