// The committed pictures under assets/: every set complete at its sizes, the
// mask convention the two raster operations of the map view rely on, the
// transparency of icons and frames, and that the generator still draws
// exactly what is committed.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// POEKHALI_SOURCE_DIR comes from the build, so the pictures are read from the source tree itself.
const QString kAssets = QStringLiteral(POEKHALI_SOURCE_DIR "/assets");

// Converts each picture to ARGB32, so pixel() carries alpha the same way for every stored format.
// A failed load stays null, which callers check with ASSERT_FALSE.
QImage Read(const QString& relative) {
    QImage image(kAssets + "/" + relative);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// Zero-pads to `width` digits, so Num(7, 3) is "007" and ObjectName(7) is "objects/007".
QString Num(int i, int width) { return QString("%1").arg(i, width, 10, QChar('0')); }
QString ObjectName(int i) { return "objects/" + Num(i, 3); }

// Object picture sizes, by cells, as the game lays them out.
std::map<int, QSize> ObjectSizes() {
    struct Row {
        QSize size;
        std::vector<int> indices;
    };
    // Collects the indices of single-cell objects, which share the 35 × 36 size.
    std::vector<int> oneCell;
    for (int i = 0; i <= 53; ++i) oneCell.push_back(i);
    for (int i : {89, 90, 97, 98, 121, 130, 131, 139}) oneCell.push_back(i);
    for (int i = 101; i <= 115; ++i) oneCell.push_back(i);
    for (int i = 123; i <= 128; ++i) oneCell.push_back(i);
    for (int i = 134; i <= 137; ++i) oneCell.push_back(i);
    for (int i = 149; i <= 156; ++i) oneCell.push_back(i);
    // Sizes are in pixels. Most are whole cells, 35 wide by 36 high, so {105, 108} is 3 × 3 cells
    // and {175, 180} is 5 × 5.
    const std::vector<Row> rows = {
        {{35, 36}, oneCell},
        {{36, 35}, {99, 100}},
        {{70, 36}, {120, 122, 129, 138, 140}},
        {{35, 72}, {142, 143, 144, 145, 146, 147, 148}},
        {{70, 72}, {54, 61, 62, 63, 69, 70, 72, 78, 80, 85, 94, 95, 118, 119}},
        {{105, 72}, {59, 60, 64, 96, 132, 133}},
        {{140, 72}, {57}},
        {{70, 108}, {65}},
        {{105, 108}, {55, 68, 73, 74, 75, 79, 82, 83, 84, 86, 87}},
        {{140, 108}, {76}},
        {{210, 108}, {141}},
        {{35, 144}, {58}},
        {{70, 144}, {88, 91, 92}},
        {{105, 144}, {66, 67, 77}},
        {{140, 144}, {56, 71, 81}},
        {{175, 144}, {93}},
        {{175, 180}, {116, 117}},
    };
    std::map<int, QSize> sizes;
    for (const Row& row : rows)
        for (int i : row.indices) {
            // A duplicate index would be counted once and the total would fall short of 157; this
            // check names the duplicate.
            EXPECT_EQ(sizes.count(i), 0u) << "object " << i << " listed twice in the size table";
            sizes[i] = row.size;
        }
    return sizes;
}

std::string Describe(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// What breaks the mask convention of a picture and its mask, or "" when none.
std::string MaskFault(const QImage& picture, const QImage& mask) {
    // Checks pixels in row order and returns the first fault with its coordinates. The mask must
    // be opaque and either pure black or pure white, and the picture must be opaque everywhere.
    if (picture.size() != mask.size()) return "picture " + Describe(picture.size()) + " but mask " + Describe(mask.size());
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            // Drops the alpha byte, so the black and white tests compare colour only.
            const QRgb rgb = m & 0xFFFFFFu;
            const std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (qAlpha(m) != 255) return "mask not opaque" + at;
            if (rgb != 0u && rgb != 0xFFFFFFu) return "mask neither black nor white" + at;
            if (qAlpha(picture.pixel(x, y)) != 255) return "picture not opaque" + at;
            // Only where the mask is white is the picture's colour fixed. Under black mask pixels,
            // the figure may use any colour.
            if (rgb == 0xFFFFFFu && (picture.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                return "picture not pure white outside the figure" + at;
        }
    return "";
}

// Covers tiles 00 to 30: each is 35 × 36 and fully opaque, and tile 30 is black in every pixel.
TEST(ArtAssets, TerrainTilesAreOpaqueCellsAndThirtyIsBlack) {
    for (int i = 0; i <= 30; ++i) {
        SCOPED_TRACE("earth " + std::to_string(i));
        const QImage tile = Read("earth/" + Num(i, 2) + ".png");
        ASSERT_FALSE(tile.isNull());
        ASSERT_EQ(tile.size(), QSize(35, 36));
        std::size_t colours = 0;
        std::vector<QRgb> seen;
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x) {
                const QRgb p = tile.pixel(x, y);
                ASSERT_EQ(qAlpha(p), 255) << "at " << x << ", " << y;
                if (i == 30) {
                    ASSERT_EQ(p & 0xFFFFFFu, 0u) << "at " << x << ", " << y;
                }
                // Counts distinct ARGB values by a linear search over `seen`, which is cheap for
                // 1260 pixels. The comma expression appends and counts together.
                if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p), ++colours;
            }
        // Every tile but the black one is a texture, not a flat fill.
        if (i != 30) {
            // Requires more than eight distinct colours, which a flat fill or a few stripes would
            // not reach.
            EXPECT_GT(colours, 8u);
        }
    }
}

// Mean difference between two columns (or rows) of a tile.
double LineDifference(const QImage& t, int a, int b, bool columns) {
    // Sums the absolute red, green and blue differences along the whole line and divides by its
    // length. Values range from 0 to 765; pure black beside pure white gives 765.
    const int n = columns ? t.height() : t.width();
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        const QRgb p = columns ? t.pixel(a, k) : t.pixel(k, a);
        const QRgb q = columns ? t.pixel(b, k) : t.pixel(k, b);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / n;
}

// Where a tile meets its own copy, the step between the last and the first
// column (and row) is not much harsher than the harshest step inside the
// tile: otherwise a field of one tile shows a grid of seams. (A crisp texture
// may have its harshest step right at the edge; smooth shading that does not
// wrap steps there far beyond anything inside.)
TEST(ArtAssets, TerrainTilesJoinWithThemselves) {
    // Tile 30 is left out: its flat black gives every step 0, which needs no seam check.
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE("earth " + std::to_string(i));
        const QImage tile = Read("earth/" + Num(i, 2) + ".png");
        ASSERT_FALSE(tile.isNull());
        for (bool columns : {true, false}) {
            const int n = columns ? tile.width() : tile.height();
            double inside = 0;
            // `inside` is the harshest step between neighbouring lines within the tile.
            for (int k = 0; k + 1 < n; ++k) inside = std::max(inside, LineDifference(tile, k, k + 1, columns));
            // The wrap-around step, from the last line to the first, may be at most 1.5 times
            // `inside`. For a tile with no inner step, the seam must be 0 as well.
            EXPECT_LE(LineDifference(tile, n - 1, 0, columns), inside * 1.5) << (columns ? "left and right edges" : "top and bottom edges");
        }
    }
}

TEST(ArtAssets, ObjectsHaveTheirSizesAndKeepTheMaskConvention) {
    const auto sizes = ObjectSizes();
    // The table names every index 0..156 once, so every object is checked.
    ASSERT_EQ(sizes.size(), 157u);
    // All indices in the table are at least 0, so 157 distinct keys with the largest at 156 means
    // exactly 0 to 156.
    ASSERT_EQ(sizes.rbegin()->first, 156);
    for (const auto& [i, size] : sizes) {
        SCOPED_TRACE("object " + std::to_string(i));
        const QImage picture = Read(ObjectName(i) + ".png");
        const QImage mask = Read(ObjectName(i) + "_mask.png");
        ASSERT_FALSE(picture.isNull());
        ASSERT_FALSE(mask.isNull());
        EXPECT_EQ(picture.size(), size);
        EXPECT_EQ(MaskFault(picture, mask), "");
    }
}

TEST(ArtAssets, HeroPicturesKeepTheMaskConventionAndStandOnTheBottomEdge) {
    // Covers the four hero pictures, numbered 0 to 3.
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE("hero " + std::to_string(d));
        const QImage picture = Read("hero/" + QString::number(d) + ".png");
        const QImage mask = Read("hero/" + QString::number(d) + "_mask.png");
        ASSERT_FALSE(picture.isNull());
        ASSERT_FALSE(mask.isNull());
        EXPECT_EQ(picture.size(), QSize(35, 36));
        EXPECT_EQ(MaskFault(picture, mask), "");
        int figure = 0, onBottom = 0;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 35; ++x)
                if ((mask.pixel(x, y) & 0xFFFFFFu) == 0u) ++figure, onBottom += (y == 35);
        // A fifth of 35 × 36 is 252, so the figure needs more than 252 pixels.
        EXPECT_GT(figure, 35 * 36 / 5) << "the hero fills a good part of the cell";
        EXPECT_GT(onBottom, 0) << "the hero stands on the cell's bottom edge";
    }
}

TEST(ArtAssets, ColourVariantsShareOneMask) {
    // Each group's masks must be identical, so its pictures differ only in colour. QImage equality
    // compares the converted pixels.
    const std::vector<std::vector<int>> groups = {
        {0, 1, 2, 3, 4, 5}, {32, 33, 34, 35, 36}, {37, 38, 39, 40, 41}, {42, 43, 44, 45, 46}, {47, 48, 49, 50, 51},
        {89, 90},           {116, 117},           {132, 133},           {150, 151, 152, 153},
    };
    for (const auto& group : groups) {
        const QImage first = Read(ObjectName(group.front()) + "_mask.png");
        ASSERT_FALSE(first.isNull());
        for (int i : group) EXPECT_EQ(Read(ObjectName(i) + "_mask.png"), first) << "mask " << i << " differs from " << group.front();
    }
}

TEST(ArtAssets, IconsAreOpaqueFiguresOnATransparentSurround) {
    for (int i = 0; i <= 80; ++i) {
        SCOPED_TRACE("icon " + std::to_string(i));
        const QImage icon = Read("items/" + Num(i, 2) + ".png");
        ASSERT_FALSE(icon.isNull());
        // Icons 04 to 06 are 37 × 38, and every other icon is 41 × 41.
        ASSERT_EQ(icon.size(), (i >= 4 && i <= 6) ? QSize(37, 38) : QSize(41, 41));
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const int a = qAlpha(icon.pixel(x, y));
                // Alpha must be only 0 or 255; no partial transparency is allowed.
                ASSERT_TRUE(a == 0 || a == 255) << "alpha " << a << " at " << x << ", " << y;
            }
        const int r = icon.width() - 1, b = icon.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << "the panel shows round the figure, at the corners too";
    }
}

struct UiCase {
    const char* file;
    QSize size;
    bool frame;  // a border of 7 pixels round a transparent inside
};

const UiCase kUi[] = {
    {"pak.png", {69, 58}, false},          {"frame_map.png", {574, 518}, true}, {"frame_status.png", {159, 518}, true},
    {"panel_pack.png", {414, 320}, false}, {"panel_offer.png", {372, 138}, false}, {"leather.png", {380, 279}, false},
    {"figure.png", {145, 208}, false},     {"button_throw.png", {88, 24}, false}, {"button_sell.png", {88, 24}, false},
    {"button_ok.png", {88, 24}, false},    {"button_info.png", {88, 24}, false},  {"button_no.png", {88, 24}, false},
};

TEST(ArtAssets, WindowPicturesHaveTheirSizesAndFramesAreOpenInside) {
    for (const UiCase& c : kUi) {
        SCOPED_TRACE(c.file);
        const QImage image = Read(QString("ui/") + c.file);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), c.size);
        // Marks off the transparent inside of a frame. For frame_map (574 × 518), it starts at (7,
        // 7) and is 560 × 504.
        const QRect inside(7, 7, c.size.width() - 14, c.size.height() - 14);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int a = qAlpha(image.pixel(x, y));
                // Frames are clear inside and opaque across their border. Every other window
                // picture is opaque everywhere.
                const int expected = (c.frame && inside.contains(x, y)) ? 0 : 255;
                ASSERT_EQ(a, expected) << "at " << x << ", " << y;
            }
    }
}

// These thresholds treat any strong red and green with weak blue as yellow lettering.
bool Yellow(QRgb p) { return qRed(p) > 200 && qGreen(p) > 170 && qBlue(p) < 120; }

// The buttons: yellow lettering centred on a brown field inside a light
// one-pixel border.
TEST(ArtAssets, ButtonsCarryCentredYellowLetteringInALightBorder) {
    for (const char* file : {"button_throw.png", "button_sell.png", "button_ok.png", "button_info.png", "button_no.png"}) {
        SCOPED_TRACE(file);
        const QImage b = Read(QString("ui/") + file);
        ASSERT_EQ(b.size(), QSize(88, 24));
        // The bounds start beyond any pixel, so the first yellow pixel sets them. The scan skips
        // the one-pixel border.
        int left = b.width(), right = -1, top = b.height(), yellow = 0;
        for (int y = 1; y < b.height() - 1; ++y)
            for (int x = 1; x < b.width() - 1; ++x)
                if (Yellow(b.pixel(x, y))) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), ++yellow;
        ASSERT_GT(yellow, 10) << "no lettering";
        // The margins left and right of the lettering may differ by at most two pixels.
        EXPECT_LE(std::abs(left - (b.width() - 1 - right)), 2) << "lettering from " << left << " to " << right;
        EXPECT_GE(top, 3);
        // Samples the field at the middle of row 2, just inside the border, as the brown the
        // border is compared with.
        const QColor field(b.pixel(b.width() / 2, 2));
        // Every pixel of the top and bottom rows must be over 40 lightness above the field; the
        // loop below does the same for the side columns.
        for (int x = 0; x < b.width(); ++x)
            for (int y : {0, b.height() - 1}) EXPECT_GT(QColor(b.pixel(x, y)).lightness(), field.lightness() + 40) << "border at " << x;
        for (int y = 0; y < b.height(); ++y)
            for (int x : {0, b.width() - 1}) EXPECT_GT(QColor(b.pixel(x, y)).lightness(), field.lightness() + 40) << "border at " << y;
    }
}

// Every file below assets/, by its path.
std::map<QString, QByteArray> Files(const QString& root) {
    // Maps each path relative to `root` to its bytes. Only .png files are gathered, and a file
    // that cannot be opened is left out.
    std::map<QString, QByteArray> files;
    QDirIterator it(root, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) files[QDir(root).relativeFilePath(path)] = f.readAll();
    }
    return files;
}

TEST(ArtAssets, GeneratorDrawsExactlyTheCommittedFiles) {
    // The temporary folder and the generator's output are removed when the test ends.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess artgen;
    // Forwarding the generator's stderr makes its messages appear in the test log.
    artgen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    artgen.start(QStringLiteral(ARTGEN_PATH), {out.path()});
    // Waits at most 600000 ms, ten minutes, for the generator to finish.
    ASSERT_TRUE(artgen.waitForFinished(600000));
    ASSERT_EQ(artgen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(artgen.exitCode(), 0);
    const auto drawn = Files(out.path());
    const auto committed = Files(kAssets);
    // An empty assets folder would let both loops below pass without checking anything.
    ASSERT_FALSE(committed.empty());
    for (const auto& [path, bytes] : committed) {
        const auto it = drawn.find(path);
        if (it == drawn.end()) {
            ADD_FAILURE() << qPrintable(path) << " is committed but not drawn";
            continue;
        }
        // Compares the file bytes, not decoded pixels, so even a change in encoding alone counts
        // as a difference.
        EXPECT_TRUE(it->second == bytes) << qPrintable(path) << " differs from what the generator draws";
    }
    // Every file the generator draws must also be committed.
    for (const auto& [path, bytes] : drawn)
        EXPECT_TRUE(committed.count(path)) << qPrintable(path) << " is drawn but not committed";
}

}  // namespace
