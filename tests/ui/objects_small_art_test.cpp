// The one-cell object pictures as the game loads them: figures stand on the
// ground and fill their cell, colour families stay apart also for a player
// with weak red-green vision, and wall and floor pieces join where they meet
// on the map. (Sizes, the mask convention and shared masks are checked for
// the whole set elsewhere.)
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "media/qt_assets.h"

namespace poekhali {
namespace {

const SpriteSets& Sets() {
    static const SpriteSets sets = LoadSpriteSets();
    return sets;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

// Every one-cell picture.
std::vector<int> OneCellObjects() {
    std::vector<int> v = Range(0, 53);
    for (int i : {89, 90, 121, 130, 131, 139}) v.push_back(i);
    for (int i : Range(97, 115)) v.push_back(i);
    for (int i : Range(123, 128)) v.push_back(i);
    for (int i : Range(134, 137)) v.push_back(i);
    for (int i : Range(149, 156)) v.push_back(i);
    return v;
}

bool IsWallOrFloor(int i) { return i >= 97 && i <= 112; }

bool Figure(const Surface& mask, int x, int y) { return mask.At(x, y) == 0; }

struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Box FigureBox(const Surface& mask) {
    Box b;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (Figure(mask, x, y)) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(SmallObjectArt, FiguresStandOnTheBottomEdgeAndFillMostOfTheCell) {
    for (int i : OneCellObjects()) {
        if (IsWallOrFloor(i)) continue;  // they fill the sides they join on
        SCOPED_TRACE("object " + std::to_string(i));
        const Surface& mask = Sets().ObjectMask(i);
        const Box box = FigureBox(mask);
        EXPECT_EQ(box.bottom, 35);
        const auto figure = std::count_if(mask.pixels.begin(), mask.pixels.end(), [](std::uint32_t m) { return (m & 0xFFFFFFu) == 0; });
        EXPECT_GT(figure, 35 * 36 / 8) << "too little of a figure to read across the screen";
        EXPECT_GE(box.Height(), 24);
        EXPECT_GE(box.Width(), 14);
    }
}

// Mean colour, as a player with weak red-green vision sees it, of the pixels
// in which the variants of one family differ (shared trunks and rocks left
// out).
using Colour = std::array<double, 3>;

Colour Seen(Rgb c, const double (&m)[3][3]) {
    const double rgb[3] = {static_cast<double>((c >> 16) & 0xFF), static_cast<double>((c >> 8) & 0xFF),
                           static_cast<double>(c & 0xFF)};
    Colour out{};
    for (int r = 0; r < 3; ++r) out[static_cast<std::size_t>(r)] = m[r][0] * rgb[0] + m[r][1] * rgb[1] + m[r][2] * rgb[2];
    return out;
}

constexpr double kNormal[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
// Full deuteranopia and protanopia (Machado, Oliveira and Fernandes, 2009).
constexpr double kDeutan[3][3] = {{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}};
constexpr double kProtan[3][3] = {{0.152286, 1.052583, -0.204868},
                                  {0.114503, 0.786281, 0.099216},
                                  {-0.003882, -0.048116, 1.051998}};

struct Family {
    const char* name;
    std::vector<int> members;
};

std::vector<Family> Families() {
    return {{"round-crowned trees", Range(0, 5)},     {"crystal outcrops, first shape", Range(32, 36)},
            {"crystal outcrops, second shape", Range(37, 41)}, {"crystal outcrops, third shape", Range(42, 46)},
            {"large crystals", Range(47, 51)}, {"fires", {89, 90}}, {"robed figures", Range(150, 153)}};
}

TEST(SmallObjectArt, ColourVariantsStayApartAlsoForWeakRedGreenVision) {
    const std::pair<const char*, const double(*)[3][3]> visions[] = {
        {"normal", &kNormal}, {"deuteranopia", &kDeutan}, {"protanopia", &kProtan}};
    for (const Family& f : Families()) {
        const Surface& first = Sets().ObjectPic(f.members.front());
        const Surface& mask = Sets().ObjectMask(f.members.front());
        for (const auto& [vision, matrix] : visions) {
            SCOPED_TRACE(std::string(f.name) + ", " + vision);
            std::vector<Colour> means;
            for (int i : f.members) {
                const Surface& pic = Sets().ObjectPic(i);
                Colour sum{};
                int n = 0;
                for (int y = 0; y < pic.height; ++y)
                    for (int x = 0; x < pic.width; ++x) {
                        bool differs = false;
                        for (int j : f.members) differs |= Sets().ObjectPic(j).At(x, y) != first.At(x, y);
                        if (!Figure(mask, x, y) || !differs) continue;
                        const Colour c = Seen(pic.At(x, y), *matrix);
                        for (std::size_t k = 0; k < 3; ++k) sum[k] += c[k];
                        ++n;
                    }
                ASSERT_GT(n, 0);
                for (double& s : sum) s /= n;
                means.push_back(sum);
            }
            for (std::size_t a = 0; a < means.size(); ++a)
                for (std::size_t b = a + 1; b < means.size(); ++b) {
                    const double d = std::hypot(means[a][0] - means[b][0], means[a][1] - means[b][1], means[a][2] - means[b][2]);
                    EXPECT_GE(d, 30.0) << "objects " << f.members[a] << " and " << f.members[b] << " look alike (distance " << d << ")";
                }
        }
    }
}

// Which pixels of a picture's edge are figure: its top or bottom row, its
// left or right column.
enum class Side { Top, Bottom, Left, Right };

std::vector<bool> EdgeLine(int index, Side side) {
    const Surface& mask = Sets().ObjectMask(index);
    std::vector<bool> line;
    const bool row = side == Side::Top || side == Side::Bottom;
    const int n = row ? mask.width : mask.height;
    for (int k = 0; k < n; ++k) {
        const int x = row ? k : (side == Side::Left ? 0 : mask.width - 1);
        const int y = row ? (side == Side::Top ? 0 : mask.height - 1) : k;
        line.push_back(Figure(mask, x, y));
    }
    return line;
}

bool Empty(const std::vector<bool>& line) { return std::none_of(line.begin(), line.end(), [](bool b) { return b; }); }

// Two edges meet on the map: the same pixels are figure on both. The lying
// wall pieces are one row shorter than a cell; the extra row must stay free.
bool Meet(std::vector<bool> a, std::vector<bool> b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = n; k < a.size(); ++k)
        if (a[k]) return false;
    for (std::size_t k = n; k < b.size(); ++k)
        if (b[k]) return false;
    a.resize(n), b.resize(n);
    return a == b && !Empty(a);
}

TEST(SmallObjectArt, WallAndFloorPiecesJoinWhereTheyMeet) {
    struct Join {
        int a;
        Side sideA;
        int b;
        Side sideB;
    };
    const Join joins[] = {
        // Upright runs stack, lying runs join side by side.
        {97, Side::Bottom, 97, Side::Top}, {97, Side::Bottom, 98, Side::Top}, {98, Side::Bottom, 97, Side::Top},
        {99, Side::Right, 99, Side::Left}, {99, Side::Right, 100, Side::Left}, {100, Side::Right, 99, Side::Left},
        // Corners of a rectangle of wall: 101 top-left, 102 top-right,
        // 103 bottom-left, 104 bottom-right.
        {101, Side::Right, 99, Side::Left}, {101, Side::Bottom, 97, Side::Top},
        {99, Side::Right, 102, Side::Left}, {102, Side::Bottom, 98, Side::Top},
        {97, Side::Bottom, 103, Side::Top}, {103, Side::Right, 100, Side::Left},
        {98, Side::Bottom, 104, Side::Top}, {100, Side::Right, 104, Side::Left},
        // The floor frame: 105 top, 106 right, 107 bottom, 108 left edge;
        // 109 top-left, 110 top-right, 111 bottom-right, 112 bottom-left.
        {109, Side::Right, 105, Side::Left}, {105, Side::Right, 105, Side::Left}, {105, Side::Right, 110, Side::Left},
        {110, Side::Bottom, 106, Side::Top}, {106, Side::Bottom, 106, Side::Top}, {106, Side::Bottom, 111, Side::Top},
        {112, Side::Right, 107, Side::Left}, {107, Side::Right, 107, Side::Left}, {107, Side::Right, 111, Side::Left},
        {109, Side::Bottom, 108, Side::Top}, {108, Side::Bottom, 108, Side::Top}, {108, Side::Bottom, 112, Side::Top},
    };
    for (const Join& j : joins)
        EXPECT_TRUE(Meet(EdgeLine(j.a, j.sideA), EdgeLine(j.b, j.sideB))) << j.a << " does not join " << j.b;

    // Nothing reaches past a corner or the frame: those sides face the open
    // ground (outside a building, or inside a frame of floor).
    const std::pair<int, Side> open[] = {
        {101, Side::Top}, {101, Side::Left}, {102, Side::Top}, {102, Side::Right},
        {103, Side::Bottom}, {103, Side::Left}, {104, Side::Bottom}, {104, Side::Right},
        {105, Side::Bottom}, {106, Side::Left}, {107, Side::Top}, {108, Side::Right},
        {97, Side::Left}, {97, Side::Right}, {99, Side::Top}, {99, Side::Bottom},
    };
    for (const auto& [i, side] : open) EXPECT_TRUE(Empty(EdgeLine(i, side))) << "object " << i;
}

}  // namespace
}  // namespace poekhali
