/*
 * Builds the pictures the end-to-end tests compare against screenshots. Asset loads each file
 * under assets/ once and keeps it in a cache that is never emptied. FixtureMap keeps the terrain
 * number and object code of every cell beside the map text its builder produces. ExpectedView
 * paints from these the terrain, then the masked objects, then the masked hero. Overlay blends a
 * picture onto a copy of an image through its alpha.
 */
#include "e2e/screen_model.h"

#include "world/number.h"

#include <QImage>
#include <cstdio>
#include <stdexcept>

namespace poekhali::e2e {

namespace {

// Pads to five digits with leading zeros: 56 gives "00056" and 7 gives "00007".
std::string Code5(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%05d", n);
    return buf;
}

// The two raster copies of a masked sprite: MERGEPAINT with the mask
// (dest |= ~mask), then SRCAND with the picture (dest &= picture).
void DrawMasked(Image& dest, const Image& picture, const Image& mask, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Pixels that fall outside dest are skipped, which is what cuts a large object off at
            // the view's right and bottom edges.
            if (x + i < 0 || x + i >= dest.width || y + j < 0 || y + j >= dest.height) continue;
            std::uint32_t& d = dest.At(x + i, y + j);
            // Black in the mask lets the picture through: mask 0xff000000 and picture 0xff123456
            // turn any d into 0xff123456. White in the mask keeps d where the picture is white.
            // Alpha is forced opaque.
            d = ((d | ~mask.At(i, j)) & picture.At(i, j)) | 0xff000000u;
        }
}

}  // namespace

const Image& Asset(const std::string& relative) {
    // References handed out stay valid for the whole run, since entries are never erased and
    // std::map nodes do not move.
    static std::map<std::string, Image> cache;
    auto it = cache.find(relative);
    if (it != cache.end()) return it->second;
    const QImage q =
        QImage(QString::fromStdString(std::string(POEKHALI_SOURCE_DIR) + "/assets/" + relative)).convertToFormat(QImage::Format_ARGB32);
    // A missing or unreadable file throws rather than yielding an empty picture.
    if (q.isNull()) throw std::runtime_error("no picture assets/" + relative);
    Image img(q.width(), q.height());
    for (int y = 0; y < q.height(); ++y)
        for (int x = 0; x < q.width(); ++x) img.At(x, y) = q.pixel(x, y);
    return cache.emplace(relative, std::move(img)).first->second;
}

FixtureMap::FixtureMap(int maxX, int maxY, const std::function<int(int, int)>& earth)
    : maxX_(maxX), maxY_(maxY), builder_(maxX, maxY) {
    // The maxima are inclusive, so a 39 × 29 map holds 30 rows of 40 columns, indexed
    // [row][column].
    earth_.assign(static_cast<std::size_t>(maxY + 1), std::vector<int>(static_cast<std::size_t>(maxX + 1), 0));
    for (int r = 0; r <= maxY; ++r)
        for (int c = 0; c <= maxX; ++c) {
            earth_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = earth(c, r);
            // The builder takes row before column, the reverse of this class's own order.
            builder_.Set(Layer::Earth, r, c, Code5(earth(c, r)));
        }
    builder_.Ring("close");
    // The ring is also recorded here as "close", so that ExpectedView skips those cells. For 39 ×
    // 29 it covers columns 0 and 39 and rows 0 and 29.
    for (int r = 0; r <= maxY; ++r)
        for (int c = 0; c <= maxX; ++c)
            if (r == 0 || r == maxY || c == 0 || c == maxX) objects_[{c, r}] = "close";
}

FixtureMap& FixtureMap::Set(Layer layer, int column, int row, const std::string& code) {
    builder_.Set(layer, row, column, code);
    // An Earth code that is no number has no picture: -1, which no expected
    // view may show (the game fails on it).
    if (layer == Layer::Earth) {
        const auto n = ParseNumber(code);
        earth_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = n ? *n : -1;
    }
    // Only Object codes are remembered for drawing; codes of other layers go to the map text
    // alone.
    if (layer == Layer::Object) objects_[{column, row}] = code;
    return *this;
}

std::string FixtureMap::Object(int column, int row) const {
    auto it = objects_.find({column, row});
    // Five spaces is the blank code, which ExpectedView skips.
    return it == objects_.end() ? "     " : it->second;
}

Image ExpectedView(const FixtureMap& map, const ViewState& s) {
    Image view(kMapViewW, kMapViewH);
    // 14 rows of 17 columns; the 17th lies beyond the right edge.
    for (int i = 0; i < 14; ++i)
        for (int j = 0; j < 17; ++j) {
            // Only the last two digits name the tile: terrain 7 gives "00007", then "07", then
            // earth/07.png. Column j = 16 starts at x 560 and is cut off entirely.
            const Image& tile = Asset("earth/" + Code5(map.Earth(s.mapX + j, s.mapY + i)).substr(3) + ".png");
            for (int y = 0; y < kCellH; ++y)
                for (int x = 0; x < kCellW; ++x)
                    if (kCellW * j + x < kMapViewW) view.At(kCellW * j + x, kCellH * i + y) = tile.At(x, y) | 0xff000000u;
        }
    // Objects are drawn only after all the terrain, so a picture larger than a cell lies over its
    // neighbours. Only anchors inside the 17 × 14 window are visited, so an object whose anchor
    // lies left of or above the view is not drawn at all.
    for (int i = 0; i < 14; ++i)
        for (int j = 0; j < 17; ++j) {
            const std::string code = map.Object(s.mapX + j, s.mapY + i);
            if (code == "close" || code == "     " || code.empty()) continue;
            // Code "00056" becomes 56, then "00056", then "056": objects/056.png. The picture's
            // own size sets how many cells it covers.
            const std::string name = "objects/" + Code5(std::stoi(code)).substr(2);
            const Image& pic = Asset(name + ".png");
            DrawMasked(view, pic, Asset(name + "_mask.png"), kCellW * j, kCellH * i, pic.width, pic.height);
        }
    const std::string hero = "hero/" + std::to_string(s.dir);
    // The hero goes last, on top, at its cell relative to the view and one cell in size.
    DrawMasked(view, Asset(hero + ".png"), Asset(hero + "_mask.png"), kCellW * (s.heroX - s.mapX),
               kCellH * (s.heroY - s.mapY), kCellW, kCellH);
    return view;
}

Image Overlay(const Image& base, const Image& picture, int x, int y) {
    Image out = base;
    for (int j = 0; j < picture.height; ++j)
        for (int i = 0; i < picture.width; ++i) {
            if (x + i < 0 || x + i >= out.width || y + j < 0 || y + j >= out.height) continue;
            const std::uint32_t s = picture.At(i, j);
            const std::uint32_t a = s >> 24;
            std::uint32_t& d = out.At(x + i, y + j);
            std::uint32_t mixed = 0xff000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const std::uint32_t sc = (s >> shift) & 0xffu, dc = (d >> shift) & 0xffu;
                // Rounds to the nearest value: with a = 128, sc = 255 and dc = 0, (32640 + 127) /
                // 255 gives 128. The shifts 0, 8 and 16 take blue, green and red; the result is
                // always opaque.
                mixed |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
            }
            d = mixed;
        }
    return out;
}

}  // namespace poekhali::e2e
