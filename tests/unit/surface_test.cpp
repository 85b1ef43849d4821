/*
 * Tests the Surface raster routines: BitBlt with its three operations, MaskedCopy, PaintScaled,
 * Clear and ClearRows. Pixels builds opaque surfaces from 0xRRGGBB values, and Colours strips the
 * alpha byte, so most checks compare colours only, in row-by-row order. Each test draws onto a
 * fresh or copied surface and compares the whole result. Together they cover clipping at all four
 * edges, row bands, unknown operation codes and a copy of a surface onto itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "render/surface.h"
#include "core/game_error.h"

namespace poekhali {
namespace {

// A surface whose pixels are given row by row as 0xRRGGBB values.
Surface Pixels(std::int32_t w, std::int32_t h, std::vector<Rgb> values) {
    Surface s(w, h);
    // The alpha byte is forced to 0xFF, so every filled pixel is opaque; pixels past the given
    // values keep whatever Surface(w, h) puts there.
    for (std::size_t i = 0; i < values.size(); ++i) s.pixels[i] = 0xFF000000u | values[i];
    return s;
}

std::vector<Rgb> Colours(const Surface& s) {
    std::vector<Rgb> out;
    for (auto p : s.pixels) out.push_back(p & 0xFFFFFFu);
    return out;
}

TEST(RasterCopy, OperationsPixelByPixel) {
    // a & b is 0x1000A5 and (a | ~b) masked to 24 bits is 0xD3F0A5, so each operation gives a
    // colour the other two don't.
    const Rgb a = 0x12F0A5, b = 0x3C0FFF;
    struct Case {
        const char* name;
        std::uint32_t op;
        Rgb expected;
    } cases[] = {
        {"SRCAND", SRCAND, a & b},
        {"MERGEPAINT", MERGEPAINT, (a | ~b) & 0xFFFFFFu},
        {"SRCCOPY", SRCCOPY, b},
    };
    for (const Case& c : cases) {
        Surface dst = Pixels(1, 1, {a});
        BitBlt(dst, 0, 0, 1, 1, Pixels(1, 1, {b}), 0, 0, c.op);
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.name;
        // The top byte must stay 0xFF whatever the operation does to the colour bits, MERGEPAINT's
        // NOT included.
        EXPECT_EQ(dst.pixels[0] >> 24, 0xFFu) << c.name << ": alpha stays opaque";
    }
    EXPECT_EQ(SRCAND, 0x008800C6u);
    EXPECT_EQ(MERGEPAINT, 0x00BB0226u);
}

TEST(RasterCopy, MaskThenPictureLeavesTheSurroundAndPaintsTheFigure) {
    const Rgb ground = 0x408020, figure = 0xC03010, white = 0xFFFFFF, black = 0;
    Surface dst = Pixels(2, 1, {ground, ground});
    const Surface mask = Pixels(2, 1, {black, white});
    const Surface pic = Pixels(2, 1, {figure, white});
    // MERGEPAINT gives dst | ~mask: where the mask is black the pixel turns white, and where it is
    // white, 0 is ORed in and the ground is left as it was.
    BitBlt(dst, 0, 0, 2, 1, mask, 0, 0, MERGEPAINT);
    EXPECT_EQ(Colours(dst), (std::vector<Rgb>{white, ground}));
    // SRCAND then gives white & figure = figure, and ground & white = ground.
    BitBlt(dst, 0, 0, 2, 1, pic, 0, 0, SRCAND);
    EXPECT_EQ(Colours(dst), (std::vector<Rgb>{figure, ground}));

    Surface fused = Pixels(2, 1, {ground, ground});
    MaskedCopy(fused, 0, 0, 2, 1, mask, pic);
    EXPECT_EQ(Colours(fused), Colours(dst)) << "the one-pass copy gives what the two copies give";
}

// For example, at x = -2 only source column 2 lands, at destination column 0, so 3 and 6 run down
// the left edge.
TEST(RasterCopy, ClipsAtTheEdgesOfBothSurfaces) {
    // 3 × 2 source with distinct pixels, copied onto a 4 × 3 black surface.
    const Surface src = Pixels(3, 2, {1, 2, 3, 4, 5, 6});
    struct Case {
        const char* name;
        std::int32_t x, y, w, h, sx, sy;
        std::vector<Rgb> expected;  // 4 × 3
    } cases[] = {
        {"inside", 1, 1, 3, 2, 0, 0, {0, 0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6}},
        {"past the right edge", 2, 0, 3, 2, 0, 0, {0, 0, 1, 2, 0, 0, 4, 5, 0, 0, 0, 0}},
        {"past the bottom edge", 0, 2, 3, 2, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0}},
        {"left of the surface", -2, 0, 3, 2, 0, 0, {3, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}},
        {"above the surface", 0, -1, 3, 2, 0, 0, {4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"larger than the source", 0, 0, 9, 9, 0, 0, {1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 0, 0}},
        {"source offset", 0, 0, 2, 2, 1, 1, {5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"wholly outside", 4, 0, 3, 2, 0, 0, std::vector<Rgb>(12, 0)},
        {"far outside", -2147483647, 2147483600, 2147483647, 2147483647, 0, 0, std::vector<Rgb>(12, 0)},
        {"zero size", 0, 0, 0, 2, 0, 0, std::vector<Rgb>(12, 0)},
    };
    // In the far-outside case x + w and y + h go past the int32 range, so the clip must not wrap
    // back onto the surface.
    for (const Case& c : cases) {
        for (std::uint32_t op : {SRCCOPY, MERGEPAINT}) {
            Surface dst(4, 3, 0);
            BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, op);
            std::vector<Rgb> expected = c.expected;
            // Black OR NOT v is NOT v, so inside the copied area the expected colours flip, and
            // outside it they stay 0.
            if (op == MERGEPAINT) {
                // Outside the copy the black stays; inside, black OR NOT v.
                Surface marker(4, 3, 0);
                // The clipped area is found by copying all-white pixels with the same arguments
                // under SRCCOPY, which this loop has already checked for the same case.
                BitBlt(marker, c.x, c.y, c.w, c.h, Pixels(3, 2, std::vector<Rgb>(6, 0xFFFFFF)), c.sx, c.sy, SRCCOPY);
                for (std::size_t i = 0; i < expected.size(); ++i)
                    if (marker.pixels[i] & 0xFFFFFFu) expected[i] = ~expected[i] & 0xFFFFFFu;
            }
            EXPECT_EQ(Colours(dst), expected) << c.name << (op == MERGEPAINT ? " (MERGEPAINT)" : " (SRCCOPY)");
        }
    }
}

TEST(RasterCopy, UnknownOperationIsTheGamesError) {
    Surface dst(1, 1);
    EXPECT_THROW(BitBlt(dst, 0, 0, 1, 1, Surface(1, 1), 0, 0, 0x00EE0086), GameError);
}

TEST(PaintScaled, CopiesOpaqueAndScalesToTheRectangle) {
    Surface dst(4, 4, 0x000000);
    PaintScaled(dst, Pixels(2, 1, {7, 9}), 0, 1, 4, 2);
    EXPECT_EQ(Colours(dst), (std::vector<Rgb>{0, 0, 0, 0, 7, 7, 9, 9, 7, 7, 9, 9, 0, 0, 0, 0}));
    // At (1, 1) on a 2 × 2 surface only the rectangle's top-left cell fits, and it shows source
    // pixel 1: the stretched picture is cut, not shrunk.
    Surface edge(2, 2, 0);
    PaintScaled(edge, Pixels(2, 2, {1, 2, 3, 4}), 1, 1, 2, 2);
    EXPECT_EQ(Colours(edge), (std::vector<Rgb>{0, 0, 0, 1}));
}

// A surface of w × h pixels, each of its own value.
Surface Numbered(std::int32_t w, std::int32_t h, Rgb base) {
    Surface s(w, h);
    // Each pixel is base plus 7919 times its index, kept to 24 bits, so a pixel taken from the
    // wrong place shows up.
    for (std::size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = 0xFF000000u | ((base + static_cast<Rgb>(i) * 7919u) & 0xFFFFFFu);
    return s;
}

TEST(RowBand, CopiesChangeOnlyTheRowsOfTheBand) {
    const Surface mask = Numbered(7, 9, 0x101010), picture = Numbered(7, 9, 0xA0B0C0), small = Numbered(3, 4, 0x55);
    struct Draw {
        const char* name;
        std::function<void(Surface&)> whole;
        std::function<void(Surface&, RowBand)> inBand;
    } draws[] = {
        {"MaskedCopy", [&](Surface& d) { MaskedCopy(d, 2, 3, 7, 9, mask, picture); },
         [&](Surface& d, RowBand b) { MaskedCopy(d, 2, 3, 7, 9, mask, picture, b); }},
        {"MaskedCopy past the left edge", [&](Surface& d) { MaskedCopy(d, -3, -2, 7, 9, mask, picture); },
         [&](Surface& d, RowBand b) { MaskedCopy(d, -3, -2, 7, 9, mask, picture, b); }},
        {"PaintScaled same size", [&](Surface& d) { PaintScaled(d, picture, 4, 5, 7, 9); },
         [&](Surface& d, RowBand b) { PaintScaled(d, picture, 4, 5, 7, 9, b); }},
        {"PaintScaled scaled", [&](Surface& d) { PaintScaled(d, small, 1, 2, 8, 10); },
         [&](Surface& d, RowBand b) { PaintScaled(d, small, 1, 2, 8, 10, b); }},
        {"ClearRows", [&](Surface& d) { Clear(d, 0x123456); },
         [&](Surface& d, RowBand b) { ClearRows(d, 0x123456, b); }},
    };
    const RowBand bands[] = {{0, 10}, {4, 8}, {6, 30}, {-5, 5}, {9, 9}, {12, 20}, {-4, -1}, {0, 10000}};
    const Surface ground = Numbered(10, 10, 0x777);
    for (const Draw& d : draws) {
        Surface whole = ground;
        d.whole(whole);
        for (const RowBand band : bands) {
            Surface banded = ground;
            d.inBand(banded, band);
            for (int y = 0; y < 10; ++y) {
                // Bands are half-open, with top included and bottom not, so {9, 9} changes nothing
                // and {-4, -1} lies wholly above the surface.
                const bool inside = y >= band.top && y < band.bottom;
                for (int x = 0; x < 10; ++x)
                    ASSERT_EQ(banded.At(x, y), inside ? whole.At(x, y) : ground.At(x, y))
                        << d.name << ", band " << band.top << ".." << band.bottom << ", pixel " << x << ", " << y;
            }
        }
    }
}

TEST(RasterCopy, OverlappingCopyOntoItselfReadsTheSourceAsItWasBefore) {
    Surface s = Numbered(6, 5, 0x42);
    const Surface before = s;
    // The area shifts one down and right onto itself; read in place from the top left, it would
    // copy pixels it had already overwritten.
    BitBlt(s, 1, 1, 4, 3, s, 0, 0, SRCCOPY);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool moved = x >= 1 && x < 5 && y >= 1 && y < 4;
            EXPECT_EQ(s.At(x, y), moved ? before.At(x - 1, y - 1) : before.At(x, y)) << x << ", " << y;
        }
}

}  // namespace
}  // namespace poekhali
