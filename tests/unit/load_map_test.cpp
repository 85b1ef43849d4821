/*
 * Tests the text map loader and its helpers. ParseNumber reads the two header numbers. LoadMap and
 * MapFromText split the text into lines and keep six layer lines per row group for rows 0 to
 * MapMaxY. CellCode cuts the five-character cell codes, and Where builds the location shown in
 * messages. Map text is built from string lines with Crlf and read back through Line, Code and
 * StoredRows. Every fault must arrive as a GameError whose message names the file and the line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "support/map_fixture.h"
#include "core/game_error.h"
#include "world/map_state.h"
#include "world/number.h"

namespace poekhali {
namespace {

using test::Crlf;
using test::MapFromText;

// Lines of a map with MapMaxY = 1, MapMaxX = 0: two row groups.
std::vector<std::string> TwoRows() {
    // Header MapMaxY 1 and MapMaxX 0, then one line per layer for each row, in layer order E, O,
    // T, D, I, S; the mixed line-end test relies on that order. The fourteen lines have no empty
    // line after them.
    return {"1", "0", "E0", "O0", "T0", "D0", "I0", "S0", "E1", "O1", "T1", "D1", "I1", "S1"};
}

// The table fixes the accepted form: optional blanks on either side, an optional sign, then only
// decimal digits, with the value inside int32. Empty text, blanks alone, inner blanks, hex,
// fractions, trailing letters and a bare sign all give nullopt.
TEST(ParseNumber, AcceptsDecimalIntegersWithBlanksAround) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"12", 12},          {"00012", 12},      {"   12", 12},        {"12   ", 12},     {" 12 ", 12},
        {"-3", -3},          {"+7", 7},          {"\t5", 5},          {"0", 0},           {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},              {"2147483648", std::nullopt},            {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},  {"", std::nullopt},  {"     ", std::nullopt},
        {"close", std::nullopt},                 {"1 2", std::nullopt}, {"12a", std::nullopt}, {"-", std::nullopt},
        {"0x10", std::nullopt},                  {"1.5", std::nullopt}, {"- 1", std::nullopt},
        // Five characters, as the codes of a map line are cut.
        {"99999", 99999},    {"00000", 0},       {"-1234", -1234},    {"+1234", 1234},    {" 1234", 1234},
        {"1234 ", 1234},     {"1234/", std::nullopt},                 {"/1234", std::nullopt},
        {"1234:", std::nullopt},                 {":1234", std::nullopt}, {"12a45", std::nullopt},
        {"1 234", std::nullopt},                 {"close", std::nullopt},
    };
    // The text is printed in brackets so that failures on blank or padded cases show their blanks.
    for (const Case& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << "text: [" << c.text << "]";
}

// With no line after S1, every line is kept except the last subject line, which then reads as
// empty rather than throwing.
TEST(LoadMap, ExactLineCountLosesTheLastSubjectLine) {
    const MapState map = MapFromText(Crlf(TwoRows()));
    EXPECT_EQ(map.MapMaxY, 1);
    EXPECT_EQ(map.MapMaxX, 0);
    EXPECT_EQ(map.Line(Layer::Earth, 0), "E0");
    EXPECT_EQ(map.Line(Layer::Subject, 0), "S0");
    EXPECT_EQ(map.Line(Layer::Info, 1), "I1");
    EXPECT_EQ(map.Line(Layer::Subject, 1), "");
}

// One empty line after S1 is enough to keep it, so the other fixtures end their lines with "".
TEST(LoadMap, OneExtraLineStoresEveryLine) {
    auto lines = TwoRows();
    lines.push_back("");
    const MapState map = MapFromText(Crlf(lines));
    EXPECT_EQ(map.Line(Layer::Subject, 1), "S1");
}

// The file holds 30 row groups but MapMaxY is 2, so only rows 0–2 are stored. Asking for row 3
// throws GameError instead of returning the file's fourth group.
TEST(LoadMap, RowGroupsBeyondMapMaxYAreIgnored) {
    std::vector<std::string> lines{"2", "0"};
    for (int r = 0; r < 30; ++r)
        for (const char* layer : {"E", "O", "T", "D", "I", "S"}) lines.push_back(layer + std::to_string(r));
    lines.push_back("");
    const MapState map = MapFromText(Crlf(lines));
    EXPECT_EQ(map.StoredRows(), 3);
    EXPECT_EQ(map.Line(Layer::Subject, 2), "S2");
    EXPECT_THROW(map.Line(Layer::Earth, 3), GameError);
}

// The header promises 21 rows of 17 cells, yet only three layer lines follow. Every missing line,
// up to row 20, reads as empty and raises no error.
TEST(LoadMap, ShortFileLeavesEmptyLines) {
    const MapState map = MapFromText(Crlf({"20", "16", "E0", "O0", "T0", ""}));
    EXPECT_EQ(map.Line(Layer::Type, 0), "T0");
    EXPECT_EQ(map.Line(Layer::Door, 0), "");
    EXPECT_EQ(map.Line(Layer::Earth, 20), "");
    EXPECT_EQ(map.Line(Layer::Subject, 19), "");
}

// The Earth line is 23 characters, though MapMaxX 0 needs only 5. It is kept whole, and column 4
// starts at character 20, so its code is cut short to the last three characters.
TEST(LoadMap, LongerLinesAreStoredWhole) {
    auto lines = TwoRows();
    lines[2] = "00001000020000300004xyz";
    lines.push_back("");
    const MapState map = MapFromText(Crlf(lines));
    EXPECT_EQ(map.Line(Layer::Earth, 0).size(), 23u);
    EXPECT_EQ(map.Code(Layer::Earth, 0, 4), "xyz");
}

// Every line-end kind must give the same lines; one layer is checked from each end of each row
// group.
TEST(LoadMap, LineEndings) {
    struct Case {
        const char* name;
        std::string sep;
    } cases[] = {{"CR LF", "\r\n"}, {"lone CR", "\r"}, {"lone LF", "\n"}};
    for (const Case& c : cases) {
        std::string text;
        auto lines = TwoRows();
        lines.push_back("");
        for (const auto& line : lines) text += line + c.sep;
        const MapState map = MapFromText(text);
        EXPECT_EQ(map.Line(Layer::Earth, 0), "E0") << c.name;
        EXPECT_EQ(map.Line(Layer::Object, 1), "O1") << c.name;
        EXPECT_EQ(map.Line(Layer::Subject, 1), "S1") << c.name;
    }
    // Line ends of all three kinds in one file, a kind first met late.
    std::string mixed;
    // There are fifteen separators, one for each of the fourteen lines and the closing empty line.
    const char* seps[] = {"\n", "\n", "\n", "\r\n", "\r", "\n", "\r\n", "\r", "\r", "\n", "\r\n", "\n", "\r\n", "\r\n", "\r"};
    auto lines = TwoRows();
    lines.push_back("");
    ASSERT_EQ(lines.size(), std::size(seps));
    for (std::size_t i = 0; i < lines.size(); ++i) mixed += lines[i] + seps[i];
    const MapState map = MapFromText(mixed);
    // The index 2 + 6 * row + layer skips the two header lines, then six lines per row. For
    // example, row 1, Object (layer 1) is lines[9], "O1".
    for (int layer = 0; layer < kLayerCount; ++layer)
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(map.Line(static_cast<Layer>(layer), row), lines[2 + 6 * row + layer]) << "mixed, row " << row;
    // A CR LF pair is one line end, an LF CR pair two: line 2 is then empty.
    EXPECT_THROW(MapFromText("1\n\r0\r\nE0\r\n"), GameError);
}

// Each message must contain the name test2.txt, even for text given to MapFromText, plus a marker
// of the line or the fault.
TEST(LoadMap, FaultsAreTheGamesErrorNamingTheLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* mentions;
    } cases[] = {
        {"empty file", "", "строки 1"},
        {"one line", "5\r\n", "строки 2"},
        {"one line without end", "5", "строки 2"},
        {"MapMaxY not a number", Crlf({"abc", "3", ""}), "строка 1"},
        {"MapMaxY empty", Crlf({"", "3", ""}), "строка 1"},
        {"MapMaxX not a number", Crlf({"3", "x3", ""}), "строка 2"},
        {"MapMaxX beyond i32", Crlf({"3", "4294967296", ""}), "строка 2"},
        {"negative MapMaxY", Crlf({"-1", "3", ""}), "меньше нуля"},
        // A map saved as UTF-16: the NULs are shown, not an end of the message.
        {"MapMaxY in UTF-16", std::string("\xFF\xFE" "1\0" "3\0\r\0\n\0" "1\0" "6\0\r\0\n\0", 18),
         "строка 1: MapMaxY должно быть целым числом, найдено «\\xFF\\xFE1\\x003\\x00»"},
    };
    // ADD_FAILURE rather than FAIL, so that one case without an error does not stop the rest of
    // the loop.
    for (const Case& c : cases) {
        try {
            MapFromText(c.text);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("test2.txt"), std::string::npos) << c.name;
        }
    }
}

// A header claiming 2147483647 rows, with one data line, still loads. The last claimed row reads
// as empty, with no overflow and no throw.
TEST(LoadMap, HugeMapMaxYCostsNothing) {
    const MapState map = MapFromText(Crlf({"2147483647", "16", "E0", ""}));
    EXPECT_EQ(map.Line(Layer::Earth, 0), "E0");
    EXPECT_EQ(map.Line(Layer::Earth, 2147483647), "");
}

// A missing file must name its full path in the message. Opening a directory must also fail as
// GameError.
TEST(LoadMap, MissingFileNamesThePath) {
    try {
        LoadMap("/nonexistent/folder/test2.txt");
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/folder/test2.txt"), std::string::npos) << e.what();
    }
    EXPECT_THROW(LoadMap("/"), GameError) << "a folder is not a readable map";
}

// Every subject line of the shipped map is exactly five characters per cell. For example, MapMaxX
// 16 gives 5 × 17 = 85 characters.
TEST(LoadMap, ReadsTheShippedWorld) {
    const MapState map = LoadMap(POEKHALI_SOURCE_DIR "/test2.txt");
    EXPECT_GE(map.MapMaxY, 13);
    EXPECT_GE(map.MapMaxX, 16);
    EXPECT_EQ(map.StoredRows(), map.MapMaxY + 1);
    for (int row = 0; row <= map.MapMaxY; ++row)
        EXPECT_EQ(map.Line(Layer::Subject, row).size(), 5u * static_cast<std::size_t>(map.MapMaxX + 1)) << row;
}

// The code for column c starts at character 5c and takes up to five characters. On a 9-character
// line, column 1 gets the 4 that remain. A negative column or one far past the end gives ""
// without overflow.
TEST(CellCode, CutsFiveCharactersOrWhatIsLeft) {
    struct Case {
        std::string line;
        std::int32_t column;
        std::string code;
    } cases[] = {
        {"0000100002", 0, "00001"}, {"0000100002", 1, "00002"}, {"0000100002", 2, ""},
        {"000010000", 1, "0000"},   {"0000100", 1, "00"},       {"", 0, ""},
        {"00001", -1, ""},          {"00001", 2147483647, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CellCode(c.line, c.column), c.code) << c.line << " @" << c.column;
}

TEST(MapState, WhereNamesFileLineRowColumnAndLayer) {
    const MapState map = MapFromText(test::RingMap(16, 13));
    const std::string where = map.Where(Layer::Object, 2, 3);
    EXPECT_NE(where.find("строка 16"), std::string::npos) << where;  // 3 + 6*2 + 1
    EXPECT_NE(where.find("символы 16–20"), std::string::npos) << where;
    EXPECT_NE(where.find("ряд 2"), std::string::npos) << where;
    EXPECT_NE(where.find("столбец 3"), std::string::npos) << where;
    EXPECT_NE(where.find("Object"), std::string::npos) << where;
}

}  // namespace
}  // namespace poekhali
