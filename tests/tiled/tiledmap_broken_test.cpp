// Broken Tiled maps end in one clear message and a status: 1 for a fault
// inside a file, 2 for a file that cannot be read; nothing is written then.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <map>

#include "support/map_fixture.h"
#include "tiled_fixture.h"

namespace tiledmap::test {
namespace {

// Swaps only the first occurrence of `from`. If `from` is absent, it records a non-fatal failure
// naming the missing piece and returns the text unchanged, so a fragment that no longer matches
// kTmx or kJson shows up instead of quietly leaving a case equal to the unbroken fixture.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Builds an inline TMX tileset of one 35 × 36 tile. Its "layer" property names the game layer it
// serves, and tile 0 carries the five-character "code". For example, Tileset(3, "Object", "00007")
// makes gid 3 stand for object code 00007.
std::string Tileset(int firstgid, const char* layer, const char* code) {
    return std::string(" <tileset firstgid=\"") + std::to_string(firstgid) + "\" name=\"" + layer +
           "\" tilewidth=\"35\" tileheight=\"36\" tilecount=\"1\" columns=\"1\">\n"
           "  <properties><property name=\"layer\" value=\"" + layer + "\"/></properties>\n"
           "  <tile id=\"0\"><properties><property name=\"code\" value=\"" + code + "\"/></properties></tile>\n"
           " </tileset>\n";
}

// Builds a CSV tile layer of 2 × 1 cells; `csv` lists both gids in row order, and 0 marks an empty
// cell.
std::string Layer(const char* name, const char* csv) {
    return std::string(" <layer name=\"") + name + "\" width=\"2\" height=\"1\"><data encoding=\"csv\">" + csv +
           "</data></layer>\n";
}

// A map of 2 × 1 cells with its tilesets inside: terrain 0 and 1 (gids 1,
// 2), object 7 (3), close (4), kill2 (5), item 5 (6), and a Door code.
const std::string kTmx = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
    "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"2\" height=\"1\" "
    "tilewidth=\"35\" tileheight=\"36\" infinite=\"0\">\n" +
    Replace(Tileset(1, "Earth", "00000"), "tilecount=\"1\" columns=\"1\">\n",
            "tilecount=\"2\" columns=\"2\">\n  <tile id=\"1\"><properties><property name=\"code\" "
            "value=\"00001\"/></properties></tile>\n") +
    Tileset(3, "Object", "00007") + Tileset(4, "Close", "close") + Tileset(5, "Type", "kill2") +
    Tileset(6, "Subject", "    5") + Layer("Earth", "1,2") + Layer("Object", "3,0") + Layer("Close", "0,4") +
    Layer("Type", "5,0") + Layer("Subject", "0,6") +
    " <objectgroup name=\"Codes\">\n"
    "  <object id=\"1\" x=\"35\" y=\"0\" width=\"35\" height=\"36\"><properties>"
    "<property name=\"Door\" value=\"jitel\"/></properties></object>\n"
    " </objectgroup>\n"
    "</map>\n";

// Holds the game text that kTmx must import to, as CRLF-ended lines. Each map line is ten
// characters, five per cell: Earth gids 1,2 become 00000 and 00001, and the Door code of the
// rectangle at x=35 lands in the second cell as jitel.
const std::string kTmxMap = poekhali::test::Crlf(
    {"0", "1", "0000000001", "00007close", "kill2     ", "     jitel", "          ", "         5", ""});

// The same map in Tiled's JSON.
std::string JsonTileset(int firstgid, const char* layer, const char* code) {
    // Builds the JSON form of Tileset, without tilecount or columns. With one tile per tileset the
    // gids run 1 to 5 in order, so kJson's gids sit one below kTmx's, where Earth holds two tiles.
    return std::string("{\"firstgid\":") + std::to_string(firstgid) + ",\"name\":\"" + layer +
           "\",\"tilewidth\":35,\"tileheight\":36,\"properties\":[{\"name\":\"layer\",\"type\":\"string\",\"value\":\"" +
           layer + "\"}],\"tiles\":[{\"id\":0,\"properties\":[{\"name\":\"code\",\"type\":\"string\",\"value\":\"" +
           code + "\"}]}]}";
}
// `data` is spliced in verbatim, so it must already be JSON array text such as "[2,0]".
std::string JsonLayer(const char* name, const char* data) {
    return std::string("{\"type\":\"tilelayer\",\"name\":\"") + name + "\",\"width\":2,\"height\":1,\"data\":" + data + "}";
}
// Both Earth cells use gid 1 (code 00001). The Codes rectangle carries an Info value made of
// XML-special characters, which must reach the game text as they are.
const std::string kJson = "{\"orientation\":\"orthogonal\",\"width\":2,\"height\":1,\"tilewidth\":35,\"tileheight\":36,"
    "\"infinite\":false,\"tilesets\":[" + JsonTileset(1, "Earth", "00001") + "," + JsonTileset(2, "Object", "00007") +
    "," + JsonTileset(3, "Close", "close") + "," + JsonTileset(4, "Type", "kill2") + "," +
    JsonTileset(5, "Subject", "    5") + "],\"layers\":[" + JsonLayer("Earth", "[1,1]") + "," +
    JsonLayer("Object", "[2,0]") + "," + JsonLayer("Close", "[0,3]") + "," + JsonLayer("Type", "[4,0]") + "," +
    JsonLayer("Subject", "[0,5]") +
    ",{\"type\":\"objectgroup\",\"name\":\"Codes\",\"objects\":[{\"id\":1,\"x\":35,\"y\":0,\"width\":35,\"height\":36,"
    "\"properties\":[{\"name\":\"Info\",\"type\":\"string\",\"value\":\"<&\\\"'>\"}]}]}]}";
// The Earth line reads 0000100001 because both cells hold 00001. The Door line is blank and the
// Info line holds <&"'> in the second cell.
const std::string kJsonMap = poekhali::test::Crlf(
    {"0", "1", "0000100001", "00007close", "kill2     ", "          ", "     <&\"'>", "         5", ""});

// Compresses at level 9. Window bits 31 (15 + 16) make zlib write a gzip header and trailer, and
// 15 makes it write a zlib wrapper. The buffer is sized by deflateBound, so a single Z_FINISH call
// holds the whole stream, and it is then trimmed to total_out.
QByteArray Pack(const QByteArray& raw, bool gzip) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(raw.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    s.avail_in = static_cast<uInt>(raw.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(static_cast<qsizetype>(s.total_out));
    deflateEnd(&s);
    return out;
}

// The Earth layer as base64 of `raw`, packed as `compression` says.
std::string EarthData(const QByteArray& raw, const char* compression) {
    const std::string c = compression;
    // An empty name keeps the bytes raw, "gzip" chooses the gzip wrapper, and any other name gets
    // zlib data. The zstd case relies on that last rule: it renames the attribute over zlib bytes.
    const QByteArray packed = c.empty() ? raw : Pack(raw, c == "gzip");
    // Rewrites only the Earth layer's data element. The attribute compression is added only when a
    // name was given, so the plain base64 case carries no such attribute.
    return Replace(kTmx, "<layer name=\"Earth\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,2</data>",
                   "<layer name=\"Earth\" width=\"2\" height=\"1\"><data encoding=\"base64\"" +
                       (c.empty() ? std::string() : " compression=\"" + c + "\"") + ">\n   " +
                       packed.toBase64().toStdString() + "\n  </data>");
}

// Emits each gid as four little-endian bytes, the layout of Tiled's base64 layer data. For
// example, {1, 2} gives 01 00 00 00 02 00 00 00: eight bytes, the size a 2 × 1 map needs.
QByteArray Gids(std::initializer_list<std::uint32_t> gids) {
    QByteArray raw;
    for (std::uint32_t g : gids)
        for (int b = 0; b < 4; ++b) raw.append(static_cast<char>(g >> (8 * b)));
    return raw;
}

// Keeps a prefix, which leaves an XML or JSON document unterminated for the malformed-input cases.
std::string Cut(const std::string& text, std::size_t keep) { return text.substr(0, keep); }

std::string Repeat(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Describes one case of the table. With status 0, ImportMap must return `said` exactly. With 1 or
// 2, it must throw ImportError with that Status and a message containing `said`.
struct Case {
    const char* name;
    std::string input;
    int status;        // 0: imports to `expected`
    std::string said;  // a piece of the message, or the map expected
};

std::vector<Case> Cases() {
    // This is the single property of kTmx's Codes rectangle, the anchor that many cases replace or
    // extend with further properties and objects.
    const std::string codes = "<property name=\"Door\" value=\"jitel\"/>";
    // Packs the gzip stream once, so the cut-stream case can find its base64 inside the map and
    // replace it with the stream minus its last six bytes. That cut falls inside gzip's eight-byte
    // trailer.
    const QByteArray gzip = Pack(Gids({1, 2}), true);
    // Successes come first, failures after. Some of the numbers: 3000000000 and 50000 × 50000 =
    // 2.5e9 both exceed the i32 maximum of 2147483647. Three gids inflate to 12 bytes against the
    // limit of 2 × 1 × 4 = 8. 64 MiB of zeros packs small yet inflates past the same limit.
    // Gids({1}) is 4 bytes where 8 are needed. 2147483649 is gid 1 with Tiled's top flip bit set.
    // An id of -1e300 is reported as object 0.
    return {
        {"the fixture as it is", kTmx, 0, kTmxMap},
        {"the JSON fixture", kJson, 0, kJsonMap},
        {"layers in base64", EarthData(Gids({1, 2}), ""), 0, kTmxMap},
        {"layers in base64 with zlib", EarthData(Gids({1, 2}), "zlib"), 0, kTmxMap},
        {"layers in base64 with gzip", EarthData(Gids({1, 2}), "gzip"), 0, kTmxMap},
        {"one <tile> element per cell",
         Replace(kTmx, "<data encoding=\"csv\">1,2</data>", "<data><tile gid=\"1\"/><tile gid=\"2\"/></data>"), 0,
         kTmxMap},
        {"layers inside a group",
         Replace(Replace(kTmx, " <layer name=\"Earth\"", " <group name=\"ground\">\n <layer name=\"Earth\""),
                 " <layer name=\"Object\"", " </group>\n <layer name=\"Object\""),
         0, kTmxMap},
        // Codes properties beside tiles: a spelling of the tile there is kept,
        // a spelling of another tile or of a tile taken away is not, a code
        // without a tile is.
        {"a spelling beside its tile", Replace(kTmx, codes, codes + "<property name=\"Earth\" value=\"   01\"/>"), 0,
         Replace(kTmxMap, "0000000001", "00000   01")},
        {"a spelling of another tile", Replace(kTmx, codes, codes + "<property name=\"Earth\" value=\"   07\"/>"), 0,
         kTmxMap},
        {"a spelling of a tile taken away", Replace(Replace(kTmx, "x=\"35\" y=\"0\"", "x=\"0\" y=\"0\""), codes,
                                                    "<property name=\"Subject\" value=\"00005\"/>"),
         0, Replace(kTmxMap, "     jitel", "          ")},
        {"a code without a tile", Replace(Replace(kTmx, "x=\"35\" y=\"0\"", "x=\"0\" y=\"0\""), codes,
                                          "<property name=\"Subject\" value=\"   73\"/>"),
         0, Replace(Replace(kTmxMap, "     jitel", "          "), "         5", "   73    5")},
        // Tiled nests groups as deep as the author likes; the reader must
        // not take stack for each level.
        {"layers in groups nested 200 000 deep",
         Replace(kTmx, Layer("Earth", "1,2"), Repeat("<group>", 200000) + Layer("Earth", "1,2") + Repeat("</group>", 200000)),
         0, kTmxMap},
        // A rectangle placed from a template has its codes in the template's
        // file: read as it stands, the cell would lose them without a word.
        {"a Codes rectangle from a template", Replace(kTmx, "<object id=\"1\"", "<object id=\"1\" template=\"door.tx\""),
         1, "слой «Codes», объект 1 поставлен по шаблону «door.tx»"},
        {"a Codes rectangle from a template in JSON", Replace(kJson, "{\"id\":1,", "{\"id\":1,\"template\":\"door.tj\","),
         1, "слой «Codes», объект 1 поставлен по шаблону «door.tj»"},
        {"a layer's width past any whole number in JSON",
         Replace(kJson, "\"name\":\"Earth\",\"width\":2", "\"name\":\"Earth\",\"width\":2.7e75"), 1,
         "слой «Earth»: ширина и высота не целые числа"},
        {"a layer's height a fraction in JSON",
         Replace(kJson, "\"name\":\"Type\",\"width\":2,\"height\":1", "\"name\":\"Type\",\"width\":2,\"height\":0.5"), 1,
         "слой «Type»: ширина и высота не целые числа"},
        {"a layer without a size in JSON", Replace(kJson, "\"name\":\"Close\",\"width\":2,\"height\":1,", "\"name\":\"Close\","), 1,
         "слой «Close»: ширина и высота не целые числа"},
        {"a templated rectangle's id past any whole number in JSON",
         Replace(kJson, "{\"id\":1,", "{\"id\":-1e300,\"template\":\"door.tj\","), 1, "объект 0 поставлен по шаблону"},
        {"malformed XML", Cut(kTmx, kTmx.size() / 2), 1, "испорченный TMX"},
        {"malformed JSON", Cut(kJson, kJson.size() / 2), 1, "испорченный JSON"},
        {"another tile size", Replace(kTmx, "tilewidth=\"35\" tileheight=\"36\" infinite", "tilewidth=\"32\" tileheight=\"32\" infinite"),
         1, "плитки 32 × 32: нужны 35 × 36"},
        {"another orientation", Replace(kTmx, "\"orthogonal\"", "\"isometric\""), 1, "ориентацией «isometric»"},
        {"an infinite map", Replace(kTmx, "infinite=\"0\"", "infinite=\"1\""), 1, "бесконечная карта"},
        {"an unknown tile id", Replace(kTmx, "csv\">1,2<", "csv\">1,99<"), 1,
         "слой «Earth», ряд 0, столбец 1: неизвестная плитка 99"},
        {"an unknown tile id in JSON", Replace(kJson, "[2,0]", "[2,77]"), 1, "неизвестная плитка 77"},
        {"a terrain tile on the Object layer", Replace(kTmx, "csv\">3,0<", "csv\">3,2<"), 1,
         "слой «Object», ряд 0, столбец 1: плитка из набора «Earth», а он для слоя «Earth»"},
        {"a flipped tile", Replace(kTmx, "csv\">1,2<", "csv\">2147483649,2<"), 1, "повёрнута или отражена"},
        {"a missing layer", Replace(kTmx, Layer("Type", "5,0"), ""), 1, "нет слоя плиток «Type»"},
        {"a missing Codes layer", Cut(kTmx, kTmx.find(" <objectgroup")) + "</map>\n", 1, "нет слоя объектов «Codes»"},
        {"a layer twice", Replace(kTmx, Layer("Type", "5,0"), Layer("Type", "5,0") + Layer("Type", "0,5")), 1,
         "два слоя «Type»"},
        {"a hole in the terrain", Replace(kTmx, "csv\">1,2<", "csv\">0,2<"), 1, "ряд 0, столбец 0: нет плитки земли"},
        {"too few tiles", Replace(kTmx, "csv\">1,2<", "csv\">1<"), 1, "1 плиток вместо ширины × высоты = 2"},
        {"too many tiles", Replace(kTmx, "csv\">1,2<", "csv\">1,2,1<"), 1, "больше плиток, чем ширина × высота"},
        {"a Type code longer than five characters", Replace(kTmx, codes, "<property name=\"Type\" value=\"kill22\"/>"), 1,
         "свойство «Type»: код «kill22» длиннее пяти символов"},
        {"a code with a character outside one byte", Replace(kTmx, "jitel", "жител"), 1, "вне однобайтовой"},
        {"an unknown property", Replace(kTmx, codes, "<property name=\"type\" value=\"kill2\"/>"), 1,
         "неизвестное свойство «type»"},
        {"two codes of one layer on one cell",
         Replace(kTmx, codes, codes + "</properties></object><object id=\"2\" x=\"40\" y=\"2\" width=\"20\" height=\"20\"><properties>" + codes),
         1, "второй код слоя «Door»"},
        {"a rectangle off the map", Replace(kTmx, "x=\"35\" y=\"0\"", "x=\"70\" y=\"0\""), 1, "объект 1 лежит вне карты"},
        {"a map too large for i32", Replace(kTmx, "width=\"2\" height=\"1\" tilewidth", "width=\"3000000000\" height=\"1\" tilewidth"),
         1, "слишком велика"},
        {"more cells than i32 counts", Replace(kTmx, "width=\"2\" height=\"1\" tilewidth", "width=\"50000\" height=\"50000\" tilewidth"),
         1, "слишком велика"},
        {"a layer inflating past width × height × 4", EarthData(Gids({1, 2, 1}), "zlib"), 1,
         "распаковываются больше чем в ширину × высоту × 4 = 8 байт"},
        {"a layer inflating to 64 MiB", EarthData(QByteArray(64 << 20, '\0'), "gzip"), 1,
         "распаковываются больше чем в ширину × высоту × 4 = 8 байт"},
        {"a cut gzip stream", EarthData(Gids({1, 2}), "gzip").replace(EarthData(Gids({1, 2}), "gzip").find(gzip.toBase64().toStdString()),
                                                                  gzip.toBase64().size(), gzip.left(gzip.size() - 6).toBase64().toStdString()),
         1, "сжатые данные обрываются"},
        {"zstd", Replace(EarthData(Gids({1, 2}), "zlib"), "\"zlib\"", "\"zstd\""), 1, "сжатие «zstd» не поддерживается"},
        {"base64 of the wrong length", EarthData(Gids({1}), ""), 1, "4 байт данных вместо 8"},
        {"a tileset file that cannot be read",
         Replace(kTmx, Tileset(6, "Subject", "    5"), " <tileset firstgid=\"6\" source=\"nowhere.tsx\"/>\n"), 2,
         "nowhere.tsx: не удалось прочитать набор плиток"},
    };
}

// Runs every case in one test; SCOPED_TRACE names the failing case. An unexpected success and an
// unexpected throw each fail on the status comparison.
TEST(TiledImport, BrokenMapsEndInOneClearMessage) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // This reader finds no file at all, so any case whose map names an external tileset must
        // end with status 2.
        const auto noFiles = [](const QString&) { return std::optional<QByteArray>(); };
        try {
            // The map's path is the folder that relative tileset sources are resolved against, as
            // the external-tileset test shows with /maps/sets/items.tsx.
            const std::string text = ImportMap(QByteArray::fromStdString(c.input), "/maps/in.tmx", noFiles);
            EXPECT_EQ(c.status, 0) << "imported where it should fail: " << c.said;
            // Compares the text only for status-0 cases; for the others, the failure above already
            // carries the expected message.
            if (c.status == 0) {
                EXPECT_EQ(text, c.said);
            }
        } catch (const ImportError& error) {
            EXPECT_EQ(error.Status(), c.status) << error.what();
            // A status-0 case that threw has no message to look for, so only the status mismatch
            // above reports it.
            if (c.status != 0) {
                EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
                // The message must be a single line, with no newline anywhere in it.
                EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << error.what();
            }
        }
    }
}

// An external tileset is read beside the map, in XML or JSON alike.
TEST(TiledImport, ExternalTilesetsAreReadBesideTheMap) {
    // The file's own firstgid is 0. The expected result needs the map's firstgid 6, so item 5
    // still imports from gid 6.
    const std::string tsx = "<?xml version=\"1.0\"?>\n" + Tileset(0, "Subject", "    5");
    const std::string tsj = JsonTileset(0, "Subject", "    5");
    // Runs the same check for an XML and a JSON tileset at the same .tsx path.
    for (const std::string& file : {tsx, tsj}) {
        // The key is the map's folder joined with the relative source "sets/items.tsx"; any other
        // path the importer asks for yields nullopt.
        std::map<QString, QByteArray> files{{"/maps/sets/items.tsx", QByteArray::fromStdString(file)}};
        const auto read = [&](const QString& path) -> std::optional<QByteArray> {
            const auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
        const std::string map = Replace(kTmx, Tileset(6, "Subject", "    5"),
                                        " <tileset firstgid=\"6\" source=\"sets/items.tsx\"/>\n");
        EXPECT_EQ(ImportMap(QByteArray::fromStdString(map), "/maps/in.tmx", read), kTmxMap);
    }
}

// A map the game reads but Tiled cannot hold faithfully is refused before a
// file is written.
TEST(TiledExport, ShortLinesAndControlCharactersAreRefused) {
    // Builds a blank 16 × 13 map in game text, used as the base for both refusals.
    poekhali::test::MapBuilder full(16, 13);
    std::string shortLine = full.Text();
    std::size_t at = 0;
    for (int line = 0; line < 4; ++line) at = shortLine.find("\r\n", at) + 2;  // after line 4: row 0's Object line
    shortLine.erase(at - 2 - 5, 5);
    std::string control = full.Text();
    // Replaces the first character of the first run of five spaces (a blank cell code) with the
    // control character 0x01.
    control[control.find("     ")] = '\x01';
    for (const auto& [name, text, said] : {std::tuple{"short line", shortLine, "строка 4 (ряд 0, слой Object) короче 85"},
                                           std::tuple{"control character", control, "управляющий символ"}}) {
        SCOPED_TRACE(name);
        // Gives each case a fresh scratch folder, so the existence checks below see only what that
        // export left behind.
        Scratch scratch;
        try {
            Export(scratch, text, "map.tmx");
            // Reaching this line means Export returned normally, which is itself the failure.
            ADD_FAILURE() << "exported";
        } catch (const ExportError& error) {
            EXPECT_NE(std::string(error.what()).find(said), std::string::npos) << error.what();
        }
        // Neither the map file nor the tilesets folder may exist after a refusal; nothing is
        // written partway.
        EXPECT_FALSE(QFile::exists(scratch.Path("map.tmx")));
        EXPECT_FALSE(QFile::exists(scratch.Path("tilesets")));
    }
}

// The command line: statuses, one line on stderr, and OUT.txt written whole
// or left as it was.
TEST(TiledmapCommand, StatusesAndNoHalfWrittenMap) {
    // The table below pins the exit statuses: 1 for a fault inside a file, 2 for unreadable input
    // or a missing argument, 0 for success.
    Scratch scratch;
    scratch.Write("good.tmx", kTmx);
    scratch.Write("bad.tmx", Replace(kTmx, "csv\">1,2<", "csv\">1,99<"));
    scratch.Write("old.txt", "old map\r\n");
    std::string out;
    // RunProgram returns the exit status and, when given `out`, fills it with the output, in which
    // the one-line message is searched.
    EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"import", scratch.Path("bad.tmx"), scratch.Path("new.txt")}, &out), 1) << out;
    EXPECT_NE(out.find("неизвестная плитка 99"), std::string::npos) << out;
    // A failed import must not leave a new output file behind.
    EXPECT_FALSE(QFile::exists(scratch.Path("new.txt")));
    EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"import", scratch.Path("bad.tmx"), scratch.Path("old.txt")}), 1);
    // A failed import over an existing file keeps its old bytes.
    EXPECT_EQ(scratch.Read("old.txt"), "old map\r\n");
    EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"import", scratch.Path("missing.tmx"), scratch.Path("new.txt")}), 2);
    EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"export", scratch.Path("missing.txt"), scratch.Path("new.tmx")}), 2);
    // An import without an output path ends with status 2, like an unreadable file.
    EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"import", scratch.Path("good.tmx")}), 2);
    EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"import", scratch.Path("good.tmx"), scratch.Path("old.txt")}), 0);
    // A successful import replaces the old contents with exactly the expected game text.
    EXPECT_EQ(scratch.Read("old.txt"), kTmxMap);
    // What is no file, for the map or its tileset, is not read: a folder,
    // a FIFO (which would wait for a writer for ever) and a device.
    ASSERT_TRUE(QDir().mkdir(scratch.Path("folder")));
    // Creates the FIFO with mode 0600; a reader that opened it would block until some writer
    // appeared.
    ASSERT_EQ(::mkfifo(QFile::encodeName(scratch.Path("fifo")).constData(), 0600), 0);
    for (const QString& path : {scratch.Path("folder"), scratch.Path("fifo"), QString("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"import", path, scratch.Path("new.txt")}, &out), 2) << out;
        EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"export", path, scratch.Path("new.tmx")}, &out), 2) << out;
        EXPECT_NE(out.find("не является обычным файлом"), std::string::npos) << out;
        // Points the Subject tileset at the same non-regular path, given as an absolute source, so
        // the tileset reader is checked too.
        scratch.Write("set.tmx", Replace(kTmx, Tileset(6, "Subject", "    5"),
                                         " <tileset firstgid=\"6\" source=\"" + path.toStdString() + "\"/>\n"));
        EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"import", scratch.Path("set.tmx"), scratch.Path("new.txt")}, &out), 2) << out;
        EXPECT_NE(out.find("не удалось прочитать набор плиток"), std::string::npos) << out;
    }
    // None of the failed runs in the loop may have created new.txt.
    EXPECT_FALSE(QFile::exists(scratch.Path("new.txt")));
    // Gives the export a file that is readable but holds only two lines, so it must fail with
    // status 1 rather than 2.
    scratch.Write("short.txt", "13\r\n16\r\n");
    EXPECT_EQ(RunProgram(TILEDMAP_PATH, {"export", scratch.Path("short.txt"), scratch.Path("short.tmx")}, &out), 1) << out;
}

}  // namespace
}  // namespace tiledmap::test
