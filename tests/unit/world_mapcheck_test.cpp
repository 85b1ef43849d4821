#include <gtest/gtest.h>

#include "map_check.h"
#include "core/game_error.h"
#include "support/map_fixture.h"

namespace poekhali {
namespace {

using mapcheck::CheckMapBytes;
using mapcheck::MapFault;
using test::MapBuilder;

std::vector<MapFault> Check(const std::string& text) {
    return CheckMapBytes(std::vector<char>(text.begin(), text.end()), "bad.txt");
}

// The smallest map the view can show, ringed and clean: 17 × 14 cells.
MapBuilder Clean() { return std::move(MapBuilder(16, 13).Ring()); }

// Replaces line `line` (1-based) of a map text written with CR LF.
std::string WithLine(const std::string& text, int line, const std::string& replacement) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines[static_cast<std::size_t>(line - 1)] = replacement;
    return test::Crlf(lines);
}

TEST(MapCheck, CleanMapHasNoFaults) { EXPECT_TRUE(Check(Clean().Text()).empty()); }

// Each bad map carries exactly one fault; the check must name its file line,
// character, map cell, layer and the text found.
TEST(MapCheck, FindsEachFaultClassWhereItStands) {
    const std::string full(5 * 17, ' ');
    struct Case {
        const char* name;
        std::string text;
        std::int64_t line, column;
        std::int32_t row, col;
        std::optional<Layer> layer;
        std::string found;
    } cases[] = {
        // row 2, column 3: Earth line of row 2 is file line 3 + 12 = 15, characters 16..20
        {"earth not a number", Clean().Set(Layer::Earth, 2, 3, "grass").Text(), 15, 16, 2, 3, Layer::Earth, "grass"},
        {"earth without picture", Clean().Set(Layer::Earth, 2, 3, "00031").Text(), 15, 16, 2, 3, Layer::Earth, "00031"},
        {"earth negative", Clean().Set(Layer::Earth, 5, 0, "   -1").Text(), 33, 1, 5, 0, Layer::Earth, "   -1"},
        {"object not a number", Clean().Set(Layer::Object, 4, 6, "Close").Text(), 28, 31, 4, 6, Layer::Object, "Close"},
        {"object without picture", Clean().Set(Layer::Object, 4, 6, "00157").Text(), 28, 31, 4, 6, Layer::Object,
         "00157"},
        {"subject not a number", Clean().Set(Layer::Subject, 7, 16, "axe  ").Text(), 50, 81, 7, 16, Layer::Subject,
         "axe  "},
        {"subject with no item", Clean().Set(Layer::Subject, 7, 2, "   74").Text(), 50, 11, 7, 2, Layer::Subject,
         "   74"},
        {"ring cell enterable", Clean().Set(Layer::Object, 13, 9, "     ").Text(), 82, 46, 13, 9, Layer::Object,
         "     "},
        // a short Type line of row 1 (file line 11): the fault stands where the line ends
        {"short line", WithLine(Clean().Text(), 11, std::string(5 * 17 - 3, ' ')), 11, 83, 1, -1, Layer::Type,
         "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto faults = Check(c.text);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].fileLine, c.line);
        EXPECT_EQ(faults[0].fileColumn, c.column);
        EXPECT_EQ(faults[0].row, c.row);
        EXPECT_EQ(faults[0].column, c.col);
        EXPECT_EQ(faults[0].layer, c.layer);
        EXPECT_EQ(faults[0].found, c.found);
    }
}

TEST(MapCheck, FileEndingWithLastSubjectLineLosesIt) {
    std::string text = Clean().Text();
    text.erase(text.rfind("\r\n", text.size() - 3) + 2);  // drop the closing line
    const auto faults = Check(text);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].fileLine, 3 + 6 * 13 + 5);
    EXPECT_EQ(faults[0].layer, Layer::Subject);
    EXPECT_EQ(faults[0].row, 13);
    EXPECT_NE(faults[0].message.find("нет строки после"), std::string::npos);
}

TEST(MapCheck, MissingRowGroupsAreOneFaultNotOnePerCell) {
    // MapMaxY claims 20 rows more than the file has.
    const std::string text = WithLine(Clean().Text(), 1, "33");
    const auto faults = Check(text);
    ASSERT_EQ(faults.size(), 1u) << mapcheck::Describe("bad.txt", faults[0]);
    // Rows 0..13 are there (lines 3..86) and the closing line 87 is the
    // file's last, so the first lost line is 87: Earth of row 14.
    EXPECT_EQ(faults[0].fileLine, 87);
    EXPECT_EQ(faults[0].row, 14);
    EXPECT_EQ(faults[0].layer, Layer::Earth);
}

TEST(MapCheck, MapSmallerThanTheViewIsReportedOnItsSizeLines) {
    const auto narrow = Check(MapBuilder(15, 13).Ring().Text());
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0].fileLine, 2);
    EXPECT_EQ(narrow[0].found, "15");
    const auto low = Check(MapBuilder(16, 12).Ring().Text());
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0].fileLine, 1);
    EXPECT_EQ(low[0].found, "12");
}

TEST(MapCheck, HugeAnnouncedSizesAreShortLinesNotEndlessWork) {
    // MapMaxX at the top of i32: every line is far too short, and the check
    // must neither overflow nor walk two billion columns.
    const std::string text = WithLine(Clean().Text(), 2, "2147483647");
    const auto faults = Check(text);
    ASSERT_EQ(faults.size(), 14u * 6u);
    EXPECT_EQ(faults[0].fileLine, 3);
    EXPECT_EQ(faults[0].fileColumn, 5 * 17 + 1);
    EXPECT_NE(faults[0].message.find("10737418240"), std::string::npos) << faults[0].message;

    // MapMaxY at the top of i32 as well: the 14 row groups given are checked
    // and the rest is one fault for the lost lines, with no overflow on the way.
    const auto both = Check(WithLine(text, 1, "2147483647"));
    ASSERT_EQ(both.size(), 1u + 14u * 6u);
    EXPECT_NE(both[0].message.find("ряды 14..2147483647"), std::string::npos) << both[0].message;
}

TEST(MapCheck, UnreadableSizeLinesAreTheGamesError) {
    EXPECT_THROW(Check("x\r\n16\r\n"), GameError);
    EXPECT_THROW(Check("-1\r\n16\r\n\r\n"), GameError);
    EXPECT_THROW(Check("13\r\n"), GameError);
}

TEST(MapCheck, DescribeNamesLineColumnCellLayerAndText) {
    const auto faults = Check(Clean().Set(Layer::Earth, 2, 3, "grass").Text());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(mapcheck::Describe("bad.txt", faults[0]),
              "bad.txt:15:16: ряд 2, столбец 3, слой Earth, найдено «grass»: код не число");
}

// What ends the game is a fault; what the game puts up with is a warning,
// and the command's exit status tells the two apart.
TEST(MapCheck, WarningsAreWhatTheGamePutsUpWith) {
    using mapcheck::Severity;
    struct Case {
        const char* name;
        std::string text;
        Severity severity;
        int exitStatus;
    } cases[] = {
        {"earth not a number", Clean().Set(Layer::Earth, 2, 3, "grass").Text(), Severity::Fault, 1},
        {"object without picture", Clean().Set(Layer::Object, 4, 6, "00157").Text(), Severity::Fault, 1},
        {"item offered without a name", Clean().Set(Layer::Subject, 7, 2, "   74").Text(), Severity::Warning, 3},
        {"last item with a picture", Clean().Set(Layer::Subject, 7, 2, "   99").Text(), Severity::Warning, 3},
        {"item never offered", Clean().Set(Layer::Subject, 7, 2, "  100").Text(), Severity::Warning, 3},
        {"subject not a number", Clean().Set(Layer::Subject, 7, 2, "axe  ").Text(), Severity::Warning, 3},
        {"ring cell enterable", Clean().Set(Layer::Object, 13, 9, "     ").Text(), Severity::Warning, 3},
        {"short Type line", WithLine(Clean().Text(), 11, std::string(5 * 17 - 3, ' ')), Severity::Warning, 3},
        {"short Earth line", WithLine(Clean().Text(), 9, std::string(5 * 16, '0')), Severity::Fault, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto findings = Check(c.text);
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].severity, c.severity);
        EXPECT_EQ(mapcheck::ExitStatus(findings), c.exitStatus);
        const bool saysWarning = mapcheck::Describe("bad.txt", findings[0]).find("предупреждение:") != std::string::npos;
        EXPECT_EQ(saysWarning, c.severity == Severity::Warning);
    }
    EXPECT_EQ(mapcheck::ExitStatus({}), 0);
    // A fault beside a warning: the fault decides.
    auto both = Check(Clean().Set(Layer::Subject, 7, 2, "   74").Set(Layer::Earth, 2, 3, "grass").Text());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(mapcheck::ExitStatus(both), 1);
}

}  // namespace
}  // namespace poekhali
