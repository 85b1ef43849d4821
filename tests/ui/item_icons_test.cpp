// The committed item icons: what makes them readable in a slot. Sizes and the
// alpha convention are checked with every other set in the asset tests; here
// are the rules of the icon set itself.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <set>
#include <vector>

namespace {

QImage LoadIcon(int index) {
    const QString path = QString(POEKHALI_SOURCE_DIR "/assets/items/%1.png").arg(index, 2, 10, QChar('0'));
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

bool IsFigure(const QImage& icon, int x, int y) {
    return x >= 0 && y >= 0 && x < icon.width() && y < icon.height() && qAlpha(icon.pixel(x, y)) != 0;
}

// Figure pixels that do not touch the surround: the outline is left out, as it
// is only a dark shade of the colours inside.
std::vector<QRgb> Inside(const QImage& icon) {
    std::vector<QRgb> inside;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (IsFigure(icon, x, y) && IsFigure(icon, x - 1, y) && IsFigure(icon, x + 1, y) && IsFigure(icon, x, y - 1) &&
                IsFigure(icon, x, y + 1))
                inside.push_back(icon.pixel(x, y) & 0xFFFFFFu);
    return inside;
}

bool SameSilhouette(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (IsFigure(a, x, y) != IsFigure(b, x, y)) return false;
    return true;
}

TEST(ItemIcons, EveryIconIsAShadedFigureNotAPlainShape) {
    for (int i = 0; i <= 80; ++i) {
        SCOPED_TRACE(i);
        const QImage icon = LoadIcon(i);
        ASSERT_FALSE(icon.isNull());
        const std::vector<QRgb> inside = Inside(icon);
        // A figure that reads from across the pack fills a good part of its slot.
        EXPECT_GE(inside.size(), static_cast<std::size_t>(icon.width() * icon.height() / 8));
        // Three tones of a material and a highlight at the least.
        EXPECT_GE(std::set<QRgb>(inside.begin(), inside.end()).size(), 4u);
    }
}

TEST(ItemIcons, NoTwoIconsAreTheSamePicture) {
    std::vector<QImage> icons;
    for (int i = 0; i <= 80; ++i) icons.push_back(LoadIcon(i));
    for (int a = 0; a <= 80; ++a)
        for (int b = a + 1; b <= 80; ++b) EXPECT_NE(icons[a], icons[b]) << "icons " << a << " and " << b;
}

// Icons of one kind share one silhouette and differ only by material, so that
// a player tells the kind by the shape and the worth by the colour.
TEST(ItemIcons, OneKindOneSilhouetteInOtherMaterials) {
    const std::vector<std::vector<int>> kinds = {
        {0, 1, 2, 3},          // flasks
        {4, 5, 6},             // crests
        {7, 8, 9, 10, 11},     // gems
        {12, 13, 14},          // keys
        {15, 16, 17},          // skulls
        {20, 21, 22, 23},      // logs of the precious woods
        {24, 25, 26, 27, 28},  // heaps of gold grains
        {31, 32, 33, 34, 35},  // ore lumps
        {36, 37, 38, 39, 40, 41},  // shields
        {42, 44, 45},          // helmets
        {50, 51, 52, 53},      // breastplates
        {60, 61, 62},          // pendants
        {63, 64, 65, 66, 67},  // rings
    };
    for (const std::vector<int>& kind : kinds) {
        const QImage first = LoadIcon(kind.front());
        for (int other : kind) {
            SCOPED_TRACE(other);
            const QImage icon = LoadIcon(other);
            EXPECT_TRUE(SameSilhouette(first, icon)) << "differs in shape from icon " << kind.front();
            if (other != kind.front()) {
                EXPECT_NE(first, icon) << "same colours as icon " << kind.front();
            }
        }
    }
}

// The gem icons carry the crystal colours shared with the crystal outcrops,
// so a gathered crystal looks like the outcrop it came from.
TEST(ItemIcons, GemsShowTheCrystalColours) {
    struct Case {
        int icon;
        int hueFrom, hueTo;  // degrees, the range may wrap past 360
    };
    const Case cases[] = {
        {7, 40, 65},    // yellow
        {8, 95, 150},   // green
        {9, 170, 215},  // cyan
        {10, 255, 295}, // violet
        {11, 320, 375}, // red, towards violet: shown for both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // The hue of the most frequent inside colour: the gem's base tone.
        const std::vector<QRgb> inside = Inside(LoadIcon(c.icon));
        ASSERT_FALSE(inside.empty());
        QRgb most = inside.front();
        std::size_t best = 0;
        for (QRgb colour : std::set<QRgb>(inside.begin(), inside.end())) {
            const auto n = static_cast<std::size_t>(std::count(inside.begin(), inside.end(), colour));
            if (n > best) best = n, most = colour;
        }
        int hue = QColor(most).hsvHue();
        if (hue < c.hueFrom) hue += 360;
        EXPECT_LE(hue, c.hueTo) << "hue " << QColor(most).hsvHue();
        EXPECT_GE(QColor(most).hsvSaturation(), 100);
    }
}

}  // namespace
