// The console and the overlay as the player sees them: on black ground every
// lit pixel is text, so the colours of the overlay's lines can be found at
// their rows.
#include "e2e/e2e_fixture.h"

namespace poekhali::e2e {
namespace {

constexpr std::uint32_t kWhite = 0xffffffu, kSizeBlue = 0xa5e1ffu, kPositionGreen = 0x00e100u;

// Pixels of `colour` (within a small step, for the letters' smoothed edges)
// in the map view's rows [top, bottom) and columns [left, right).
int CountColour(const Image& view, std::uint32_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::uint32_t p = view.At(x, y);
            bool near = true;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int a = static_cast<int>((p >> shift) & 0xffu), b = static_cast<int>((colour >> shift) & 0xffu);
                near = near && a - b <= 8 && b - a <= 8;
            }
            n += near;
        }
    return n;
}

// Rows of text lines: (top y, colour); a line is seen when its band holds
// enough pixels of its colour.
struct Line {
    int y;
    std::uint32_t colour;
};

bool LinesShown(const Image& view, const std::vector<Line>& lines, int left = 8, int right = kMapViewW) {
    for (const auto& line : lines)
        if (CountColour(view, line.colour, left, line.y, right, line.y + 16) < 8) return false;
    return true;
}

// Away from the hero's cell (view column 7, row 6) no pixel of `colour` is lit.
bool NoneOf(const Image& view, std::uint32_t colour) {
    return CountColour(view, colour, 0, 0, kMapViewW, 216) + CountColour(view, colour, 0, 252, kMapViewW, kMapViewH) == 0;
}

class Console : public GameTest {};

TEST_F(Console, GmOnShowsTheOverlayWhoseSpacePagesCycleAndGmOffHidesIt) {
    ASSERT_NO_FATAL_FAILURE(Start(FixtureMap(20, 15, [](int, int) { return 30; })));  // solid black ground
    ASSERT_TRUE(ClickCell(7, 6));
    const std::vector<Line> page1{{324, kSizeBlue},      {340, kSizeBlue},      {356, kSizeBlue},
                                  {380, kPositionGreen}, {396, kPositionGreen}, {412, kPositionGreen},
                                  {428, kPositionGreen}, {444, kPositionGreen}};
    const std::vector<Line> page3{{380, kWhite}, {396, kWhite}, {412, kWhite}, {428, kWhite}, {444, kWhite}};

    // The first Enter opens the console: "Command: " in white at y = 200.
    ASSERT_TRUE(game_->Keys({"Return"}));
    ASSERT_TRUE(See("console", [](const Image& s) {
        const Image v = MapView(s);
        return CountColour(v, kWhite, 8, 200, 200, 216) >= 8 && CountColour(v, kWhite, 0, 0, kMapViewW, 200) == 0;
    }));
    ASSERT_TRUE(game_->Type("gm on"));
    ASSERT_TRUE(game_->Keys({"Return"}));
    // Page 1: three size lines in light blue, five position lines in green,
    // and the console closed (only the history is kept, unseen).
    ASSERT_TRUE(See("page1", [&](const Image& s) {
        const Image v = MapView(s);
        return LinesShown(v, page1) && CountColour(v, kSizeBlue, 0, 372, kMapViewW, kMapViewH) == 0 &&
               CountColour(v, kPositionGreen, 0, 0, kMapViewW, 380) == 0 && NoneOf(v, kWhite);
    }));
    // Page 2: the frame rate alone, in white at (480, 8).
    ASSERT_TRUE(game_->Keys({"space"}));
    ASSERT_TRUE(See("page2", [](const Image& s) {
        const Image v = MapView(s);
        return CountColour(v, kWhite, 480, 8, kMapViewW, 24) >= 8 && CountColour(v, kWhite, 0, 24, kMapViewW, 216) == 0 &&
               NoneOf(v, kSizeBlue) && NoneOf(v, kPositionGreen);
    }));
    // Page 3: the five codes of the last cell tried, in white.
    ASSERT_TRUE(game_->Keys({"space"}));
    ASSERT_TRUE(See("page3", [&](const Image& s) {
        const Image v = MapView(s);
        return LinesShown(v, page3) && CountColour(v, kWhite, 0, 0, kMapViewW, 216) == 0 && NoneOf(v, kSizeBlue) &&
               NoneOf(v, kPositionGreen);
    }));
    // And round to page 1.
    ASSERT_TRUE(game_->Keys({"space"}));
    ASSERT_TRUE(See("page1-again", [&](const Image& s) { return LinesShown(MapView(s), page1); }));

    // "gm off" hides it: the view is the plain map again.
    ASSERT_TRUE(game_->Keys({"Return"}));
    ASSERT_TRUE(game_->Type("gm off"));
    ASSERT_TRUE(game_->Keys({"Return"}));
    ASSERT_TRUE(SeeView("off", {0, 0, 7, 6, 0}));
    QuitWithEscape();
}

}  // namespace
}  // namespace poekhali::e2e
