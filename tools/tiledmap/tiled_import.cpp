/*
 * Reads a map saved by Tiled, as TMX (XML) or JSON, and rebuilds the text of a game map file from
 * it. ImportMap chooses the reader by whether the first non-blank byte is '{'. XmlMap or JsonMap
 * then fills a TiledMap with the head, each tileset (inline, or read through the FileReader from
 * its own file), the tile layers as gid arrays and the rectangles of the codes layer, refusing
 * whatever the game cannot hold. Lines turns that into text: TileCodes finds each gid's code
 * through the tileset that holds it, ReadCodes pins each rectangle to the cell under its middle,
 * and each cell weighs tile, property and default per layer. Every refusal is an ImportError:
 * status 2 when a file cannot be read, 1 for everything else.
 */
#include "tiled_import.h"

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "tiled_layout.h"
#include "write_file.h"
#include "world/map_format.h"
#include "world/map_state.h"

namespace tiledmap {
namespace {

using poekhali::kCodeWidth;
using poekhali::kLayerCount;

// Tiled keeps a tile's flips and turns in the top bits of its gid; the game
// draws every picture as it is, so a flipped tile has no code.
constexpr std::uint32_t kFlipBits = 0xF0000000u;

// Text from the file, shown in a message of one line: control characters
// (a tab in a code, a line end in a name) are written as escapes.
std::string Shown(const QString& text) {
    // Characters from U+0020 on are kept as UTF-8, except U+007F. Anything below U+0020 and U+007F
    // become escapes: tab as \t, a line feed as \x0A.
    std::string out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u != 0x7F) {
            out += QString(c).toStdString();
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, u == '\t' ? "\\t" : "\\x%02X", static_cast<unsigned>(u));
            out += escape;
        }
    }
    return out;
}

// Guillemets make leading or trailing blanks in a name or code visible in the message.
std::string Quoted(const QString& text) { return "«" + Shown(text) + "»"; }

// Every content fault exits with status 1. Both the path and the message pass through Shown, so a
// control character in either cannot split the one-line message.
[[noreturn]] void Bad(const QString& path, const std::string& what) {
    throw ImportError(Shown(path) + ": " + Shown(QString::fromStdString(what)), 1);
}

struct Tileset {
    // The tile's gid minus this gives its local id; only gids from firstgid up to the next set's
    // firstgid belong here.
    std::int64_t firstgid = 0;
    QString name;
    QString layer;                                      // the tile layer it paints
    std::unordered_map<std::int64_t, std::string> codes;  // by local tile id, five characters
};

// A rectangle of the codes layer as read, in pixels, before it is pinned to a cell.
struct CodesObject {
    double x = 0, y = 0, width = 0, height = 0;
    bool tileObject = false;  // a tile object's y is its bottom edge
    // Used only to name the object in messages; 0 when missing.
    std::int64_t id = 0;
    // In reading order; ReadCodes refuses an unknown name and a layer named twice for the same
    // cell.
    std::vector<std::pair<QString, QString>> properties;
};

// The map as read, before it is turned into lines.
struct TiledMap {
    QString path;
    std::int64_t width = 0, height = 0;
    std::vector<Tileset> tilesets;
    // Filled by Slot's caller. Empty until read: Slot refuses a second layer with the same name,
    // and Lines refuses a missing one.
    std::array<std::optional<std::vector<std::uint32_t>>, kTileLayerCount> layers;
    // Empty until the codes layer is read; an empty vector means the layer exists but holds no
    // rectangles.
    std::optional<std::vector<CodesObject>> codes;

    // CheckHead keeps this at most 2^31 − 1, so Cells() × 4 still fits comfortably in 64 bits.
    std::int64_t Cells() const { return width * height; }
};

// ---- Codes kept as text ----------------------------------------------------

// A code as the map file holds it: single-byte characters, at most five of
// them, padded with blanks. A line end or another control character would
// break the file's lines.
std::string CodeBytes(const QString& path, const QString& text, const std::string& where) {
    // Length counted in UTF-16 units, so any character above U+00FF fails either here or on the
    // next check.
    if (text.size() > kCodeWidth)
        Bad(path, where + ": код " + Quoted(text) + " длиннее пяти символов");
    std::string code;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Each character from U+0000 to U+00FF becomes the byte of the same number, undoing the
        // exporter's Latin1.
        if (u > 0xFF) Bad(path, where + ": в коде " + Quoted(text) + " символ вне однобайтовой кодировки");
        if (u < 0x20 && u != '\t') Bad(path, where + ": в коде " + Quoted(text) + " управляющий символ");
        code += static_cast<char>(u);
    }
    // Short codes are padded with blanks to the full code width, so every cell adds exactly
    // kCodeWidth characters to its line.
    return poekhali::PaddedCode(code);
}

// ---- Layer data --------------------------------------------------------------

std::vector<std::uint32_t> GidsFromBytes(const TiledMap& map, const QString& layer, const QByteArray& bytes) {
    // Exactly four bytes per cell: a 3 × 2 map needs 24 bytes, no more and no fewer.
    if (bytes.size() != map.Cells() * 4)
        Bad(map.path, "слой " + Quoted(layer) + ": " + std::to_string(bytes.size()) + " байт данных вместо " +
                          std::to_string(map.Cells() * 4) + " (ширина × высота × 4)");
    std::vector<std::uint32_t> gids(static_cast<std::size_t>(map.Cells()));
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    // Little-endian: bytes 02 01 00 00 give gid 258.
    for (std::size_t i = 0; i < gids.size(); ++i, p += 4)
        gids[i] = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                  static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return gids;
}

// Inflates a zlib or gzip stream into at most `limit` bytes; a stream that
// would give more is refused as soon as it passes the limit, so a small file
// cannot make the importer hold more than the map it describes.
QByteArray Inflate(const TiledMap& map, const QString& layer, const QByteArray& packed, std::int64_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) Bad(map.path, "zlib не запускается");
    // Calls inflateEnd on every way out, including the exceptions that Bad throws inside the loop.
    struct End {
        z_stream* s;
        ~End() { inflateEnd(s); }
    } end{&stream};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    QByteArray out;
    std::int64_t produced = 0;
    for (;;) {
        // Grows only when the buffer is full, keeping what is already inflated.
        if (produced == static_cast<std::int64_t>(out.size())) {
            // Grow by doubling, up to one byte past the limit: that byte tells
            // a stream that is too long.
            const std::int64_t grown = std::min<std::int64_t>(limit + 1, std::max<std::int64_t>(65536, 2 * produced));
            // The buffer can grow no further, so the loop stops and the trimmed output goes to
            // GidsFromBytes.
            if (grown <= produced) break;
            out.resize(static_cast<qsizetype>(grown));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        const std::int64_t room = static_cast<std::int64_t>(out.size()) - produced;
        // avail_out is a uInt, so the room offered in one call is capped at its maximum.
        stream.avail_out = static_cast<uInt>(std::min<std::int64_t>(room, std::numeric_limits<uInt>::max()));
        const uInt before = stream.avail_out;
        const int rc = inflate(&stream, Z_NO_FLUSH);
        // Bytes written by this call: the room offered less the room left.
        produced += before - stream.avail_out;
        // Reaching limit + 1 bytes proves the stream describes more than the map holds, and
        // reading stops there.
        if (produced > limit)
            Bad(map.path, "слой " + Quoted(layer) + ": сжатые данные распаковываются больше чем в ширину × высоту × 4 = " +
                              std::to_string(limit) + " байт");
        if (rc == Z_STREAM_END) break;
        // Z_BUF_ERROR with input still left only means more room was needed, which the next pass
        // provides; with no input left, the stream ended without its end marker.
        if (rc == Z_BUF_ERROR && stream.avail_in == 0)
            Bad(map.path, "слой " + Quoted(layer) + ": сжатые данные обрываются");
        // zlib's own message is used when it gives one, otherwise the return code.
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            Bad(map.path, "слой " + Quoted(layer) + ": сжатые данные испорчены (" +
                              (stream.msg ? stream.msg : "zlib " + std::to_string(rc)) + ")");
    }
    // A stream that ended early leaves fewer bytes than the map needs, and GidsFromBytes then
    // refuses it by size.
    out.resize(static_cast<qsizetype>(produced));
    return out;
}

// Decodes base64 data with no compression, zlib or gzip, and checks it holds exactly four bytes
// per cell.
std::vector<std::uint32_t> GidsFromBase64(const TiledMap& map, const QString& layer, QByteArray text,
                                          const QString& compression) {
    // Tiled and the exporter wrap the text in newlines and may indent it; base64 decoding must not
    // see those.
    text.removeIf([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    // Any character outside the base64 alphabet aborts the decode, giving an empty optional.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) Bad(map.path, "слой " + Quoted(layer) + ": данные не в base64");
    if (compression.isEmpty()) return GidsFromBytes(map, layer, *decoded);
    if (compression == "zlib" || compression == "gzip")
        return GidsFromBytes(map, layer, Inflate(map, layer, *decoded, map.Cells() * 4));
    Bad(map.path, "слой " + Quoted(layer) + ": сжатие " + Quoted(compression) +
                      " не поддерживается (годятся без сжатия, zlib и gzip)");
}

// Parses CSV by hand: unsigned decimal numbers separated by commas, with whitespace allowed around
// them. The result holds exactly Cells() gids.
std::vector<std::uint32_t> GidsFromCsv(const TiledMap& map, const QString& layer, const QByteArray& text) {
    std::vector<std::uint32_t> gids;
    // Every number needs a digit and a comma, so text.size() / 2 + 1 bounds the count; a short
    // text cannot make this reserve room for a huge map.
    gids.reserve(static_cast<std::size_t>(std::min<std::int64_t>(map.Cells(), text.size() / 2 + 1)));
    std::uint64_t value = 0;
    bool inNumber = false, expectNumber = true;
    // Closes an open number, refusing a number beyond Cells(); after it, only a comma or
    // whitespace may follow until the next number.
    auto finish = [&] {
        if (!inNumber) return;
        if (static_cast<std::int64_t>(gids.size()) == map.Cells())
            Bad(map.path, "слой " + Quoted(layer) + ": больше плиток, чем ширина × высота = " +
                              std::to_string(map.Cells()));
        gids.push_back(static_cast<std::uint32_t>(value));
        value = 0;
        inNumber = false;
        expectNumber = false;
    };
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // A digit after a finished number with no comma between, as in "1 2", is refused.
            if (!inNumber && !expectNumber) Bad(map.path, "слой " + Quoted(layer) + ": числа CSV без запятой");
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            // Checked after every digit; value is 64-bit and never exceeds 0xFFFFFFFF before a
            // multiply, so value × 10 + 9 cannot overflow.
            if (value > 0xFFFFFFFFu) Bad(map.path, "слой " + Quoted(layer) + ": номер плитки больше 32 бит");
            inNumber = true;
        } else if (c == ',') {
            // A comma with no number before it, as in ",1" or "1,,2", is refused.
            if (!inNumber) Bad(map.path, "слой " + Quoted(layer) + ": пустое поле CSV");
            finish();
            expectNumber = true;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            finish();
        } else {
            // Any other byte, a minus sign or a letter, is refused and shown in the message.
            Bad(map.path, "слой " + Quoted(layer) + ": в CSV символ " + Quoted(QString(QChar(static_cast<uchar>(c)))));
        }
    }
    finish();
    // The count must match, and the text may not end on a comma. For a 2 × 1 map "1,2" passes, but
    // "1,2," leaves expectNumber set and is refused.
    if (static_cast<std::int64_t>(gids.size()) != map.Cells() || expectNumber)
        Bad(map.path, "слой " + Quoted(layer) + ": " + std::to_string(gids.size()) +
                          " плиток вместо ширины × высоты = " + std::to_string(map.Cells()));
    return gids;
}

// The tile layer named `name`, if it is one of ours; twice is a fault.
std::optional<std::vector<std::uint32_t>>* Slot(TiledMap& map, const QString& name) {
    for (int k = 0; k < kTileLayerCount; ++k)
        if (name == kTileLayers[k]) {
            if (map.layers[k]) Bad(map.path, "два слоя " + Quoted(name));
            return &map.layers[k];
        }
    return nullptr;
}

// A tile layer must have the map's own size; the layer data checks that follow count cells against
// the map's size.
void CheckLayerSize(const TiledMap& map, const QString& name, std::int64_t width, std::int64_t height) {
    if (width != map.width || height != map.height)
        Bad(map.path, "слой " + Quoted(name) + " размером " + std::to_string(width) + " × " + std::to_string(height) +
                          " на карте " + std::to_string(map.width) + " × " + std::to_string(map.height));
}

// A rectangle placed from a template keeps its size and properties in the
// template's file, not in the map: read as it stands it would carry no
// codes, and the cell would silently lose them.
[[noreturn]] void RefuseTemplate(const QString& path, std::int64_t id, const QString& templateFile) {
    Bad(path, "слой " + Quoted(kCodesLayer) + ", объект " + std::to_string(id) + " поставлен по шаблону " +
                  Quoted(templateFile) + ": коды шаблонов не читаются, отвяжите объект от шаблона (Detach)");
}

// ---- The map's head ------------------------------------------------------------

void CheckHead(TiledMap& map, const QString& orientation, const QString& width, const QString& height,
               const QString& tileWidth, const QString& tileHeight, bool infinite) {
    if (orientation != "orthogonal")
        Bad(map.path, "карта с ориентацией " + Quoted(orientation) + ": нужна orthogonal");
    if (tileWidth != QString::number(poekhali::kCellWidth) || tileHeight != QString::number(poekhali::kCellHeight))
        Bad(map.path, "плитки " + tileWidth.toStdString() + " × " + tileHeight.toStdString() + ": нужны " +
                          std::to_string(poekhali::kCellWidth) + " × " + std::to_string(poekhali::kCellHeight) +
                          ", клетка игры");
    if (infinite) Bad(map.path, "бесконечная карта: нужна карта заданного размера");
    bool okW = false, okH = false;
    // toLongLong fails on a fraction or any other non-integer text, which is then refused below.
    map.width = width.toLongLong(&okW);
    map.height = height.toLongLong(&okH);
    if (!okW || !okH || map.width < 1 || map.height < 1)
        Bad(map.path, "размер карты " + Quoted(width) + " × " + Quoted(height) + " не число клеток");
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    // Each side and the product are held to 2^31 − 1, the limit the exporter also uses; since each
    // side is capped, the product fits in 64 bits before it is compared.
    if (map.width > kMost || map.height > kMost || map.width * map.height > kMost)
        Bad(map.path, "карта " + std::to_string(map.width) + " × " + std::to_string(map.height) +
                          " слишком велика: больше 2 147 483 647 клеток");
}

// ---- TMX ---------------------------------------------------------------------------

class XmlMap {
public:
    // Keeps references to the map and the reader, so both must outlive this object.
    XmlMap(TiledMap& map, const FileReader& read) : map_(map), read_(read) {}

    // The root must be <map>, and its head is checked before any layer is read, so Cells() is
    // known when layer data is counted.
    void Read(const QByteArray& data) {
        QXmlStreamReader xml(data);
        if (!xml.readNextStartElement() || xml.name() != u"map") Fail(xml, "нет элемента map");
        const auto a = xml.attributes();
        CheckHead(map_, a.value("orientation").toString(), a.value("width").toString(), a.value("height").toString(),
                  a.value("tilewidth").toString(), a.value("tileheight").toString(), a.value("infinite") == u"1");
        ReadLayers(xml);
        // ReadLayers returns quietly on a parser error, and the error is reported here with its
        // line.
        if (xml.hasError()) Fail(xml, "");
    }

    // A tileset file (.tsx) or a <tileset> inside the map.
    static void ReadTileset(QXmlStreamReader& xml, Tileset& set, const QString& path) {
        set.name = xml.attributes().value("name").toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == u"properties") {
                for (const auto& [name, value] : ReadProperties(xml))
                    if (name == kLayerProperty) set.layer = value;
            } else if (xml.name() == u"tile") {
                bool ok = false;
                const std::int64_t id = xml.attributes().value("id").toLongLong(&ok);
                if (!ok || id < 0) Bad(path, "набор " + Quoted(set.name) + ": плитка без номера");
                while (xml.readNextStartElement()) {
                    if (xml.name() != u"properties") {
                        xml.skipCurrentElement();
                        continue;
                    }
                    for (const auto& [name, value] : ReadProperties(xml))
                        if (name == kCodeProperty)
                            set.codes[id] = CodeBytes(path, value, "набор " + Quoted(set.name) + ", плитка " +
                                                                       std::to_string(id));
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }

    // A tileset file named by a map, in XML or JSON.
    static void ReadTilesetFile(const QByteArray& bytes, const QString& file, Tileset& set);

    // Called at a <properties> start and reads to its end, returning name/text pairs in order and
    // skipping any child that is not <property>.
    static std::vector<std::pair<QString, QString>> ReadProperties(QXmlStreamReader& xml) {
        std::vector<std::pair<QString, QString>> out;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"property") {
                xml.skipCurrentElement();
                continue;
            }
            const auto a = xml.attributes();
            const QString name = a.value("name").toString();
            // A single-line value sits in the value attribute, and the element is then skipped to
            // its end.
            if (a.hasAttribute("value")) {
                out.emplace_back(name, a.value("value").toString());
                xml.skipCurrentElement();
            } else {
                // Tiled writes a text of several lines as the element's text.
                out.emplace_back(name, xml.readElementText(QXmlStreamReader::SkipChildElements));
            }
        }
        return out;
    }

private:
    // Builds one message from the parser's line, its error if any and `what` if not empty.
    [[noreturn]] void Fail(const QXmlStreamReader& xml, const std::string& what) const {
        std::string message = "испорченный TMX, строка " + std::to_string(xml.lineNumber());
        if (xml.hasError()) message += ": " + xml.errorString().toStdString();
        if (!what.empty()) message += ": " + what;
        Bad(map_.path, message);
    }

    // The map's children, and the children of its groups as if they stood
    // in the map. Groups are entered without a call of their own, so groups
    // nested however deep cost no stack.
    void ReadLayers(QXmlStreamReader& xml) {
        std::int64_t openGroups = 0;
        for (;;) {
            if (!xml.readNextStartElement()) {
                // The end of a group, or of the map (or an error, which the
                // caller reports).
                if (openGroups == 0 || xml.hasError() || xml.atEnd()) return;
                --openGroups;
                continue;
            }
            const auto name = xml.name();
            if (name == u"tileset") {
                ReadMapTileset(xml);
            } else if (name == u"layer") {
                ReadTileLayer(xml);
            } else if (name == u"objectgroup") {
                ReadObjectGroup(xml);
            } else if (name == u"group") {
                ++openGroups;
            } else {
                xml.skipCurrentElement();
            }
        }
    }

    // Reads a tileset inline or from its source file, and appends it to the map's tilesets.
    void ReadMapTileset(QXmlStreamReader& xml) {
        Tileset set;
        bool ok = false;
        set.firstgid = xml.attributes().value("firstgid").toLongLong(&ok);
        // A missing firstgid, a non-number or one below 1 is refused, since gid 0 means an empty
        // cell.
        if (!ok || set.firstgid < 1) Fail(xml, "набор плиток без firstgid");
        const QString source = xml.attributes().value("source").toString();
        if (source.isEmpty()) {
            ReadTileset(xml, set, map_.path);
        } else {
            // The source is resolved against the folder of the map file, not the working folder; a
            // file that cannot be read exits with status 2.
            xml.skipCurrentElement();
            const QString file = QDir(QFileInfo(map_.path).absolutePath()).filePath(source);
            const std::optional<QByteArray> bytes = read_(file);
            if (!bytes) throw ImportError(Shown(file) + ": не удалось прочитать набор плиток", 2);
            ReadTilesetFile(*bytes, file, set);
        }
        map_.tilesets.push_back(std::move(set));
    }

    // Reads one of our tile layers into its slot and skips any other layer whole.
    void ReadTileLayer(QXmlStreamReader& xml) {
        const auto a = xml.attributes();
        const QString name = a.value("name").toString();
        auto* slot = Slot(map_, name);
        if (!slot) {
            xml.skipCurrentElement();
            return;
        }
        // A missing width or height reads as 0 and so fails the size check.
        CheckLayerSize(map_, name, a.value("width").toLongLong(), a.value("height").toLongLong());
        while (xml.readNextStartElement()) {
            if (xml.name() != u"data") {
                xml.skipCurrentElement();
                continue;
            }
            const QString encoding = xml.attributes().value("encoding").toString();
            const QString compression = xml.attributes().value("compression").toString();
            // Data with no encoding is the tile-element form.
            if (encoding.isEmpty()) {
                *slot = ReadTileElements(xml, name);
            } else {
                // CSV and base64 text are plain ASCII, so converting to Latin-1 loses nothing the
                // parsers accept.
                const QByteArray text = xml.readElementText().toLatin1();
                if (xml.hasError()) Fail(xml, "слой " + Quoted(name));
                if (encoding == "csv") {
                    if (!compression.isEmpty()) Bad(map_.path, "слой " + Quoted(name) + ": CSV не сжимают");
                    *slot = GidsFromCsv(map_, name, text);
                } else if (encoding == "base64") {
                    *slot = GidsFromBase64(map_, name, text, compression);
                } else {
                    Bad(map_.path, "слой " + Quoted(name) + ": неизвестная запись " + Quoted(encoding));
                }
            }
        }
        if (xml.hasError()) Fail(xml, "");
        // A layer element with no data child leaves its slot empty, which is refused here.
        if (!*slot) Bad(map_.path, "слой " + Quoted(name) + " без данных");
    }

    // The oldest form: one <tile gid="…"/> per cell.
    std::vector<std::uint32_t> ReadTileElements(QXmlStreamReader& xml, const QString& name) {
        std::vector<std::uint32_t> gids;
        while (xml.readNextStartElement()) {
            // A chunk only occurs in infinite maps, which CheckHead has already refused; it is
            // refused here too.
            if (xml.name() == u"chunk") Bad(map_.path, "слой " + Quoted(name) + " из кусков: нужна карта заданного размера");
            if (xml.name() == u"tile") {
                if (static_cast<std::int64_t>(gids.size()) == map_.Cells())
                    Bad(map_.path, "слой " + Quoted(name) + ": больше плиток, чем ширина × высота");
                const auto gid = xml.attributes().value("gid");
                bool ok = true;
                // A tile with no gid is an empty cell, gid 0.
                const std::uint64_t value = gid.isEmpty() ? 0 : gid.toULongLong(&ok);
                if (!ok || value > 0xFFFFFFFFu) Bad(map_.path, "слой " + Quoted(name) + ": gid " + Quoted(gid.toString()));
                gids.push_back(static_cast<std::uint32_t>(value));
            }
            // Skips to the end of the current tile or other child, so nested content is never read
            // as tiles.
            xml.skipCurrentElement();
        }
        if (static_cast<std::int64_t>(gids.size()) != map_.Cells())
            Bad(map_.path, "слой " + Quoted(name) + ": " + std::to_string(gids.size()) +
                               " плиток вместо ширины × высоты = " + std::to_string(map_.Cells()));
        return gids;
    }

    // Reads the codes layer's rectangles; other object groups are skipped, and a second codes
    // layer is refused.
    void ReadObjectGroup(QXmlStreamReader& xml) {
        const QString name = xml.attributes().value("name").toString();
        if (name != kCodesLayer) {
            xml.skipCurrentElement();
            return;
        }
        if (map_.codes) Bad(map_.path, "два слоя " + Quoted(name));
        map_.codes.emplace();
        while (xml.readNextStartElement()) {
            if (xml.name() != u"object") {
                xml.skipCurrentElement();
                continue;
            }
            CodesObject object;
            const auto a = xml.attributes();
            // A missing or unparsable id reads as 0, used only in messages.
            object.id = a.value("id").toLongLong();
            if (a.hasAttribute("template")) RefuseTemplate(map_.path, object.id, a.value("template").toString());
            object.x = a.value("x").toDouble();
            object.y = a.value("y").toDouble();
            object.width = a.value("width").toDouble();
            object.height = a.value("height").toDouble();
            // A gid attribute marks a tile object, whose y Tiled gives at the bottom edge;
            // ReadCodes corrects for it.
            object.tileObject = a.hasAttribute("gid");
            while (xml.readNextStartElement()) {
                if (xml.name() == u"properties")
                    object.properties = ReadProperties(xml);
                else
                    xml.skipCurrentElement();
            }
            map_.codes->push_back(std::move(object));
        }
    }

    TiledMap& map_;
    const FileReader& read_;
};

// ---- JSON ----------------------------------------------------------------------------

QString PropertyText(const QJsonValue& value) {
    if (value.isString()) return value.toString();
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool()) return value.toBool() ? "true" : "false";
    return {};
}

// Reads Tiled's JSON array of {name, value} objects; anything that is not an array gives no
// properties.
std::vector<std::pair<QString, QString>> JsonProperties(const QJsonValue& value) {
    std::vector<std::pair<QString, QString>> out;
    for (const QJsonValue& p : value.toArray()) {
        const QJsonObject o = p.toObject();
        out.emplace_back(o.value("name").toString(), PropertyText(o.value("value")));
    }
    return out;
}

// A JSON number as the whole number Tiled writes for a size or an id; none
// for anything else (a fraction, a string, a number past what a map can
// hold), which a plain cast would turn into an undefined value.
std::optional<std::int64_t> JsonWhole(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    if (!(d >= -1e15 && d <= 1e15) || d != std::floor(d)) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// Reads the JSON form of a tileset: its layer property and each tile's code, keyed by the tile's
// whole-number id.
void JsonTileset(const QJsonObject& o, Tileset& set, const QString& path) {
    set.name = o.value("name").toString();
    for (const auto& [name, value] : JsonProperties(o.value("properties")))
        if (name == kLayerProperty) set.layer = value;
    for (const QJsonValue& t : o.value("tiles").toArray()) {
        const QJsonObject tile = t.toObject();
        const std::optional<std::int64_t> id = JsonWhole(tile.value("id"));
        if (!id || *id < 0) Bad(path, "набор " + Quoted(set.name) + ": плитка без номера");
        for (const auto& [name, value] : JsonProperties(tile.value("properties")))
            if (name == kCodeProperty)
                set.codes[*id] = CodeBytes(path, value, "набор " + Quoted(set.name) + ", плитка " + std::to_string(*id));
    }
}

// The parse error's character offset goes into the message; a document that is not an object is
// also refused.
QJsonObject ParseJson(const QByteArray& bytes, const QString& path) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Bad(path, "испорченный JSON, символ " + std::to_string(error.offset) + ": " + error.errorString().toStdString());
    if (!doc.isObject()) Bad(path, "JSON не объект карты");
    return doc.object();
}

// Only the first non-whitespace byte decides. Empty or blank input counts as XML and then fails
// there for having no map element.
bool LooksLikeJson(const QByteArray& bytes) {
    for (const char c : bytes) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        return c == '{';
    }
    return false;
}

// Either form is accepted whatever the file's extension, chosen by its first non-blank byte.
void XmlMap::ReadTilesetFile(const QByteArray& bytes, const QString& file, Tileset& set) {
    if (LooksLikeJson(bytes)) {
        JsonTileset(ParseJson(bytes, file), set, file);
        return;
    }
    QXmlStreamReader xml(bytes);
    // The XML root must be <tileset>.
    if (!xml.readNextStartElement() || xml.name() != u"tileset") Bad(file, "не набор плиток Tiled");
    ReadTileset(xml, set, file);
    if (xml.hasError())
        Bad(file, "испорченный TSX, строка " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString());
}

// Reads a map saved as JSON into the same TiledMap as XmlMap, with the same head check and the
// same tileset and layer rules.
class JsonMap {
public:
    JsonMap(TiledMap& map, const FileReader& read) : map_(map), read_(read) {}

    void Read(const QByteArray& data) {
        const QJsonObject o = ParseJson(data, map_.path);
        // Numbers become the same text a TMX attribute would hold, so CheckHead reads both formats
        // alike: 40 gives "40", while 40.5 gives "40.5" and is refused.
        auto text = [&](const char* key) {
            const QJsonValue v = o.value(key);
            return v.isDouble() ? QString::number(v.toDouble(), 'g', 17) : v.toString();
        };
        CheckHead(map_, o.value("orientation").toString(), text("width"), text("height"), text("tilewidth"),
                  text("tileheight"), o.value("infinite").toBool());
        // Tilesets are only collected here; their gids are resolved in Lines after the whole map
        // is read, so their order against the layers does not matter.
        for (const QJsonValue& t : o.value("tilesets").toArray()) ReadMapTileset(t.toObject());
        ReadLayers(o.value("layers").toArray());
    }

private:
    void ReadMapTileset(const QJsonObject& o) {
        Tileset set;
        const std::optional<std::int64_t> firstgid = JsonWhole(o.value("firstgid"));
        // firstgid must be a whole number from 1 to 2^32 − 1, the range of a gid.
        if (!firstgid || *firstgid < 1 || *firstgid > 4294967295) Bad(map_.path, "набор плиток без firstgid");
        set.firstgid = *firstgid;
        const QString source = o.value("source").toString();
        if (source.isEmpty()) {
            JsonTileset(o, set, map_.path);
        } else {
            const QString file = QDir(QFileInfo(map_.path).absolutePath()).filePath(source);
            const std::optional<QByteArray> bytes = read_(file);
            if (!bytes) throw ImportError(Shown(file) + ": не удалось прочитать набор плиток", 2);
            XmlMap::ReadTilesetFile(*bytes, file, set);
        }
        map_.tilesets.push_back(std::move(set));
    }

    // Walks the layers in order and recurses into groups, so tile layers and the codes layer count
    // at any depth; object groups with other names and other layer types are ignored.
    void ReadLayers(const QJsonArray& layers) {
        for (const QJsonValue& l : layers) {
            const QJsonObject layer = l.toObject();
            const QString type = layer.value("type").toString();
            const QString name = layer.value("name").toString();
            if (type == "group") {
                ReadLayers(layer.value("layers").toArray());
            } else if (type == "tilelayer") {
                ReadTileLayer(layer, name);
            } else if (type == "objectgroup" && name == kCodesLayer) {
                if (map_.codes) Bad(map_.path, "два слоя " + Quoted(name));
                map_.codes.emplace();
                for (const QJsonValue& v : layer.value("objects").toArray()) {
                    const QJsonObject obj = v.toObject();
                    CodesObject object;
                    object.id = JsonWhole(obj.value("id")).value_or(0);
                    if (obj.contains("template")) RefuseTemplate(map_.path, object.id, obj.value("template").toString());
                    object.x = obj.value("x").toDouble();
                    object.y = obj.value("y").toDouble();
                    object.width = obj.value("width").toDouble();
                    object.height = obj.value("height").toDouble();
                    object.tileObject = obj.contains("gid");
                    object.properties = JsonProperties(obj.value("properties"));
                    map_.codes->push_back(std::move(object));
                }
            }
        }
    }

    // Reads one of our tile layers from a JSON array of gids or from base64 text; any other layer
    // name is ignored.
    void ReadTileLayer(const QJsonObject& layer, const QString& name) {
        auto* slot = Slot(map_, name);
        if (!slot) return;
        if (layer.contains("chunks")) Bad(map_.path, "слой " + Quoted(name) + " из кусков: нужна карта заданного размера");
        const std::optional<std::int64_t> width = JsonWhole(layer.value("width"));
        const std::optional<std::int64_t> height = JsonWhole(layer.value("height"));
        if (!width || !height) Bad(map_.path, "слой " + Quoted(name) + ": ширина и высота не целые числа");
        CheckLayerSize(map_, name, *width, *height);
        const QJsonValue data = layer.value("data");
        const QString encoding = layer.value("encoding").toString();
        if (data.isArray()) {
            const QJsonArray array = data.toArray();
            // The element count is checked before any value is read.
            if (array.size() != map_.Cells())
                Bad(map_.path, "слой " + Quoted(name) + ": " + std::to_string(array.size()) +
                                   " плиток вместо ширины × высоты = " + std::to_string(map_.Cells()));
            std::vector<std::uint32_t> gids;
            gids.reserve(static_cast<std::size_t>(array.size()));
            for (const QJsonValue& v : array) {
                const std::optional<std::int64_t> gid = JsonWhole(v);
                // Each gid must be a whole number from 0 to 2^32 − 1; flip bits are checked later
                // in TileCodes::Look.
                if (!gid || *gid < 0 || *gid > 4294967295)
                    Bad(map_.path, "слой " + Quoted(name) + ": номер плитки не целое число от 0 до 2^32 − 1");
                gids.push_back(static_cast<std::uint32_t>(*gid));
            }
            *slot = std::move(gids);
        } else if (data.isString() && encoding == "base64") {
            *slot = GidsFromBase64(map_, name, data.toString().toLatin1(), layer.value("compression").toString());
        } else {
            Bad(map_.path, "слой " + Quoted(name) + " без данных");
        }
    }

    TiledMap& map_;
    const FileReader& read_;
};

// ---- From tiles and properties to codes ------------------------------------------

class TileCodes {
public:
    explicit TileCodes(const TiledMap& map) : map_(map) {
        sets_.reserve(map.tilesets.size());
        for (const Tileset& set : map.tilesets) sets_.push_back(&set);
        // Sorted by firstgid so Look can find a gid's set by binary search.
        std::sort(sets_.begin(), sets_.end(), [](const Tileset* a, const Tileset* b) { return a->firstgid < b->firstgid; });
    }

    // The code of the tile `gid` in tile layer `layer`; nothing for no tile.
    const std::string* Code(int layer, std::uint32_t gid, std::int64_t cell) {
        if (gid == 0) return nullptr;
        // The gid sits above the layer index in the low three bits, so the same gid on two layers
        // is looked up and cached separately; this holds while layer indexes stay below eight.
        const std::uint64_t key = static_cast<std::uint64_t>(gid) << 3 | static_cast<std::uint64_t>(layer);
        if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
        const std::string* code = Look(layer, gid, cell);
        // Only successful lookups get here, since Look throws on a fault. The cached pointer
        // points into the tileset's codes and stays valid while the map lives.
        cache_.emplace(key, code);
        return code;
    }

private:
    // Turns a row-major cell back into its row and column for messages.
    std::string Where(int layer, std::int64_t cell) const {
        return "слой " + Quoted(kTileLayers[layer]) + ", ряд " + std::to_string(cell / map_.width) + ", столбец " +
               std::to_string(cell % map_.width);
    }

    const std::string* Look(int layer, std::uint32_t gid, std::int64_t cell) const {
        if (gid & kFlipBits)
            Bad(map_.path, Where(layer, cell) + ": плитка повёрнута или отражена, а игра рисует картинки только как есть");
        // upper_bound finds the first set starting after the gid, and the set before it holds the
        // gid. With firstgids 1, 40 and 55, gid 47 stops at 55 and resolves in the set at 40 as
        // local id 7.
        const auto after = std::upper_bound(sets_.begin(), sets_.end(), static_cast<std::int64_t>(gid),
                                            [](std::int64_t g, const Tileset* s) { return g < s->firstgid; });
        // A gid below the smallest firstgid belongs to no set.
        if (after == sets_.begin())
            Bad(map_.path, Where(layer, cell) + ": неизвестная плитка " + std::to_string(gid));
        const Tileset& set = **(after - 1);
        const auto it = set.codes.find(static_cast<std::int64_t>(gid) - set.firstgid);
        if (it == set.codes.end())
            Bad(map_.path, Where(layer, cell) + ": неизвестная плитка " + std::to_string(gid) + " (в наборе " +
                               Quoted(set.name) + " у неё нет кода)");
        // The set's layer property must name this tile layer, so an earth tile painted on another
        // layer is refused.
        if (set.layer != kTileLayers[layer])
            Bad(map_.path, Where(layer, cell) + ": плитка из набора " + Quoted(set.name) + ", а он для слоя " +
                               Quoted(set.layer));
        return &it->second;
    }

    const TiledMap& map_;
    std::vector<const Tileset*> sets_;
    std::unordered_map<std::uint64_t, const std::string*> cache_;
};

using CellProperties = std::array<std::optional<std::string>, kLayerCount>;

// Pins each rectangle of the codes layer to one cell and collects its properties as padded codes
// per game layer, keyed by cell.
std::unordered_map<std::int64_t, CellProperties> ReadCodes(const TiledMap& map) {
    std::unordered_map<std::int64_t, CellProperties> cells;
    for (const CodesObject& object : *map.codes) {
        const std::string which = "слой " + Quoted(kCodesLayer) + ", объект " + std::to_string(object.id);
        // The cell under the object's middle, so a rectangle dragged a few
        // pixels off its cell still names it.
        const double top = object.tileObject ? object.y - object.height : object.y;
        // Middle in cell units: a rectangle one cell wide starting a quarter cell right of column
        // 3 has its middle at 3.75, so column 3.
        const double cx = (object.x + object.width / 2) / poekhali::kCellWidth;
        const double cy = (top + object.height / 2) / poekhali::kCellHeight;
        // Written as a negated test so NaN, which fails every comparison, is refused as lying off
        // the map.
        if (!(cx >= 0 && cy >= 0 && cx < static_cast<double>(map.width) && cy < static_cast<double>(map.height)))
            Bad(map.path, which + " лежит вне карты");
        // The coordinates are non-negative, so truncation is the floor.
        const std::int64_t cell = static_cast<std::int64_t>(cy) * map.width + static_cast<std::int64_t>(cx);
        const std::string where = which + " (ряд " + std::to_string(cell / map.width) + ", столбец " +
                                  std::to_string(cell % map.width) + ")";
        for (const auto& [name, value] : object.properties) {
            int layer = -1;
            for (const poekhali::Layer l : poekhali::kLayers)
                if (name == poekhali::LayerName(l)) layer = static_cast<int>(l);
            if (layer < 0)
                Bad(map.path, where + ": неизвестное свойство " + Quoted(name) +
                                  " (годятся Earth, Object, Type, Door, Info, Subject)");
            auto& slot = cells[cell][static_cast<std::size_t>(layer)];
            // Two codes for one layer of one cell, from one rectangle or two, are refused rather
            // than one being silently dropped.
            if (slot) Bad(map.path, where + ": второй код слоя " + Quoted(name) + " на той же клетке");
            slot = CodeBytes(map.path, value, where + ", свойство " + Quoted(name));
        }
    }
    return cells;
}

// Builds the map file text: the last row index, then the last column index, then for each row one
// line per game layer, with CRLF after every line and one empty line at the end.
std::string Lines(const TiledMap& map) {
    // Every tile layer and the codes layer must be present, even when empty of tiles.
    for (int k = 0; k < kTileLayerCount; ++k)
        if (!map.layers[k]) Bad(map.path, "нет слоя плиток " + Quoted(kTileLayers[k]));
    if (!map.codes) Bad(map.path, std::string("нет слоя объектов ") + Quoted(kCodesLayer));
    const auto properties = ReadCodes(map);
    TileCodes tiles(map);
    // The blank code, also used as a marker: a fallback pointing at kBlank means "no close marker
    // here".
    static const std::string kBlank(poekhali::kBlankCode);

    const std::int64_t width = map.width;
    // The header holds the last indices: a 40 × 30 map starts "29\r\n39\r\n".
    std::string out = std::to_string(map.height - 1) + "\r\n" + std::to_string(width - 1) + "\r\n";
    // Room for every row's lines of kCodeWidth characters per cell plus their CRLF endings.
    out.reserve(out.size() + static_cast<std::size_t>(map.height) * kLayerCount * (kCodeWidth * width + 2) + 2);
    std::array<std::string, kLayerCount> lines;
    for (std::int64_t row = 0; row < map.height; ++row) {
        for (auto& line : lines) line.clear();
        for (std::int64_t column = 0; column < width; ++column) {
            const std::int64_t cell = row * width + column;
            const auto found = properties.find(cell);
            const CellProperties* props = found == properties.end() ? nullptr : &found->second;
            auto tile = [&](TileLayer k) { return tiles.Code(k, (*map.layers[k])[static_cast<std::size_t>(cell)], cell); };
            // A tile's code, or the property beside it when that spells the
            // same tile; without a tile, a close marker, then the property
            // when it still applies, then the layer's default.
            auto code = [&](TileLayer k, poekhali::Layer layer, const std::string* fallback) -> const std::string* {
                const std::string* t = tile(k);
                const std::optional<std::string>* p = props ? &(*props)[static_cast<std::size_t>(layer)] : nullptr;
                const bool hasProperty = p && p->has_value();
                if (t) return hasProperty && PropertyApplies(k, **p, *t) ? &**p : t;
                if (fallback && fallback != &kBlank) return fallback;
                if (hasProperty && PropertyApplies(k, **p, std::nullopt)) return &**p;
                return fallback;
            };
            const std::string* earth = code(kEarth, poekhali::Layer::Earth, nullptr);
            // Earth has no default, so a cell with neither an earth tile nor an applicable Earth
            // property is refused.
            if (!earth) Bad(map.path, "слой Earth, ряд " + std::to_string(row) + ", столбец " + std::to_string(column) +
                                          ": нет плитки земли");
            // A picture wins over a close marker on the same cell.
            const std::string* closed = tile(kClose);
            const std::string* object = code(kObject, poekhali::Layer::Object, closed ? closed : &kBlank);
            lines[0] += *earth;
            lines[1] += *object;
            lines[2] += *code(kType, poekhali::Layer::Type, &kBlank);
            for (const poekhali::Layer l : {poekhali::Layer::Door, poekhali::Layer::Info}) {
                const std::optional<std::string>* p = props ? &(*props)[static_cast<std::size_t>(l)] : nullptr;
                // Door and Info come only from properties, and are blank when a cell has none.
                lines[static_cast<std::size_t>(l)] += p && *p ? **p : kBlank;
            }
            lines[5] += *code(kSubject, poekhali::Layer::Subject, &kBlank);
        }
        for (const auto& line : lines) {
            out += line;
            out += "\r\n";
        }
    }
    // The extra CRLF leaves the empty line at the end of the file.
    out += "\r\n";
    return out;
}

}  // namespace

// An unreadable file gives an empty optional, and each caller turns that into an ImportError with
// status 2.
std::optional<QByteArray> ReadFileBytes(const QString& path) {
    // Opened as the game opens its map: only a plain file, without waiting,
    // so a FIFO named as the map or a tileset cannot hold the tool for ever
    // and a device such as /dev/zero cannot feed it without end.
    try {
        const std::vector<char> bytes = poekhali::ReadMapFileBytes(QFile::encodeName(path).toStdString());
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } catch (const poekhali::MapFileUnreadable&) {
        return std::nullopt;
    }
}

// Reads the map from bytes already loaded and resolves tileset files only through `read`; the map
// must be complete before Lines starts, since tilesets may come after the layers.
std::string ImportMap(const QByteArray& data, const QString& path, const FileReader& read) {
    TiledMap map;
    map.path = path;
    if (LooksLikeJson(data))
        JsonMap(map, read).Read(data);
    else
        XmlMap(map, read).Read(data);
    return Lines(map);
}

std::string ImportMapFile(const QString& inPath) {
    const std::optional<QByteArray> bytes = ReadFileBytes(inPath);
    if (!bytes) throw ImportError(inPath.toStdString() + ": не удалось прочитать файл", 2);
    // The same plain-file reader opens the tileset files the map names.
    return ImportMap(*bytes, inPath, ReadFileBytes);
}

// A failed write becomes an ImportError with status 1, which main returns as the exit status.
void WriteMapFile(const QString& path, const std::string& text) {
    try {
        toolfiles::WriteFileWhole(QFile::encodeName(path).toStdString(), text);
    } catch (const toolfiles::WriteError& error) {
        throw ImportError(error.what(), 1);
    }
}

}  // namespace tiledmap
