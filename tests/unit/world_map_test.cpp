// The shipped world: built from its source, clean for the map check, and a
// world a player can get round in.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <unistd.h>

#include "map_check.h"
#include "world/map_state.h"
#include "world/number.h"
#include "world_build.h"

namespace poekhali {
namespace {

namespace fs = std::filesystem;
// Every path below hangs off POEKHALI_SOURCE_DIR, the root that holds test2.txt, world/ and
// assets/objects.
const fs::path kSource = POEKHALI_SOURCE_DIR;
const fs::path kObjects = kSource / "assets" / "objects";
// Five spaces, one code's width: an Object code of this text marks a free cell the hero can stand
// in.
const std::string kBlank = "     ";
// The flood fill in World starts from this cell, and the start test checks that the cell is free.
constexpr std::int32_t kStartColumn = 7, kStartRow = 6;

// Binary mode keeps the CR LF endings, so the built map text can be compared with the file byte
// for byte.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The committed world with what the tests ask of it worked out once.
struct World {
    // map is declared first, so it is loaded before width and height read it; MapMaxX and MapMaxY
    // are the highest indices, hence the + 1.
    MapState map = LoadMap((kSource / "test2.txt").string());
    std::int32_t width = map.MapMaxX + 1, height = map.MapMaxY + 1;
    std::vector<std::int32_t> owner;  // per cell: the picture drawn over it, -1 for none
    std::vector<bool> reached;        // per cell: the hero can stand there, walking from the start

    World() {
        owner.assign(static_cast<std::size_t>(width) * height, -1);
        for (std::int32_t r = 0; r < height; ++r)
            for (std::int32_t c = 0; c < width; ++c) {
                // Only Object codes that read as numbers are pictures; blank and close cells are
                // passed over.
                const auto n = ParseNumber(Code(Layer::Object, c, r));
                if (!n) continue;
                // A picture anchored at (c, r) covers size.columns by size.rows cells to the right
                // and down, cut at the map's edge; where pictures overlap, the one later in
                // row-by-row order owns the cell.
                const auto size = worldgen::ObjectCells(kObjects, *n);
                for (std::int32_t y = r; y < r + size.rows && y < height; ++y)
                    for (std::int32_t x = c; x < c + size.columns && x < width; ++x) owner[Index(x, y)] = *n;
            }
        // Breadth-first walk over the four neighbours, entering only free cells; at the end,
        // reached is true for every free cell joined to the start.
        reached.assign(owner.size(), false);
        std::deque<std::pair<std::int32_t, std::int32_t>> queue{{kStartColumn, kStartRow}};
        reached[Index(kStartColumn, kStartRow)] = true;
        while (!queue.empty()) {
            const auto [c, r] = queue.front();
            queue.pop_front();
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const std::int32_t x = c + dc, y = r + dr;
                // Bounds are checked first, since Index of an outside cell would land on another
                // row or past the end of the vector.
                if (x < 0 || y < 0 || x >= width || y >= height || reached[Index(x, y)] || !Free(x, y)) continue;
                reached[Index(x, y)] = true;
                queue.emplace_back(x, y);
            }
        }
    }
    std::size_t Index(std::int32_t c, std::int32_t r) const { return static_cast<std::size_t>(r) * width + c; }
    // map.Code takes the row before the column, while the helpers here take the column first.
    std::string Code(Layer layer, std::int32_t c, std::int32_t r) const { return std::string(map.Code(layer, r, c)); }
    bool Free(std::int32_t c, std::int32_t r) const { return Code(Layer::Object, c, r) == kBlank; }
    // The hero can walk into the cell, or bump into it from a cell he reaches.
    bool Touchable(std::int32_t c, std::int32_t r) const {
        // A blocked cell counts when it is reached itself or sits next to a reached cell, so trees
        // and rocks the hero bumps into are touchable.
        if (reached[Index(c, r)]) return true;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const std::int32_t x = c + dc, y = r + dr;
            if (x >= 0 && y >= 0 && x < width && y < height && reached[Index(x, y)]) return true;
        }
        return false;
    }
};

const World& TheWorld() {
    // Built on first use and shared by all tests, so the map is loaded and walked only once.
    static const World world;
    return world;
}

// Five digit families of ten codes each, five wood codes, five ore codes and sixteen named
// deposits: 76 codes in all.
std::vector<std::string> EffectiveTypeCodes() {
    std::vector<std::string> codes;
    for (const char* family : {"kill", "utom", "adde", "addl", "adef"})
        for (char d = '0'; d <= '9'; ++d) codes.push_back(std::string(family) + d);
    for (char d = '1'; d <= '5'; ++d) codes.push_back(std::string("drov") + d);
    for (char d = '1'; d <= '5'; ++d) codes.push_back(std::string("ruda") + d);
    for (const char* code : {"gldp5", "silvr", "ygold", "ggold", "bgold", "rgold", "almaz", "cherp", "rchrp", "bchrp",
                             "schrp", "rminr", "gminr", "bminr", "pminr", "yminr"})
        codes.push_back(code);
    return codes;
}

TEST(World, CommittedFileIsWhatTheSourceBuilds) {
    // The comparison sits inside EXPECT_TRUE, so a mismatch prints only the message, not both map
    // texts.
    EXPECT_TRUE(worldgen::BuildWorld(kSource / "world", kObjects) == ReadFile(kSource / "test2.txt"))
        << "test2.txt is out of date: run `cmake --build build-asan --target world`";
}

TEST(World, MapCheckFindsNothing) {
    const std::string text = ReadFile(kSource / "test2.txt");
    const auto faults = mapcheck::CheckMapBytes(std::vector<char>(text.begin(), text.end()), "test2.txt");
    // Each fault is reported as its own failure, so a bad map lists all of its faults at once.
    for (const auto& fault : faults) ADD_FAILURE() << mapcheck::Describe("test2.txt", fault);
    const World& w = TheWorld();
    EXPECT_GE(w.width, 100);
    EXPECT_GE(w.height, 80);
}

TEST(World, UsesEveryPictureEveryEffectiveCodeAndEveryItem) {
    const World& w = TheWorld();
    std::set<std::int32_t> earth, objects, items;
    std::set<std::string> types;
    for (std::int32_t r = 0; r < w.height; ++r)
        for (std::int32_t c = 0; c < w.width; ++c) {
            // Terrain and pictures are counted on every cell, but items and Type codes only where
            // the hero can reach or bump into them.
            earth.insert(*ParseNumber(w.Code(Layer::Earth, c, r)));
            if (const auto n = ParseNumber(w.Code(Layer::Object, c, r))) objects.insert(*n);
            if (const auto n = ParseNumber(w.Code(Layer::Subject, c, r)); n && w.Touchable(c, r)) items.insert(*n);
            if (w.Touchable(c, r)) types.insert(w.Code(Layer::Type, c, r));
        }
    for (std::int32_t n = 0; n <= 30; ++n) EXPECT_TRUE(earth.count(n)) << "terrain " << n;
    for (std::int32_t n = 0; n <= 156; ++n) EXPECT_TRUE(objects.count(n)) << "object " << n;
    for (std::int32_t n = 0; n <= 73; ++n) EXPECT_TRUE(items.count(n)) << "item " << n << " lies nowhere the hero reaches";
    for (const auto& code : EffectiveTypeCodes()) EXPECT_TRUE(types.count(code)) << code << " nowhere the hero reaches";
}

TEST(World, StartIsASafeMeadowWithAxePickWoodAndOreOnTheFirstScreen) {
    const World& w = TheWorld();
    EXPECT_TRUE(w.Free(kStartColumn, kStartRow));
    std::set<std::int32_t> items;
    std::set<std::string> types;
    // Columns 0..15 and rows 0..13 make up the first screen; only touchable cells are counted.
    for (std::int32_t r = 0; r <= 13; ++r)
        for (std::int32_t c = 0; c <= 15; ++c) {
            if (!w.Touchable(c, r)) continue;
            if (const auto n = ParseNumber(w.Code(Layer::Subject, c, r))) items.insert(*n);
            types.insert(w.Code(Layer::Type, c, r));
        }
    EXPECT_TRUE(items.count(0)) << "the axe";
    EXPECT_TRUE(items.count(3)) << "the pick";
    EXPECT_TRUE(types.count("drov1"));
    EXPECT_TRUE(types.count("ruda1"));
    // rfind(prefix, 0) == 0 is a prefix test, so no kill or utom code may lie on the first screen.
    for (const auto& code : types)
        EXPECT_FALSE(code.rfind("kill", 0) == 0 || code.rfind("utom", 0) == 0) << code << " on the first screen";
}

TEST(World, EveryFreeCellIsReachableAndBuildingsAreSolid) {
    const World& w = TheWorld();
    for (std::int32_t r = 0; r < w.height; ++r)
        for (std::int32_t c = 0; c < w.width; ++c) {
            if (w.Free(c, r)) {
                // Every free cell must be joined to the start, so no part of the open map is cut
                // off.
                EXPECT_TRUE(w.reached[w.Index(c, r)]) << "cut off: column " << c << ", row " << r;
            }
            // A cell under a picture never lets the hero through it.
            if (w.owner[w.Index(c, r)] >= 0) {
                EXPECT_FALSE(w.Free(c, r)) << "column " << c << ", row " << r;
            }
        }
}

// Black ground reads as a hole in the drawing unless it is the inside of a
// shaft: every black cell is closed, and it carries a timber beam of the
// shaft's collar (105..112) or is black on all four sides.
TEST(World, BlackGroundIsOnlyTheInsideOfATimberedShaft) {
    const World& w = TheWorld();
    // Earth code 30 is the black ground; the scan skips the border rows and columns so that every
    // cell has four neighbours to test.
    const auto black = [&](std::int32_t c, std::int32_t r) { return *ParseNumber(w.Code(Layer::Earth, c, r)) == 30; };
    int cells = 0;
    for (std::int32_t r = 1; r + 1 < w.height; ++r)
        for (std::int32_t c = 1; c + 1 < w.width; ++c) {
            if (!black(c, r)) continue;
            ++cells;
            SCOPED_TRACE("column " + std::to_string(c) + ", row " + std::to_string(r));
            EXPECT_FALSE(w.Free(c, r)) << "the hero never stands in a shaft";
            const std::int32_t picture = w.owner[w.Index(c, r)];
            const bool beam = picture >= 105 && picture <= 112;
            const bool inner = black(c - 1, r) && black(c + 1, r) && black(c, r - 1) && black(c, r + 1);
            // A black cell passes if a collar beam picture covers it, or if it has no picture and
            // all four of its neighbours are black too.
            EXPECT_TRUE(beam || (inner && picture < 0)) << "picture " << picture;
        }
    EXPECT_GT(cells, 0) << "the mine has its shafts";
}

// What a player sees on a resource or shrine cell must say what it gives.
TEST(World, PicturesFitTheirCodes) {
    const World& w = TheWorld();
    const std::set<std::int32_t> trees{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 27, 29, 30, 31, 54, 65};
    const std::set<std::int32_t> rocks{55, 86, 87, 130, 131, 132, 133, 156};
    const std::set<std::int32_t> skulls{136, 137, 138, 139, 140, 141};
    // crystal outcrops 32..46 and single crystals 47..51 go red, yellow,
    // green, cyan, violet; the pink cluster counts as violet
    const std::map<std::string, int> crystalColour{{"rminr", 0}, {"yminr", 1}, {"gminr", 2}, {"bminr", 3}, {"pminr", 4}};
    for (std::int32_t r = 0; r < w.height; ++r)
        for (std::int32_t c = 0; c < w.width; ++c) {
            const std::string type = w.Code(Layer::Type, c, r);
            // picture is the cell's owner, so a cell covered by a larger picture anchored
            // elsewhere is judged by that picture.
            const std::int32_t picture = w.owner[w.Index(c, r)];
            const std::int32_t earth = *ParseNumber(w.Code(Layer::Earth, c, r));
            SCOPED_TRACE("column " + std::to_string(c) + ", row " + std::to_string(r) + ", " + type);
            // family is the first four letters, so drov1..drov5 share one branch; substr(1) ==
            // "gold" takes ygold, ggold, bgold and rgold alike, and substr(1) == "chrp" does the
            // same for the skull codes.
            const std::string family = type.substr(0, 4);
            if (family == "drov") {
                EXPECT_TRUE(trees.count(picture)) << picture;
                if (type == "drov5") {
                    EXPECT_EQ(picture, 3) << "golden wood grows on the yellow trees";
                }
            } else if (family == "ruda" || type == "gldp5" || type == "silvr" || type == "almaz" ||
                       type.substr(1) == "gold") {
                EXPECT_TRUE(rocks.count(picture)) << picture;
            } else if (type.substr(1) == "chrp" || type == "cherp") {
                EXPECT_TRUE(skulls.count(picture)) << picture;
            } else if (crystalColour.count(type)) {
                const bool crystal = picture >= 32 && picture <= 51;
                // Crystal pictures cycle through the five colours, so (picture - 32) % 5 gives the
                // colour: 47 gives 0, red, and 38 gives 1, yellow; 72 is the pink cluster, counted
                // as violet.
                const int colour = picture == 72 ? 4 : crystal ? (picture - 32) % 5 : -1;
                EXPECT_EQ(colour, crystalColour.at(type)) << picture;
            } else if (family == "kill") {
                EXPECT_EQ(earth, 24) << "burning ground is lava";
                EXPECT_FALSE(w.Free(c, r)) << "the hero never stands in lava";
            } else if (family == "utom") {
                EXPECT_TRUE(earth == 22 || earth == 23 || earth == 25) << "draining ground is a swamp's mud or pool";
                EXPECT_FALSE(w.Free(c, r));
            } else if (family == "adde") {
                EXPECT_TRUE(picture == 89 || picture == 90) << "energy at a fire, not " << picture;
            } else if (family == "addl") {
                EXPECT_EQ(picture, 114) << "health at a well";
            } else if (family == "adef") {
                EXPECT_TRUE(picture == 128 || picture == 61) << "both at an idol or a shrine, not " << picture;
            }
        }
}

// Hazards drain at every bump, so no road runs beside them, and a health
// shrine is always within a screen's reach.
TEST(World, HazardsStayOffTheRoadsWithHealthNearby) {
    const World& w = TheWorld();
    constexpr std::int32_t kRoad = 4;
    std::vector<std::pair<std::int32_t, std::int32_t>> healers;
    for (std::int32_t r = 0; r < w.height; ++r)
        for (std::int32_t c = 0; c < w.width; ++c) {
            const std::string type = w.Code(Layer::Type, c, r);
            // Health comes from any touchable addl or adef cell, wherever it lies on the map.
            if (w.Touchable(c, r) && (type.rfind("addl", 0) == 0 || type.rfind("adef", 0) == 0))
                healers.emplace_back(c, r);
        }
    int hazards = 0;
    for (std::int32_t r = 1; r + 1 < w.height; ++r)
        for (std::int32_t c = 1; c + 1 < w.width; ++c) {
            const std::string type = w.Code(Layer::Type, c, r);
            if (type.rfind("kill", 0) != 0 && type.rfind("utom", 0) != 0) continue;
            ++hazards;
            SCOPED_TRACE("column " + std::to_string(c) + ", row " + std::to_string(r) + ", " + type);
            // The 3 × 3 block round each hazard, the hazard included, may hold no road; hazards
            // are taken only from inner cells, so the block never leaves the map.
            for (std::int32_t dr = -1; dr <= 1; ++dr)
                for (std::int32_t dc = -1; dc <= 1; ++dc)
                    EXPECT_NE(*ParseNumber(w.Code(Layer::Earth, c + dc, r + dr)), kRoad) << "a road beside a hazard";
            std::int32_t nearest = 1 << 20;
            // Distance is the larger of the column and row gaps: a healer 5 columns right and 12
            // rows down is 12 away, within the limit of 13.
            for (const auto& [hc, hr] : healers) nearest = std::min(nearest, std::max(std::abs(hc - c), std::abs(hr - r)));
            EXPECT_LE(nearest, 13) << "no health shrine within a screen";
        }
    EXPECT_GT(hazards, 0);
}

TEST(WorldSource, FaultsNameTheSourceLine) {
    // The process id keeps this folder apart from the folders of other runs of the test going on
    // at the same time.
    const fs::path dir = fs::temp_directory_path() / ("world_source_test_" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        // expected is a piece the fault message must contain: the source file and line, plus a
        // column or cell where one is given.
        std::string ground, things, places, expected;
    } cases[] = {
        {"unknown ground character", "..\n.?\n", "..\n..\n", "", "ground.txt:2, столбец 1"},
        {"things of another size", "..\n..\n", "...\n..\n", "", "things.txt:1"},
        {"picture over a taken cell", "...\n...\n", "...\n..T\n", "put 54 at 1 0\n", "places.txt:1: клетка (столбец 2, ряд 1)"},
        {"picture past the edge", "...\n...\n", "...\n...\n", "\n# a comment\nput 56 at 0 0\n", "places.txt:3"},
        {"unknown key", "...\n...\n", "...\n...\n", "set 1 1 colour red\n", "неизвестный ключ «colour»"},
        {"item with no name", "...\n...\n", "...\n...\n", "set 1 1 item 74\n", "places.txt:1: номер вещи «74»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(dir);
        // The legend is the same for every case: '.' is ground earth 1 and an empty thing, and 'T'
        // is picture 6 with Type drov1.
        std::ofstream(dir / "legend.txt") << "ground . earth 1 # grass\nthing . \nthing T object 6 type drov1\n";
        std::ofstream(dir / "ground.txt") << c.ground;
        std::ofstream(dir / "things.txt") << c.things;
        std::ofstream(dir / "places.txt") << c.places;
        // Only WorldError is caught; a build that returns adds a failure, and any other exception
        // fails the test as well.
        try {
            worldgen::BuildWorld(dir, kObjects);
            ADD_FAILURE() << "no fault found";
        } catch (const worldgen::WorldError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    fs::remove_all(dir);
}

TEST(WorldSource, BuildsTheFileFormatWithAClosingLine) {
    const fs::path dir = fs::temp_directory_path() / ("world_source_ok_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "legend.txt") << "ground . earth 1\nground ~ earth 25 object close\nthing . \n";
    std::ofstream(dir / "ground.txt") << "..~\n~.~\n";
    std::ofstream(dir / "things.txt") << "...\n...\n";
    // The put places picture 120 at column 0, row 0 with a Type, item 7 and info; the set adds
    // item 12 and door d1 to cell (1, 1).
    std::ofstream(dir / "places.txt") << "put 120 at 0 0 type adde5 item 7 info bench\nset 1 1 item 12 door d1\n";
    const std::string text = worldgen::BuildWorld(dir, kObjects);
    // The folder is removed before the comparison, so a failing check leaves nothing behind.
    fs::remove_all(dir);
    // Fifteen spaces: three blank five-character codes, one full line of this three-column map.
    const std::string blank3 = "               ";
    // After the two size lines each row takes six lines, Earth, Object, Type, a door line, Info
    // and Subject, with every cell five characters wide. In row 0, picture 120 covers columns 0
    // and 1 and its Type is copied onto both, while the '~' ground in column 2 brings earth 25 and
    // close. The text ends with an end line, and every line ends with CR LF.
    EXPECT_EQ(text,
              "1\r\n2\r\n"
              "000010000100025\r\n00120closeclose\r\nadde5adde5     \r\n" + blank3 + "\r\nbench          \r\n    7          \r\n"
              "000250000100025\r\nclose     close\r\n" + blank3 + "\r\n     d1        \r\n" + blank3 + "\r\n        12     \r\n"
              "end\r\n");
}

}  // namespace
}  // namespace poekhali
