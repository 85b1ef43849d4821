/*
 * Turns a loaded map into a Tiled map file plus the tilesets and pictures it points at. ExportMap
 * first builds every tileset in memory: the earth atlas, one picture collection per object height,
 * the close marker, labelled type markers and subject icons. It then numbers them with consecutive
 * firstgid values from 1 in that order. BuildGrid turns each cell's codes into gids per tile
 * layer, and records a code that no tile shows, or that a tile shows under another spelling, as a
 * per-cell property set. Only after BuildGrid has accepted the map are the pictures, the .tsx
 * files and finally the .tmx written, each through Save.
 */
#include "tiled_export.h"

#include <zlib.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "items/catalogue.h"
#include "media/qt_assets.h"
#include "tiled_layout.h"
#include "write_file.h"
#include "world/map_format.h"

namespace tiledmap {
namespace {

using poekhali::kCellHeight;
using poekhali::kCellWidth;
using poekhali::Layer;

// Used both as the folder created beside the .tmx and as the prefix of each tileset's source
// attribute, so the map always names the files where they were written.
constexpr const char* kTilesetDir = "tilesets";
// Also written as the tileset's columns attribute, so Tiled cuts the atlas in the same grid that
// AtlasPlace draws into; changing it moves both together.
constexpr int kAtlasColumns = 10;

// One tile of a tileset: the code it stands for, an optional readable name,
// and for a picture collection its own image.
struct Tile {
    // The map-file code this tile stands for; it becomes the tile's code property and the key
    // under which BuildGrid looks up the tile's gid.
    std::string code;
    std::string name;
    QString image;  // relative to the tileset file; empty in an atlas
    // Size of the tile's own image, written only when `image` is set.
    QSize size;
};

// Everything needed to write one .tsx and the images beside it; the *Tiles functions fill it, and
// ExportMap sets firstgid afterwards.
struct TilesetFile {
    QString file;   // below tilesets/
    QString name;
    // Name of the tile layer this set paints, written as the set's layer property; BuildGrid takes
    // gids only from sets whose layer equals a tile layer's name.
    const char* layer = nullptr;
    QSize tileSize;
    // Written as a tileoffset element only when it is not (0, 0).
    QPoint offset;
    QString atlas;  // the atlas image, empty for a picture collection
    QSize atlasSize;
    // A tile's index here is its local id, so its gid is firstgid + index.
    std::vector<Tile> tiles;
    // Zero until ExportMap numbers the sets; gid 0 stays "no tile".
    std::int64_t firstgid = 0;
    // Pairs of (path below tilesets/, picture): an atlas set holds one pair, an object set one
    // pair per picture.
    std::vector<std::pair<QString, QImage>> images;  // to write beside the tileset file
};

// Maps each byte to the character of the same number (U+0000 to U+00FF), so every byte of a code
// survives; the importer's CodeBytes turns such characters back into the same single bytes.
QString Latin1(std::string_view bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }

// The name/value attribute form that the importer's ReadProperties reads as one property.
void WriteProperty(QXmlStreamWriter& xml, const char* name, const QString& value) {
    xml.writeStartElement("property");
    xml.writeAttribute("name", name);
    xml.writeAttribute("value", value);
    xml.writeEndElement();
}

// The opening every file for Tiled shares: indented XML, the root element
// and the format version Tiled 1.8 writes itself.
void StartTiledDocument(QXmlStreamWriter& xml, const char* root) {
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(root);
    xml.writeAttribute("version", "1.8");
    xml.writeAttribute("tiledversion", "1.8.2");
}

// Every file goes through WriteFileWhole; its WriteError becomes an ExportError, which main
// reports with exit status 1.
void Save(const QString& path, const QByteArray& bytes) {
    try {
        toolfiles::WriteFileWhole(QFile::encodeName(path).toStdString(),
                                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const toolfiles::WriteError& error) {
        throw ExportError(error.what());
    }
}

// Compressed in memory and saved as every other file is: a picture Qt wrote
// straight to the disk could end short on a full disk while the save says
// it did.
void SaveImage(const QString& path, const QImage& image) {
    // The PNG is built in a memory buffer first; a buffer that will not open or an image that will
    // not encode is an ExportError naming the target path, and nothing is written.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw ExportError(path.toStdString() + ": не удалось сжать картинку в PNG");
    Save(path, png);
}

// Writes one .tsx: the head, an optional tileoffset, a 1×1 grid for a picture collection, the
// set's layer property, the atlas image if any, then each tile with its code, optional name and
// optional own picture.
void WriteTileset(const QString& dir, const TilesetFile& set) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    StartTiledDocument(xml, "tileset");
    xml.writeAttribute("name", set.name);
    xml.writeAttribute("tilewidth", QString::number(set.tileSize.width()));
    xml.writeAttribute("tileheight", QString::number(set.tileSize.height()));
    xml.writeAttribute("tilecount", QString::number(set.tiles.size()));
    // Zero marks a picture collection, whose tiles each carry their own image; an atlas gets the
    // same column count Atlas and AtlasPlace use.
    xml.writeAttribute("columns", QString::number(set.atlas.isEmpty() ? 0 : kAtlasColumns));
    if (!set.offset.isNull()) {
        xml.writeStartElement("tileoffset");
        xml.writeAttribute("x", QString::number(set.offset.x()));
        xml.writeAttribute("y", QString::number(set.offset.y()));
        xml.writeEndElement();
    }
    if (set.atlas.isEmpty()) {
        xml.writeStartElement("grid");
        xml.writeAttribute("orientation", "orthogonal");
        xml.writeAttribute("width", "1");
        xml.writeAttribute("height", "1");
        xml.writeEndElement();
    }
    xml.writeStartElement("properties");
    // The importer reads this property to learn which tile layer the set belongs to, and refuses a
    // tile used on any other layer.
    WriteProperty(xml, kLayerProperty, set.layer);
    xml.writeEndElement();
    if (!set.atlas.isEmpty()) {
        xml.writeStartElement("image");
        xml.writeAttribute("source", set.atlas);
        xml.writeAttribute("width", QString::number(set.atlasSize.width()));
        xml.writeAttribute("height", QString::number(set.atlasSize.height()));
        xml.writeEndElement();
    }
    // The element id is the vector index, matching the firstgid + index arithmetic in ExportMap
    // and the importer's map of codes keyed by local id.
    for (std::size_t id = 0; id < set.tiles.size(); ++id) {
        const Tile& tile = set.tiles[id];
        xml.writeStartElement("tile");
        xml.writeAttribute("id", QString::number(id));
        xml.writeStartElement("properties");
        WriteProperty(xml, kCodeProperty, Latin1(tile.code));
        // The readable name is only for the person working in Tiled; the importer reads only the
        // code and layer properties.
        if (!tile.name.empty()) WriteProperty(xml, kNameProperty, QString::fromStdString(tile.name));
        xml.writeEndElement();
        // Only picture-collection tiles have an image; its source is relative to the .tsx, such as
        // objects/007.png.
        if (!tile.image.isEmpty()) {
            xml.writeStartElement("image");
            xml.writeAttribute("width", QString::number(tile.size.width()));
            xml.writeAttribute("height", QString::number(tile.size.height()));
            xml.writeAttribute("source", tile.image);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    Save(QDir(dir).filePath(set.file), bytes);
}

// An atlas of cell-sized tiles, kAtlasColumns to a row.
QImage Atlas(int count) {
    // Ceiling division: 23 tiles need (23 + 9) / 10 = 3 rows and min(23, 10) = 10 columns, while a
    // single tile gives an atlas one cell in size.
    const int rows = (count + kAtlasColumns - 1) / kAtlasColumns;
    QImage atlas(std::min(count, kAtlasColumns) * kCellWidth, rows * kCellHeight, QImage::Format_ARGB32);
    // Starts fully transparent so unused slots in the last row and unpainted pixels show nothing
    // in Tiled.
    atlas.fill(Qt::transparent);
    return atlas;
}
// Row-major slot of tile `id`: id 23 lands in column 3, row 2, at (3 × kCellWidth, 2 ×
// kCellHeight).
QPoint AtlasPlace(int id) { return {id % kAtlasColumns * kCellWidth, id / kAtlasColumns * kCellHeight}; }

// A tileset of cell-sized tiles cut from one picture.
TilesetFile AtlasSet(const char* file, const char* name, const char* layer, const char* atlas) {
    TilesetFile set;
    set.file = file;
    set.name = name;
    set.layer = layer;
    set.tileSize = {kCellWidth, kCellHeight};
    set.atlas = atlas;
    return set;
}

// Copies a game surface into an ARGB image. Each pixel value is ORed with a full alpha byte, so
// figure pixels end opaque; with no mask every pixel is figure.
QImage ToImage(const poekhali::Surface& picture, const poekhali::Surface* mask) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (std::int32_t y = 0; y < picture.height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int32_t x = 0; x < picture.width; ++x) {
            // Black in the mask is the figure; the rest lets the ground show.
            const bool figure = !mask || mask->At(x, y) == 0;
            // A non-figure pixel becomes 0, fully transparent.
            out[x] = figure ? (0xFF000000u | picture.At(x, y)) : 0u;
        }
    }
    return image;
}

// One atlas tile per earth picture, in picture order, so the tile for earth picture n has local id
// n and code PictureCodeText(n).
TilesetFile EarthTiles(const poekhali::SpriteSets& sprites) {
    TilesetFile set = AtlasSet("earth.tsx", "Earth", kEarthLayer, "earth.png");
    QImage atlas = Atlas(poekhali::kEarthPictures);
    QPainter painter(&atlas);
    for (std::int32_t n = 0; n < poekhali::kEarthPictures; ++n) {
        painter.drawImage(AtlasPlace(n), ToImage(sprites.Earth(n), nullptr));
        set.tiles.push_back({poekhali::PictureCodeText(n), {}, {}, {}});
    }
    painter.end();
    set.atlasSize = atlas.size();
    set.images.emplace_back(set.atlas, atlas);
    return set;
}

// Objects in one tileset per picture height: Tiled sets a tile larger than
// its cell on the cell's bottom-left corner, the game on its top-left, and
// a tileset's offset moves all its tiles alike.
std::vector<TilesetFile> ObjectTiles(const poekhali::SpriteSets& sprites) {
    // A std::map, so the sets come out in ascending picture height, and that order fixes their
    // firstgid numbering.
    std::map<int, TilesetFile> byHeight;
    for (std::int32_t n = 0; n < poekhali::kObjectPictures; ++n) {
        const poekhali::Surface& picture = sprites.ObjectPic(n);
        // Zero-padded to three digits (picture 7 gives objects/007.png), inside the objects/
        // folder that ExportMap creates.
        const QString image = QString("objects/%1.png").arg(n, 3, 10, QChar('0'));
        // operator[] creates an empty set the first time a height is seen; the fields below are
        // filled only on that first visit.
        TilesetFile& set = byHeight[picture.height];
        set.images.emplace_back(image, ToImage(picture, &sprites.ObjectMask(n)));
        if (set.file.isEmpty()) {
            set.file = QString("objects_%1.tsx").arg(picture.height);
            set.name = QString("Object %1").arg(picture.height);
            set.layer = kObjectLayer;
            // Moves every tile down by its height less one cell, so a picture two cells tall,
            // which Tiled would raise a cell above its cell's top, starts on that top as the game
            // draws it.
            set.offset = {0, picture.height - kCellHeight};
        }
        // The tile size is the widest picture seen at this height by that common height.
        set.tileSize = {std::max(set.tileSize.width(), picture.width), picture.height};
        // Each tile keeps its own picture size, which may be narrower than the set's tileSize.
        set.tiles.push_back({poekhali::PictureCodeText(n), {}, image, {picture.width, picture.height}});
    }
    std::vector<TilesetFile> sets;
    // Moved out of the map in ascending height.
    for (auto& [height, set] : byHeight) sets.push_back(std::move(set));
    return sets;
}

// A single tile drawn here: a translucent red cross inside a thin frame, standing for the close
// code.
TilesetFile CloseTiles() {
    TilesetFile set = AtlasSet("close.tsx", "Close", kCloseLayer, "close.png");
    QImage image = Atlas(1);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 0, 0, 200), 3));
    painter.drawLine(6, 6, kCellWidth - 7, kCellHeight - 7);
    painter.drawLine(kCellWidth - 7, 6, 6, kCellHeight - 7);
    painter.setPen(QPen(QColor(200, 0, 0, 140), 1));
    painter.drawRect(1, 1, kCellWidth - 3, kCellHeight - 3);
    painter.end();
    set.atlasSize = image.size();
    // It is the set's only tile, which is why BuildGrid can take the close gid as
    // gidOf[kClose].begin().
    set.tiles.push_back({std::string(poekhali::kCloseCode), "закрыта: не войти, ничего не нарисовано", {}, {}});
    set.images.emplace_back(set.atlas, image);
    return set;
}

// A translucent fill (alpha 190) per type family; any other family gets grey.
QColor FamilyColour(poekhali::TypeFamily family) {
    using poekhali::TypeFamily;
    switch (family) {
        case TypeFamily::DrainHealth: return {190, 30, 30, 190};
        case TypeFamily::DrainEnergy: return {210, 120, 20, 190};
        case TypeFamily::RestoreEnergy: return {30, 140, 200, 190};
        case TypeFamily::RestoreHealth: return {40, 160, 60, 190};
        case TypeFamily::RestoreBoth: return {130, 60, 190, 190};
        case TypeFamily::Wood: return {120, 80, 30, 190};
        default: return {90, 90, 100, 190};
    }
}

// One tile per known type code in KnownTypeCodes order, drawn as a band coloured by the code's
// family with the code written over it.
TilesetFile TypeTiles() {
    TilesetFile set = AtlasSet("type.tsx", "Type", kTypeLayer, "type.png");
    const auto& codes = poekhali::KnownTypeCodes();
    QImage atlas = Atlas(static_cast<int>(codes.size()));
    QPainter painter(&atlas);
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    for (std::size_t id = 0; id < codes.size(); ++id) {
        const QRect cell(AtlasPlace(static_cast<int>(id)), QSize(kCellWidth, kCellHeight));
        // The band leaves 9 pixels above and below and 1 pixel at each side of the cell.
        painter.fillRect(cell.adjusted(1, 9, -1, -9), FamilyColour(poekhali::ReadTypeCode(codes[id].code).family));
        painter.setPen(Qt::white);
        painter.drawText(cell, Qt::AlignCenter, QString::fromStdString(codes[id].code));
        set.tiles.push_back({codes[id].code, codes[id].name, {}, {}});
    }
    painter.end();
    set.atlasSize = atlas.size();
    set.images.emplace_back(set.atlas, atlas);
    return set;
}

// One tile for each item id from 0 to kLastPicturedItem. Items whose icon answer is a picture get
// it drawn 31×31 at (2, 3) in their slot; every other item still gets a blank tile with its code
// and name.
TilesetFile SubjectTiles() {
    TilesetFile set = AtlasSet("subject.tsx", "Subject", kSubjectLayer, "subject.png");
    // Filled only to look up item names.
    poekhali::ItemCatalogue catalogue;
    poekhali::FillCatalogue(catalogue);
    QImage atlas = Atlas(poekhali::kLastPicturedItem + 1);
    QPainter painter(&atlas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::int32_t id = 0; id <= poekhali::kLastPicturedItem; ++id) {
        const QPoint at = AtlasPlace(id);
        const poekhali::IconAnswer icon = poekhali::ItemIcon(id);
        if (icon.kind == poekhali::IconAnswer::Kind::Picture)
            painter.drawPixmap(QRect(at + QPoint(2, 3), QSize(31, 31)), poekhali::SubjectIcon(icon.picture));
        const std::string& name = poekhali::ItemName(catalogue, id);
        set.tiles.push_back({poekhali::SubjectCodeText(id),
                             name.empty() ? "предмет " + std::to_string(id) + " без названия" : name, {}, {}});
    }
    painter.end();
    set.atlasSize = atlas.size();
    set.images.emplace_back(set.atlas, atlas);
    return set;
}

// ---- The map --------------------------------------------------------------------------

struct Grid {
    std::int64_t width = 0, height = 0;
    // One row-major gid vector per tile layer; 0 means no tile in that cell.
    std::array<std::vector<std::uint32_t>, kTileLayerCount> gids;
    struct Codes {
        std::int64_t cell;
        // Per game layer, the exact code text to write as a property, or nothing.
        std::array<std::optional<std::string>, poekhali::kLayerCount> properties;
    };
    // Only cells that need a property appear here, in row-major order; MapXml writes them as
    // objects numbered 1 to n in this order.
    std::vector<Codes> codes;
};

// Every refusal names the map file first.
void Refuse(const poekhali::MapState& map, const std::string& what) {
    throw ExportError(map.Path() + ": " + what);
}

// Checks the map and turns its layer lines into per-tile-layer gids and per-cell properties. It
// throws on the first fault, before ExportMap writes anything.
Grid BuildGrid(const poekhali::MapState& map, const std::vector<TilesetFile>& sets) {
    if (map.MapMaxX < 0) Refuse(map, "MapMaxX = " + std::to_string(map.MapMaxX) + ": у карты нет столбцов");
    Grid grid;
    // MapMaxX and MapMaxY hold the last index, so MapMaxX = 39 gives 40 columns.
    grid.width = static_cast<std::int64_t>(map.MapMaxX) + 1;
    grid.height = static_cast<std::int64_t>(map.MapMaxY) + 1;
    // Worked out in 64 bits so the product itself cannot overflow. The limit is the same one the
    // importer's CheckHead applies, so every exported map can be read back.
    if (grid.width * grid.height > std::numeric_limits<std::int32_t>::max())
        Refuse(map, "карта " + std::to_string(grid.width) + " × " + std::to_string(grid.height) +
                        " слишком велика: больше 2 147 483 647 клеток");
    // The gid of each code, by tile layer.
    std::array<std::map<std::string, std::uint32_t, std::less<>>, kTileLayerCount> gidOf;
    // For each tile layer, the gid of every code shown by a set painting that layer; emplace keeps
    // the first gid when two tiles share a code.
    for (const TilesetFile& set : sets)
        for (int k = 0; k < kTileLayerCount; ++k)
            if (std::string_view(set.layer) == kTileLayers[k])
                for (std::size_t id = 0; id < set.tiles.size(); ++id)
                    gidOf[k].emplace(set.tiles[id].code, static_cast<std::uint32_t>(set.firstgid + id));
    const std::size_t cells = static_cast<std::size_t>(grid.width * grid.height);
    // Every cell starts with gid 0 in every tile layer and keeps it unless place or the close case
    // sets a tile.
    for (auto& layer : grid.gids) layer.assign(cells, 0);

    // Characters of the map line that this width uses: width × kCodeWidth.
    const std::size_t lineLength = static_cast<std::size_t>(grid.width) * poekhali::kCodeWidth;
    for (std::int32_t row = 0; row <= map.MapMaxY; ++row) {
        std::array<std::string_view, poekhali::kLayerCount> lines;
        for (const Layer layer : poekhali::kLayers) {
            const std::string_view line = map.Line(layer, row);
            // A short line would leave the last cells without a full code, and a Tiled cell can
            // only hold a whole one, so the map is refused and the message gives the file line,
            // the row and the layer.
            if (line.size() < lineLength)
                Refuse(map, "строка " + std::to_string(poekhali::FileLineOf(layer, row)) + " (ряд " +
                                std::to_string(row) + ", слой " + poekhali::LayerName(layer) + ") короче " +
                                std::to_string(lineLength) + " символов: в Tiled у каждой клетки полный код");
            // Only the used part of the line is checked. A control character other than tab is
            // refused, which is the same rule the importer's CodeBytes applies, so every written
            // code reads back unchanged.
            for (const char c : line.substr(0, lineLength))
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                    Refuse(map, "строка " + std::to_string(poekhali::FileLineOf(layer, row)) +
                                    ": управляющий символ в коде");
            lines[static_cast<std::size_t>(layer)] = line;
        }
        for (std::int32_t column = 0; column <= map.MapMaxX; ++column) {
            // Row-major index: row 2, column 5 of a 40-wide map is cell 85.
            const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(grid.width) +
                                     static_cast<std::size_t>(column);
            Grid::Codes extra{static_cast<std::int64_t>(cell), {}};
            bool any = false;
            // Records the exact text for this layer and marks the cell as needing a properties
            // object.
            auto keep = [&](Layer layer, std::string_view code) {
                extra.properties[static_cast<std::size_t>(layer)] = std::string(code);
                any = true;
            };
            // A code a tile shows goes on its tile layer; spelt otherwise, the
            // spelling goes beside it; a code no tile shows, into Codes.
            auto place = [&](TileLayer k, Layer layer) {
                const std::string_view code = poekhali::CellCode(lines[static_cast<std::size_t>(layer)], column);
                if (const auto tile = TileCodeFor(k, code)) {
                    // The gid of the tile whose code TileCodeFor gave for this layer.
                    grid.gids[k][cell] = gidOf[k].find(*tile)->second;
                    if (*tile != code) keep(layer, code);
                } else if (code != poekhali::kBlankCode || layer == Layer::Earth) {
                    keep(layer, code);
                }
            };
            place(kEarth, Layer::Earth);
            const std::string_view object = poekhali::CellCode(lines[static_cast<std::size_t>(Layer::Object)], column);
            // A close code takes the close marker's gid and no property; any other object code is
            // placed like other layers.
            if (object == poekhali::kCloseCode)
                grid.gids[kClose][cell] = gidOf[kClose].begin()->second;
            else
                place(kObject, Layer::Object);
            place(kType, Layer::Type);
            // Door and Info have no tile layer, so each non-blank code on them goes to the
            // properties.
            for (const Layer layer : {Layer::Door, Layer::Info}) {
                const std::string_view code = poekhali::CellCode(lines[static_cast<std::size_t>(layer)], column);
                if (code != poekhali::kBlankCode) keep(layer, code);
            }
            place(kSubject, Layer::Subject);
            // Cells whose codes are all carried by tiles or are blank get no object.
            if (any) grid.codes.push_back(std::move(extra));
        }
    }
    return grid;
}

// Compresses in one call. windowBits 15 gives a zlib stream and 15 + 16 a gzip one; the output
// buffer is deflateBound plus a margin so Z_FINISH can finish at once, and it is then trimmed to
// total_out.
QByteArray Deflate(const QByteArray& raw, bool gzip) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ExportError("zlib не запускается");
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(raw.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    // Anything other than Z_STREAM_END means the layer did not compress completely, so it is
    // refused.
    if (rc != Z_STREAM_END) throw ExportError("zlib не сжал слой");
    return out;
}

// CSV writes one map row per text line between newlines. Width 3 with gids 1 to 6 gives
// "\n1,2,3,\n4,5,6\n": a comma after every number but the last, and a newline after each row.
QString LayerText(const std::vector<std::uint32_t>& gids, std::int64_t width, LayerData data) {
    if (data == LayerData::Csv) {
        std::string text;
        // About four characters per gid: up to three digits and a comma.
        text.reserve(gids.size() * 4 + 2);
        text += '\n';
        char buffer[16];
        for (std::size_t i = 0; i < gids.size(); ++i) {
            const int n = std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(gids[i]));
            text.append(buffer, static_cast<std::size_t>(n));
            if (i + 1 < gids.size()) text += ',';
            if ((i + 1) % static_cast<std::size_t>(width) == 0) text += '\n';
        }
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Four little-endian bytes per gid (gid 258 becomes 02 01 00 00), the layout the importer's
    // GidsFromBytes reads back.
    QByteArray raw(static_cast<qsizetype>(gids.size() * 4), '\0');
    auto* p = reinterpret_cast<unsigned char*>(raw.data());
    for (const std::uint32_t gid : gids) {
        *p++ = static_cast<unsigned char>(gid);
        *p++ = static_cast<unsigned char>(gid >> 8);
        *p++ = static_cast<unsigned char>(gid >> 16);
        *p++ = static_cast<unsigned char>(gid >> 24);
    }
    // Plain base64 skips compression; zlib and gzip differ only in the stream header.
    if (data != LayerData::Base64) raw = Deflate(raw, data == LayerData::Gzip);
    // Framed by newlines; the importer strips whitespace before decoding.
    return "\n" + QString::fromLatin1(raw.toBase64()) + "\n";
}

// Builds the .tmx: the head, a tileset reference per set, one tile layer per tile layer name, then
// the codes object group holding one rectangle per cell in grid.codes.
QByteArray MapXml(const Grid& grid, const std::vector<TilesetFile>& sets, LayerData data) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    StartTiledDocument(xml, "map");
    xml.writeAttribute("orientation", "orthogonal");
    xml.writeAttribute("renderorder", "right-down");
    xml.writeAttribute("width", QString::number(grid.width));
    xml.writeAttribute("height", QString::number(grid.height));
    xml.writeAttribute("tilewidth", QString::number(kCellWidth));
    xml.writeAttribute("tileheight", QString::number(kCellHeight));
    xml.writeAttribute("infinite", "0");
    // Tile layers take ids 1 to kTileLayerCount and the object group takes the next, so the next
    // free id is kTileLayerCount + 2.
    xml.writeAttribute("nextlayerid", QString::number(kTileLayerCount + 2));
    // Objects are numbered 1 to n in grid.codes order, so n + 1 is the next free id.
    xml.writeAttribute("nextobjectid", QString::number(grid.codes.size() + 1));
    for (const TilesetFile& set : sets) {
        // In the same order as ExportMap numbered them, each with its firstgid and a path under
        // tilesets/.
        xml.writeEmptyElement("tileset");
        xml.writeAttribute("firstgid", QString::number(set.firstgid));
        xml.writeAttribute("source", QString(kTilesetDir) + "/" + set.file);
    }
    // Markers sit over the pictures, half seen through.
    constexpr double kOpacity[kTileLayerCount] = {1, 1, 0.6, 0.75, 1};
    for (int k = 0; k < kTileLayerCount; ++k) {
        xml.writeStartElement("layer");
        xml.writeAttribute("id", QString::number(k + 1));
        xml.writeAttribute("name", kTileLayers[k]);
        xml.writeAttribute("width", QString::number(grid.width));
        xml.writeAttribute("height", QString::number(grid.height));
        // The attribute is left out for fully opaque layers.
        if (kOpacity[k] != 1) xml.writeAttribute("opacity", QString::number(kOpacity[k]));
        xml.writeStartElement("data");
        // CSV carries no compression; base64 data adds a compression attribute only for zlib or
        // gzip, matching what LayerText produced.
        if (data == LayerData::Csv) {
            xml.writeAttribute("encoding", "csv");
        } else {
            xml.writeAttribute("encoding", "base64");
            if (data != LayerData::Base64) xml.writeAttribute("compression", data == LayerData::Zlib ? "zlib" : "gzip");
        }
        xml.writeCharacters(LayerText(grid.gids[k], grid.width, data));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeStartElement("objectgroup");
    xml.writeAttribute("id", QString::number(kTileLayerCount + 1));
    xml.writeAttribute("name", kCodesLayer);
    xml.writeAttribute("color", "#ffd700");
    std::int64_t id = 0;
    for (const Grid::Codes& codes : grid.codes) {
        xml.writeStartElement("object");
        xml.writeAttribute("id", QString::number(++id));
        // Each rectangle covers its cell exactly: cell 43 in a 40-wide map is column 3, row 1, at
        // (3 × kCellWidth, kCellHeight). The importer takes the cell under the middle, which is
        // this one.
        xml.writeAttribute("x", QString::number(codes.cell % grid.width * kCellWidth));
        xml.writeAttribute("y", QString::number(codes.cell / grid.width * kCellHeight));
        xml.writeAttribute("width", QString::number(kCellWidth));
        xml.writeAttribute("height", QString::number(kCellHeight));
        xml.writeStartElement("properties");
        // One property per game layer that has a code, named by LayerName, which is the name the
        // importer's ReadCodes maps back to a layer.
        for (const Layer layer : poekhali::kLayers)
            if (const auto& code = codes.properties[static_cast<std::size_t>(layer)])
                WriteProperty(xml, poekhali::LayerName(layer), Latin1(*code));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace

// Builds the tilesets, numbers them, checks and converts the map, and only then writes files.
void ExportMap(const poekhali::MapState& map, const poekhali::SpriteSets& sprites, const QString& outTmx,
               LayerData data) {
    std::vector<TilesetFile> sets;
    sets.push_back(EarthTiles(sprites));
    for (TilesetFile& set : ObjectTiles(sprites)) sets.push_back(std::move(set));
    sets.push_back(CloseTiles());
    sets.push_back(TypeTiles());
    sets.push_back(SubjectTiles());
    // Gids run on across sets: the earth set takes 1 to kEarthPictures and the first object set
    // starts at kEarthPictures + 1.
    std::int64_t firstgid = 1;
    for (TilesetFile& set : sets) {
        set.firstgid = firstgid;
        firstgid += static_cast<std::int64_t>(set.tiles.size());
    }
    // Every fault of the map is found before a file is written.
    const Grid grid = BuildGrid(map, sets);
    // tilesets/ in the folder of the output .tmx, made absolute so the relative output name is
    // resolved only once.
    const QString dir = QDir(QFileInfo(outTmx).absolutePath()).filePath(kTilesetDir);
    // mkpath also creates tilesets/ itself and succeeds when the folders already exist.
    if (!QDir().mkpath(QDir(dir).filePath("objects"))) throw ExportError(dir.toStdString() + ": не удалось создать папку");
    for (const TilesetFile& set : sets) {
        // A set's pictures are saved before the .tsx that names them, and the .tmx is saved last.
        for (const auto& [file, image] : set.images) SaveImage(QDir(dir).filePath(file), image);
        WriteTileset(dir, set);
    }
    Save(outTmx, MapXml(grid, sets, data));
}

}  // namespace tiledmap
