// The Qt printer on real fonts: placement, size, fixed pitch, clipping and
// control characters, read back from the surface's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "media/qt_text_printer.h"

namespace poekhali {
namespace {

constexpr Rgb kGround = MakeRgb(0, 128, 128);
constexpr Rgb kWhite = MakeRgb(255, 255, 255);

// The box around every pixel that differs from the ground colour.
struct Ink {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    int count = 0;
    bool Empty() const { return count == 0; }
};

Ink InkOf(const Surface& s, Rgb ground = kGround) {
    Ink ink;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.At(x, y) != ground) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
    return ink;
}

Surface Printed(const std::string& text, int x, int y, int w = 560, int h = 504) {
    Surface s(w, h, kGround);
    QtTextPrinter printer(s);
    printer.SetFont("Courier New", 11, true);
    printer.SetTextColor(kWhite);
    printer.SetTextPos(x, y);
    printer.Print(text);
    return s;
}

TEST(QtTextPrinter, TextCellStartsAtThePositionAndTheSizeIsElevenPointsAt96Dpi) {
    const Surface s = Printed("MMMMMMMMMM", 40, 100);
    const Ink ink = InkOf(s);
    ASSERT_FALSE(ink.Empty());
    // The cell's top is at the position; capitals start a few pixels below it.
    EXPECT_GE(ink.top, 100);
    EXPECT_LE(ink.top, 106);
    EXPECT_LE(ink.bottom, 100 + 16);  // one 16-pixel console row holds the line
    EXPECT_GE(ink.left, 40);
    EXPECT_LE(ink.left, 42);
    // Ten cells of a fixed-pitch face at 14.67 px advance 0.6 em = 8.8 px each.
    EXPECT_GE(ink.right - 40, 80);
    EXPECT_LE(ink.right - 40, 90);
    // Full-coverage pixels carry the text colour exactly.
    int exact = 0;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x) exact += s.At(x, y) == kWhite;
    EXPECT_GT(exact, 50);
}

TEST(QtTextPrinter, CourierNewIsFixedPitchSoColumnsLineUp) {
    // The bar after nine narrow or nine wide letters ends in the same column.
    const Ink narrow = InkOf(Printed("iiiiiiiii|", 8, 8));
    const Ink wide = InkOf(Printed("WWWWWWWWW|", 8, 8));
    const Ink blanks = InkOf(Printed("         |", 8, 8));
    EXPECT_EQ(narrow.right, wide.right);
    EXPECT_EQ(blanks.right, wide.right);
}

TEST(QtTextPrinter, OnlyGlyphsAreDrawnAndEveryPixelStaysOpaque) {
    EXPECT_FALSE(InkOf(Printed("Поехали!", 8, 8)).Empty());  // Cyrillic has glyphs too
    // No background box: the three blank cells between the letters, about
    // 8.8 px each, keep the ground colour over the whole row.
    const Surface s = Printed("M   M", 8, 8);
    ASSERT_FALSE(InkOf(s).Empty());
    for (int y = 0; y < 40; ++y)
        for (int x = 8 + 10; x < 8 + 34; ++x) ASSERT_EQ(s.At(x, y), kGround) << x << "," << y;
    for (const std::uint32_t p : s.pixels) ASSERT_EQ(p >> 24, 0xFFu);
}

TEST(QtTextPrinter, TextIsCutAtTheSurfaceEdges) {
    struct Case {
        const char* name;
        int x, y;
        bool inkExpected;
    };
    const Case cases[] = {
        {"over the right edge", 500, 8, true},
        {"over the bottom edge", 8, 495, true},
        {"above and left of the corner", -20, -6, true},
        {"far right", 100000, 8, false},
        {"far below", 8, INT_MAX - 1, false},
        {"far left", INT_MIN + 1, 8, false},
    };
    const std::string longLine(200, 'W');
    for (const Case& c : cases) {
        const Surface s = Printed(longLine, c.x, c.y);
        EXPECT_EQ(!InkOf(s).Empty(), c.inkExpected) << c.name;
    }
    // The long line reaches the last column and nothing wraps onto a new row.
    const Ink cut = InkOf(Printed(longLine, 500, 8));
    EXPECT_EQ(cut.right, 559);
    EXPECT_LE(cut.bottom, 8 + 16);
}

TEST(QtTextPrinter, ControlCharactersKeepTheTextOnOneLineAndInItsColumns) {
    const std::string controls = std::string("a\tb\nc", 5) + std::string(1, '\0') + "d\re\x7F" + "f\x1B|";
    const Ink withControls = InkOf(Printed(controls, 8, 8));
    const Ink plain = InkOf(Printed("a b c d e f |", 8, 8));
    ASSERT_FALSE(withControls.Empty());
    EXPECT_LE(withControls.bottom, 8 + 16);
    EXPECT_EQ(withControls.right, plain.right);
    // Broken UTF-8 neither stops nor shifts the text.
    const Ink broken = InkOf(Printed("a\xC3" "bcde\xFF" "fgh|", 8, 8));
    EXPECT_EQ(broken.right, InkOf(Printed("a bcde fgh|", 8, 8)).right);
}

TEST(QtTextPrinter, FollowsTheSurfaceWhenItIsResizedAndIgnoresAnEmptyOne) {
    Surface s;
    QtTextPrinter printer(s);
    printer.SetTextColor(kWhite);
    printer.SetTextPos(0, 0);
    printer.Print("nothing to draw on");
    s = Surface(100, 40, kGround);
    printer.Print("MM");
    EXPECT_FALSE(InkOf(s).Empty());
}

}  // namespace
}  // namespace poekhali
