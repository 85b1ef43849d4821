// The multi-cell object pictures as the game embeds them: real drawings
// rather than empty or flat stand-ins, and colour variants that keep one
// outline. Sizes and the mask convention of every object are checked with
// the whole set in art_assets_test.cpp.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <set>
#include <vector>

#include "media/qt_assets.h"

namespace {

struct Expected {
    int index;
    QSize size;
};

// Every multi-cell object with its size in pixels (whole cells of 35 × 36).
const std::vector<Expected> kLargeObjects = {
    {54, {70, 72}},   {55, {105, 108}}, {56, {140, 144}}, {57, {140, 72}},  {58, {35, 144}},  {59, {105, 72}},
    {60, {105, 72}},  {61, {70, 72}},   {62, {70, 72}},   {63, {70, 72}},   {64, {105, 72}},  {65, {70, 108}},
    {66, {105, 144}}, {67, {105, 144}}, {68, {105, 108}}, {69, {70, 72}},   {70, {70, 72}},   {71, {140, 144}},
    {72, {70, 72}},   {73, {105, 108}}, {74, {105, 108}}, {75, {105, 108}}, {76, {140, 108}}, {77, {105, 144}},
    {78, {70, 72}},   {79, {105, 108}}, {80, {70, 72}},   {81, {140, 144}}, {82, {105, 108}}, {83, {105, 108}},
    {84, {105, 108}}, {85, {70, 72}},   {86, {105, 108}}, {87, {105, 108}}, {88, {70, 144}},  {91, {70, 144}},
    {92, {70, 144}},  {93, {175, 144}}, {94, {70, 72}},   {95, {70, 72}},   {96, {105, 72}},  {116, {175, 180}},
    {117, {175, 180}}, {118, {70, 72}}, {119, {70, 72}},  {120, {70, 36}},  {122, {70, 36}},  {129, {70, 36}},
    {132, {105, 72}}, {133, {105, 72}}, {138, {70, 36}},  {140, {70, 36}},  {141, {210, 108}}, {142, {35, 72}},
    {143, {35, 72}},  {144, {35, 72}},  {145, {35, 72}},  {146, {35, 72}},  {147, {35, 72}},  {148, {35, 72}},
};

QString Name(int index, const char* suffix = "") {
    return QString("objects/%1%2.png").arg(index, 3, 10, QChar('0')).arg(suffix);
}

QImage Picture(int index) { return poekhali::LoadAsset(Name(index)).convertToFormat(QImage::Format_RGB32); }
QImage Mask(int index) { return poekhali::LoadAsset(Name(index, "_mask")).convertToFormat(QImage::Format_RGB32); }

constexpr QRgb kBlack = 0xFF000000u;

// Buildings and the other objects here are meant to be covered by blocked
// cells, so each one fills a good part of its rectangle; bare branches, a
// lattice and bones are thin, benches and a figure on a plinth leave gaps.
double MinimumCover(int index) {
    switch (index) {
        case 138: case 140: case 141: return 0.12;
        case 65: case 88: return 0.2;
        case 77: case 120: case 122: return 0.3;
        default: return 0.45;
    }
}

// A real drawing covers much of its rectangle, stands on the bottom edge, and
// is shaded in several tones of its materials, never a flat shape with an
// outline.
TEST(LargeObjectArt, EveryPictureIsADrawingThatFillsItsRectangle) {
    for (const Expected& e : kLargeObjects) {
        SCOPED_TRACE(e.index);
        const QImage pic = Picture(e.index), mask = Mask(e.index);
        ASSERT_EQ(pic.size(), e.size);
        ASSERT_EQ(mask.size(), e.size);
        int figure = 0;
        bool onBottom = false;
        std::set<QRgb> colours;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                if (mask.pixel(x, y) != kBlack) continue;
                ++figure;
                colours.insert(pic.pixel(x, y));
                if (y >= mask.height() - 2) onBottom = true;
            }
        const double cover = static_cast<double>(figure) / (mask.width() * mask.height());
        EXPECT_GE(cover, MinimumCover(e.index));
        EXPECT_TRUE(onBottom);
        EXPECT_GE(colours.size(), 5u);
    }
}

double MeanLightness(const QImage& pic, const QImage& mask) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) == kBlack) {
                sum += QColor(pic.pixel(x, y)).lightnessF();
                ++n;
            }
    return n ? sum / n : 0;
}

// Colour variants: one outline, other colours.
TEST(LargeObjectArt, ColourVariantsShareOneMaskAndDifferInColour) {
    const std::vector<std::vector<int>> groups = {{116, 117}, {132, 133}, {142, 143, 144, 145, 146, 147, 148}};
    for (const auto& group : groups) {
        for (std::size_t k = 1; k < group.size(); ++k) {
            SCOPED_TRACE(group[k]);
            EXPECT_EQ(Mask(group[k]), Mask(group[0]));
            for (std::size_t j = 0; j < k; ++j) EXPECT_NE(Picture(group[k]), Picture(group[j]));
        }
    }
    // The white obelisk is lighter and the black one darker than every other.
    const QImage mask = Mask(142);
    const double white = MeanLightness(Picture(142), mask), black = MeanLightness(Picture(143), mask);
    for (int i = 144; i <= 148; ++i) {
        SCOPED_TRACE(i);
        const double l = MeanLightness(Picture(i), mask);
        EXPECT_GT(white, l);
        EXPECT_LT(black, l);
    }
}

}  // namespace
