// Contact sheets for reviewing the art: every set with its indices at 1× and
// 3×, every object composed onto three terrains with the game's own two
// raster operations, and a sample view of a village, a forest and a mine.
// They are read back from the written PNGs, so they show what the game gets.
#include "sheets.h"

#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "art.h"

namespace art {

namespace {

const QColor kNeutral(128, 128, 128);
constexpr int kLabelH = 11;
constexpr int kGap = 6;
constexpr int kSheetW = 900;

struct Entry {
    QString label;
    QImage image;  // ARGB32: what the game shows, transparent where nothing is drawn
};

QString Num(int i, int width) { return QString("%1").arg(i, width, 10, QChar('0')); }

QImage Load(const QString& path) {
    QImage image(path);
    if (image.isNull()) std::fprintf(stderr, "artgen: cannot read %s for the sheets\n", qPrintable(path));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The game's two raster operations: the mask with OR NOT (MERGEPAINT), then
// the picture with AND (SRCAND), at (x, y) on `dest`.
void Compose(QImage& dest, const QImage& picture, const QImage& mask, int x, int y) {
    for (int sy = 0; sy < picture.height(); ++sy)
        for (int sx = 0; sx < picture.width(); ++sx) {
            const int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= dest.width() || dy >= dest.height()) continue;
            QRgb d = dest.pixel(dx, dy);
            d |= ~mask.pixel(sx, sy);
            d &= picture.pixel(sx, sy);
            dest.setPixel(dx, dy, d | 0xFF000000u);
        }
}

// A sprite shown as the game shows it: the figure over a transparent surround.
QImage SpriteEntry(const QImage& picture, const QImage& mask) {
    QImage out(picture.size(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            out.setPixel(x, y, qRed(mask.pixel(x, y)) == 0 ? (picture.pixel(x, y) | 0xFF000000u) : 0u);
    return out;
}

QFont LabelFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(9);
    return font;
}

// Entries laid out left to right in rows on the neutral grey, each with its label.
QImage Layout(const std::vector<Entry>& entries, const QString& title) {
    struct Place { int x, y; };
    std::vector<Place> places;
    int x = kGap, y = kGap + 14, rowH = 0;
    for (const Entry& e : entries) {
        const int w = std::max(e.image.width(), 24);
        if (x + w + kGap > kSheetW && x > kGap) {
            x = kGap;
            y += rowH + kLabelH + kGap;
            rowH = 0;
        }
        places.push_back({x, y});
        x += w + kGap;
        rowH = std::max(rowH, e.image.height());
    }
    QImage sheet(kSheetW, y + rowH + kLabelH + kGap, QImage::Format_ARGB32);
    sheet.fill(kNeutral);
    QPainter p(&sheet);
    p.setFont(LabelFont());
    p.setPen(Qt::white);
    p.drawText(kGap, 11, title);
    p.setPen(QColor(20, 20, 20));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        p.drawImage(places[i].x, places[i].y, entries[i].image);
        p.drawText(places[i].x, places[i].y + entries[i].image.height() + 9, entries[i].label);
    }
    p.end();
    return sheet;
}

bool SaveSheet(const QImage& sheet, const QString& dir, const QString& name) {
    bool ok = sheet.save(dir + "/" + name + "_1x.png", "PNG");
    ok &= sheet.scaled(sheet.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(dir + "/" + name + "_3x.png", "PNG");
    if (!ok) std::fprintf(stderr, "artgen: cannot write the sheet %s\n", qPrintable(name));
    return ok;
}

struct Sets {
    std::vector<QImage> earth;
    std::vector<QImage> objectPic, objectMask, heroPic, heroMask, items;
    std::vector<std::pair<QString, QImage>> ui;
};

Sets Read(const QString& a) {
    Sets s;
    for (int i = 0; i < kTerrainCount; ++i) s.earth.push_back(Load(a + "/earth/" + Num(i, 2) + ".png"));
    for (int i = 0; i < kObjectCount; ++i) {
        s.objectPic.push_back(Load(a + "/objects/" + Num(i, 3) + ".png"));
        s.objectMask.push_back(Load(a + "/objects/" + Num(i, 3) + "_mask.png"));
    }
    for (int d = 0; d < kHeroCount; ++d) {
        s.heroPic.push_back(Load(a + "/hero/" + QString::number(d) + ".png"));
        s.heroMask.push_back(Load(a + "/hero/" + QString::number(d) + "_mask.png"));
    }
    for (int i = 0; i < kIconCount; ++i) s.items.push_back(Load(a + "/items/" + Num(i, 2) + ".png"));
    for (int u = 0; u <= static_cast<int>(UiPicture::ButtonNo); ++u) {
        const QString name = UiFileName(static_cast<UiPicture>(u));
        s.ui.push_back({name, Load(a + "/ui/" + name)});
    }
    return s;
}

// The equipment figure with the six slots outlined where the status panel
// puts them, to check that head, chest, hands, legs and feet lie under them.
QImage WithSlots(const QImage& figure) {
    QImage out = figure.copy();
    QPainter p(&out);
    p.setPen(QColor(255, 220, 64));
    const QRect places[6] = {{56, 56, 45, 45}, {4, 56, 45, 45}, {48, 4, 45, 45}, {104, 88, 37, 37}, {48, 104, 45, 45}, {24, 152, 45, 45}};
    for (int i = 0; i < 6; ++i) {
        p.drawRect(places[i].adjusted(0, 0, -1, -1));
        p.drawText(places[i].topLeft() + QPoint(3, 11), QString::number(i));
    }
    return out;
}

// A field of terrain tile `earth` of at least `size`, whole tiles.
QImage Field(const QImage& tile, QSize size) {
    const int cols = (size.width() + kCellW - 1) / kCellW, rows = (size.height() + kCellH - 1) / kCellH;
    QImage field(cols * kCellW, rows * kCellH, QImage::Format_ARGB32);
    QPainter p(&field);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) p.drawImage(c * kCellW, r * kCellH, tile);
    return field;
}

// Every sprite over grass (1), sand (3) and stone (2), side by side.
std::vector<Entry> OnTerrain(const Sets& s) {
    std::vector<Entry> out;
    auto add = [&](const QString& label, const QImage& pic, const QImage& mask) {
        const QSize cell((pic.width() + kCellW - 1) / kCellW * kCellW, (pic.height() + kCellH - 1) / kCellH * kCellH);
        QImage strip(cell.width() * 3 + 4, cell.height(), QImage::Format_ARGB32);
        strip.fill(Qt::transparent);
        int x = 0;
        for (int t : {1, 3, 2}) {
            QImage field = Field(s.earth[static_cast<std::size_t>(t)], cell);
            Compose(field, pic, mask, 0, 0);
            QPainter p(&strip);
            p.drawImage(x, 0, field);
            x += cell.width() + 2;
        }
        out.push_back({label, strip});
    };
    for (int i = 0; i < kObjectCount; ++i) add(Num(i, 3), s.objectPic[static_cast<std::size_t>(i)], s.objectMask[static_cast<std::size_t>(i)]);
    for (int d = 0; d < kHeroCount; ++d) add("hero " + QString::number(d), s.heroPic[static_cast<std::size_t>(d)], s.heroMask[static_cast<std::size_t>(d)]);
    return out;
}

// A 16 × 14 view as the map view draws it: a village on grass to the west, a
// forest to the north-east and a mine among rocks to the south-east.
QImage SampleView(const Sets& s) {
    // Terrain by letter: g grass, d dark grass, e brown earth, f grey flagstones,
    // p light planks, r brown rocky ground, s dark grey stone, b rubble, w water, a sand.
    const char* earth[14] = {
        "ggggggggggdddddd",
        "ggggggggggdddddd",
        "gggggggggddddddd",
        "ggggggggggdddddd",
        "ggggffffggdddddd",
        "ggggffffgggddddd",
        "eeeeeeeeeeeeeddd",
        "gggggggggggeeddd",
        "gggggggggggerrrs",
        "gggggggggggrrssb",
        "gggggggggggrssbs",
        "ggggggggggrrsbbs",
        "ggggggggggrrssss",
        "gggggggggrrrrsss",
    };
    auto tile = [](char c) {
        switch (c) {
            case 'd': return 0;
            case 'e': return 4;
            case 'f': return 9;
            case 'p': return 19;
            case 'r': return 21;
            case 's': return 2;
            case 'b': return 8;
            case 'w': return 25;
            case 'a': return 3;
            default: return 1;
        }
    };
    struct Placed { int col, row, index; };
    const Placed objects[] = {
        // The village.
        {1, 1, 70}, {4, 1, 59}, {7, 0, 24}, {0, 4, 155}, {5, 4, 114}, {8, 5, 115}, {3, 5, 149}, {6, 7, 154},
        {1, 8, 75}, {7, 8, 80}, {4, 9, 129}, {5, 10, 52}, {2, 12, 120}, {9, 3, 19}, {0, 12, 16}, {6, 12, 17}, {8, 11, 113},
        // The forest.
        {10, 0, 0}, {12, 0, 9}, {14, 0, 6}, {11, 2, 7}, {13, 1, 54}, {15, 2, 9}, {10, 4, 8}, {12, 4, 1},
        {14, 4, 10}, {11, 5, 13}, {15, 5, 53}, {13, 3, 23}, {9, 1, 11}, {13, 6, 12},
        // The mine.
        {13, 8, 86}, {12, 8, 130}, {11, 10, 156}, {11, 12, 131}, {13, 12, 133}, {12, 11, 134}, {15, 11, 136},
    };
    QImage view(16 * kCellW, 14 * kCellH, QImage::Format_ARGB32);
    view.fill(Qt::black);
    QPainter p(&view);
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 16; ++c) p.drawImage(c * kCellW, r * kCellH, s.earth[static_cast<std::size_t>(tile(earth[r][c]))]);
    p.end();
    // Row by row, column by column, as the renderer draws them.
    for (int r = 0; r < 14; ++r)
        for (const Placed& o : objects)
            if (o.row == r) {
                const auto i = static_cast<std::size_t>(o.index);
                Compose(view, s.objectPic[i], s.objectMask[i], o.col * kCellW, o.row * kCellH);
            }
    Compose(view, s.heroPic[0], s.heroMask[0], 7 * kCellW, 6 * kCellH);
    return view;
}

}  // namespace

bool WriteSheets(const QString& assetsDir, const QString& sheetsDir) {
    QDir().mkpath(sheetsDir);
    QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    const Sets s = Read(assetsDir);
    bool ok = true;

    std::vector<Entry> earth, objects, hero, items, ui;
    for (int i = 0; i < kTerrainCount; ++i) earth.push_back({Num(i, 2), s.earth[static_cast<std::size_t>(i)]});
    for (int i = 0; i < kObjectCount; ++i)
        objects.push_back({Num(i, 3), SpriteEntry(s.objectPic[static_cast<std::size_t>(i)], s.objectMask[static_cast<std::size_t>(i)])});
    for (int d = 0; d < kHeroCount; ++d)
        hero.push_back({QString::number(d), SpriteEntry(s.heroPic[static_cast<std::size_t>(d)], s.heroMask[static_cast<std::size_t>(d)])});
    for (int i = 0; i < kIconCount; ++i) items.push_back({Num(i, 2), s.items[static_cast<std::size_t>(i)]});
    for (const auto& [name, image] : s.ui) {
        ui.push_back({name, image});
        if (name == UiFileName(UiPicture::Figure)) ui.push_back({"figure + slots", WithSlots(image)});
    }

    ok &= SaveSheet(Layout(earth, "earth 0..30"), sheetsDir, "earth");
    ok &= SaveSheet(Layout(objects, "objects 0..156 (mask applied)"), sheetsDir, "objects");
    ok &= SaveSheet(Layout(hero, "hero 0 front, 1 back, 2 right, 3 left"), sheetsDir, "hero");
    ok &= SaveSheet(Layout(items, "items 0..80"), sheetsDir, "items");
    ok &= SaveSheet(Layout(ui, "window pictures"), sheetsDir, "ui");
    ok &= SaveSheet(Layout(OnTerrain(s), "objects and hero on grass 1, sand 3, stone 2 (MERGEPAINT mask, SRCAND picture)"),
                    sheetsDir, "on_terrain");

    // A 4 × 4 field of each tile shows whether it joins with itself.
    std::vector<Entry> fields;
    for (int i = 0; i < kTerrainCount; ++i) fields.push_back({Num(i, 2), Field(s.earth[static_cast<std::size_t>(i)], QSize(4 * kCellW, 4 * kCellH))});
    ok &= SaveSheet(Layout(fields, "terrain in 4 x 4 fields"), sheetsDir, "earth_fields");
    ok &= SaveSheet(SampleView(s), sheetsDir, "sample_view");
    return ok;
}

namespace {

// Whether two pictures differ by more than the last bit of rounding that
// another processor's drawing code may leave in a channel.
bool Differs(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return true;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 || std::abs(qBlue(p) - qBlue(q)) > 2 ||
                std::abs(qAlpha(p) - qAlpha(q)) > 2)
                return true;
        }
    return false;
}

// A picture as the game shows it: sprites through their masks, the rest as they are.
QImage Shown(const QString& dir, const QString& relative) {
    const QImage picture = Load(dir + "/" + relative);
    QString mask = relative;
    mask.replace(".png", "_mask.png");
    if ((relative.startsWith("objects/") || relative.startsWith("hero/")) && QFile::exists(dir + "/" + mask))
        return SpriteEntry(picture, Load(dir + "/" + mask));
    return picture;
}

}  // namespace

bool WriteChangesSheet(const QString& beforeDir, const QString& assetsDir, const QString& sheetsDir) {
    QDir().mkpath(sheetsDir);
    std::vector<QString> paths;
    const QDir root(QFileInfo(assetsDir).absoluteFilePath());
    QDirIterator it(root.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths.push_back(root.relativeFilePath(it.next()));
    std::sort(paths.begin(), paths.end());
    std::vector<Entry> entries;
    for (const QString& path : paths) {
        if (path.endsWith("_mask.png")) continue;  // shown through their pictures
        QString mask = path;
        mask.replace(".png", "_mask.png");
        const bool before = QFile::exists(beforeDir + "/" + path);
        const bool changed = !before || Differs(Load(beforeDir + "/" + path), Load(assetsDir + "/" + path)) ||
                             (QFile::exists(assetsDir + "/" + mask) &&
                              Differs(Load(beforeDir + "/" + mask), Load(assetsDir + "/" + mask)));
        if (!changed) continue;
        // The old picture on the left, the new one on the right, one label for both.
        const QImage old = before ? Shown(beforeDir, path) : QImage();
        const QImage now = Shown(assetsDir, path);
        QImage pair(old.width() + kGap + now.width(), std::max(old.height(), now.height()), QImage::Format_ARGB32);
        pair.fill(Qt::transparent);
        QPainter p(&pair);
        if (!old.isNull()) p.drawImage(0, 0, old);
        p.drawImage(old.width() + kGap, 0, now);
        p.end();
        QString name = path;
        name.chop(4);
        entries.push_back({name, pair});
    }
    std::printf("artgen: %zu pictures changed since %s\n", entries.size(), qPrintable(beforeDir));
    return SaveSheet(Layout(entries, "changed pictures: before (left) and after (right)"), sheetsDir, "changes");
}

}  // namespace art
