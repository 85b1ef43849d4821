// The Qt printer on real fonts: placement, size, fixed pitch, clipping and
// control characters, read back from the surface's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "media/qt_text_printer.h"
#include "render/block_width.h"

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

// A ground where every pixel differs, as the map's pictures under a line.
Surface Speckled(int w, int h) {
    Surface s(w, h);
    std::uint32_t v = 0x9E3779B9u;
    for (std::uint32_t& p : s.pixels) {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        p = 0xFF000000u | (v & 0xFFFFFFu);
    }
    return s;
}

TEST(QtTextPrinter, KeptLinesPrintThePixelsQtPrints) {
    const char* texts[] = {
        ":: > gm on",
        "Map (size)     : 99x79 (cell)",
        "                 3500x2844 (pixels)",
        "Hero (center2) : X = -12 - Y = 2147483647",
        "Subject: [     ]",
        "FPS: 101",
        "Command: Поехали! ёЁ щука",
        "a\tb\x7F\x1B|broken \xC3 utf-8",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    };
    const Rgb colours[] = {kWhite, MakeRgb(165, 225, 255), MakeRgb(0, 225, 0), MakeRgb(1, 2, 3)};
    // At the console's and overlay's places, and cut at each edge of the surface.
    const std::pair<int, int> places[] = {{8, 8}, {480, 8}, {8, 444}, {-13, 20}, {520, 30}, {30, -9}, {40, 495}};
    const Surface ground = Speckled(560, 504);
    // With each block width this processor has.
    for (const BlockWidth blendWidth : BlockWidthsHere()) {
        UseBlockWidth(blendWidth);
        Surface byQt = ground, kept = ground;
        QtTextPrinter qt(byQt, false), lines(kept);
        int prints = 0, inked = 0;
        for (int frame = 0; frame < 2; ++frame)  // the second frame prints every line from the kept ones
            for (const Rgb colour : colours)
                for (const char* text : texts)
                    for (const auto& [x, y] : places) {
                        byQt.pixels = kept.pixels = ground.pixels;
                        for (QtTextPrinter* printer : {&qt, &lines}) {
                            printer->SetFont("Courier New", 11, true);
                            printer->SetTextColor(colour);
                            printer->SetTextPos(x, y);
                            printer->Print(text);
                        }
                        ++prints;
                        inked += byQt.pixels != ground.pixels;
                        if (kept.pixels == byQt.pixels) continue;
                        const auto at = static_cast<int>(
                            std::mismatch(kept.pixels.begin(), kept.pixels.end(), byQt.pixels.begin()).first -
                            kept.pixels.begin());
                        UseBlockWidth(BlockWidthsHere().front());
                        FAIL() << "\"" << text << "\" in " << std::hex << colour << std::dec << " at (" << x << ", " << y
                               << "), frame " << frame << ", blocks " << static_cast<int>(blendWidth) << ": pixel ("
                               << at % ground.width << ", " << at / ground.width << ")";
                    }
        EXPECT_TRUE(lines.KeepsLines()) << "Qt's blend on this platform is not the one the kept lines use";
        EXPECT_FALSE(qt.KeepsLines());
        // Lines that start beyond the right edge, or whose ink lies above the
        // top, leave none; all others do.
        EXPECT_GT(inked, prints * 9 / 10) << "lines that printed something";
    }
    UseBlockWidth(BlockWidthsHere().front());
}

TEST(QtTextPrinter, AKeptLineIsItsTextInItsFontAndColour) {
    // The same text in another colour, font or size is another line.
    Surface a(300, 40, kGround);
    QtTextPrinter printer(a);
    const auto print = [&](Surface& target, const char* face, double points, bool bold, Rgb colour) {
        target = Surface(300, 40, kGround);
        printer.SetFont(face, points, bold);
        printer.SetTextColor(colour);
        printer.SetTextPos(4, 4);
        printer.Print("Поехали 123");
    };
    print(a, "Courier New", 11, true, kWhite);
    const Surface white = a;
    print(a, "Courier New", 11, true, MakeRgb(0, 225, 0));
    EXPECT_NE(a.pixels, white.pixels) << "colour";
    print(a, "Courier New", 11, false, kWhite);
    EXPECT_NE(a.pixels, white.pixels) << "weight";
    print(a, "Courier New", 14, true, kWhite);
    EXPECT_NE(a.pixels, white.pixels) << "size";
    print(a, "Courier New", 11, true, kWhite);
    EXPECT_EQ(a.pixels, white.pixels) << "the first line again";
}

// The rows a line may change, as the printer reports them for the map view's
// row comparison: every changed pixel lies inside, and a kept line names its
// own rows, not the whole surface.
TEST(QtTextPrinter, LastPrintedRowsHoldEveryChangedPixel) {
    Surface ground(560, 504);
    std::uint32_t v = 0x9E3779B9u;
    for (std::uint32_t& p : ground.pixels) {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        p = 0xFF000000u | (v & 0xFFFFFFu);
    }
    struct Case {
        const char* name;
        std::string text;
        int x, y;
        bool wholeSurface;  // printed by Qt: any row may change
    } cases[] = {
        {"middle", "Command: gm on", 8, 200, false},
        {"cut at the top", "FPS: 97", 480, -7, false},
        {"cut at the foot", "Жж Ёё gj", 20, 497, false},
        {"above the surface", "MMMM", 20, -60, false},
        {"a line too long to keep", std::string(700, 'W'), 0, 100, true},
    };
    Surface target = ground;
    QtTextPrinter printer(target);
    printer.SetFont("Courier New", 11, true);
    printer.SetTextColor(kWhite);
    for (const Case& c : cases) {
        target = ground;
        printer.SetTextPos(c.x, c.y);
        printer.Print(c.text);
        const RowBand rows = printer.LastPrintedRows();
        for (int y = 0; y < target.height; ++y) {
            if (std::memcmp(target.Row(y), ground.Row(y), 4 * 560) == 0) continue;
            EXPECT_TRUE(y >= rows.top && y < rows.bottom)
                << c.name << ": row " << y << " outside " << rows.top << ".." << rows.bottom;
        }
        if (c.wholeSurface) {
            EXPECT_LE(rows.top, 0) << c.name;
            EXPECT_GE(rows.bottom, target.height) << c.name;
        } else {
            EXPECT_LE(rows.bottom - rows.top, 60) << c.name;
        }
    }
    printer.Print("");
    EXPECT_EQ(printer.LastPrintedRows().bottom - printer.LastPrintedRows().top, 0) << "nothing printed";
}

}  // namespace
}  // namespace poekhali
