#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "world/map_format.h"

namespace poekhali {
namespace {

TEST(MapFormat, PictureCodesNameAPictureNothingOrAFault) {
    struct Case {
        const char* code;
        bool object;
        std::int32_t number;
        PictureFault fault;
    } cases[] = {
        {"00000", false, 0, PictureFault::None},
        {"00030", false, 30, PictureFault::None},
        {"   12", false, 12, PictureFault::None},
        {"12   ", false, 12, PictureFault::None},
        {"00031", false, 31, PictureFault::OutOfRange},
        {"   -1", false, -1, PictureFault::OutOfRange},
        {"grass", false, -1, PictureFault::NotANumber},
        {"", false, -1, PictureFault::Empty},
        {"     ", false, -1, PictureFault::NotANumber},  // a blank terrain is no picture
        {"close", false, -1, PictureFault::NotANumber},
        {"00156", true, 156, PictureFault::None},
        {"00157", true, 157, PictureFault::OutOfRange},
        {"     ", true, -1, PictureFault::None},  // a free cell: nothing drawn
        {"close", true, -1, PictureFault::None},  // a covered cell: nothing drawn
        {"", true, -1, PictureFault::None},       // cut off by the line's end
        {"Close", true, -1, PictureFault::NotANumber},
        {"  1", true, 1, PictureFault::None},  // what is left of a code at a short line's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object ? "Object " : "Earth ") + "«" + c.code + "»");
        const PictureCode read = c.object ? ReadObjectCode(c.code) : ReadEarthCode(c.code);
        EXPECT_EQ(read.fault, c.fault);
        if (c.fault != PictureFault::NotANumber && c.fault != PictureFault::Empty) {
            EXPECT_EQ(read.number, c.number);
        }
        EXPECT_EQ(read.Draws(), c.fault == PictureFault::None && c.number >= 0);
    }
}

TEST(MapFormat, TypeCodesFallIntoTheirFamilies) {
    struct Case {
        const char* code;
        TypeFamily family;
        int digit;
        std::int32_t item;  // of a resource, -1 otherwise
    } cases[] = {
        {"kill3", TypeFamily::DrainHealth, 3, -1},   {"utom0", TypeFamily::DrainEnergy, 0, -1},
        {"adde9", TypeFamily::RestoreEnergy, 9, -1}, {"addl5", TypeFamily::RestoreHealth, 5, -1},
        {"adef1", TypeFamily::RestoreBoth, 1, -1},   {"drov1", TypeFamily::Wood, 0, 43},
        {"drov5", TypeFamily::Wood, 0, 47},          {"ruda1", TypeFamily::Deposit, 0, 48},
        {"rgold", TypeFamily::Deposit, 0, 55},       {"yminr", TypeFamily::Deposit, 0, 68},
        // Compared exactly: case, length and the digit all count.
        {"Kill3", TypeFamily::None, 0, -1},          {"killx", TypeFamily::None, 0, -1},
        {"kill", TypeFamily::None, 0, -1},           {"kill33", TypeFamily::None, 0, -1},
        {"drov6", TypeFamily::None, 0, -1},          {"     ", TypeFamily::None, 0, -1},
        {"", TypeFamily::None, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const TypeCode type = ReadTypeCode(c.code);
        EXPECT_EQ(type.family, c.family);
        EXPECT_EQ(type.digit, c.digit);
        const std::int32_t item = type.wood ? type.wood->item : type.deposit ? type.deposit->item : -1;
        EXPECT_EQ(item, c.item);
    }
}

// The palette of Type codes for the map tools: every code that does
// something, once, each read back into its family, named after what it does.
TEST(MapFormat, KnownTypeCodesAreEveryCodeThatDoesSomething) {
    const auto& known = KnownTypeCodes();
    EXPECT_EQ(known.size(), std::size(kDigitFamilies) * 10 + std::size(kWoodCodes) + std::size(kDepositCodes));
    std::set<std::string> seen;
    for (const NamedTypeCode& k : known) {
        SCOPED_TRACE(k.code);
        EXPECT_EQ(k.code.size(), static_cast<std::size_t>(kCodeWidth));
        EXPECT_NE(ReadTypeCode(k.code).family, TypeFamily::None);
        EXPECT_TRUE(seen.insert(k.code).second) << "listed twice";
    }
    struct Named {
        const char* code;
        const char* name;
    } names[] = {
        {"kill3", "отнимает здоровье: 8"},
        {"kill0", "отнимает всё здоровье"},
        {"utom6", "отнимает энергию: 30"},
        {"adde6", "даёт энергию: 50"},  // the gain table parts from the drain table at 6
        {"adef0", "восполняет здоровье и энергию"},
        {"drov2", "дерево: рубится топором или мечом, даёт предмет 44"},
        {"rgold", "залежь: копается киркой (трудность 1000), даёт предмет 55"},
    };
    for (const Named& n : names) {
        const auto it = std::find_if(known.begin(), known.end(), [&](const NamedTypeCode& k) { return k.code == n.code; });
        ASSERT_NE(it, known.end()) << n.code;
        EXPECT_EQ(it->name, n.name);
    }
}

TEST(MapFormat, SubjectCodesNameAnItemOrNothing) {
    EXPECT_EQ(ReadSubjectId("   12"), 12);
    EXPECT_EQ(ReadSubjectId("00099"), 99);
    EXPECT_EQ(ReadSubjectId("  150"), 150);  // a number all the same; the offer passes it over
    EXPECT_EQ(ReadSubjectId("     "), std::nullopt);
    EXPECT_EQ(ReadSubjectId("axe  "), std::nullopt);
    EXPECT_EQ(ReadSubjectId("  1"), 1);  // a short line's remnant that still reads as a number
}

TEST(MapFormat, CodesAreWrittenAsTheGameReadsThem) {
    EXPECT_EQ(PictureCodeText(7), "00007");
    EXPECT_EQ(PictureCodeText(156), "00156");
    EXPECT_EQ(SubjectCodeText(43), "   43");
    EXPECT_EQ(PaddedCode("ab"), "ab   ");
    EXPECT_EQ(PaddedCode(""), "     ");
    EXPECT_EQ(PaddedCode("kill2"), "kill2");
    for (std::int32_t n : {0, 30, 156}) EXPECT_EQ(ReadObjectCode(PictureCodeText(n)).number, n);
    EXPECT_EQ(ReadSubjectId(SubjectCodeText(73)), 73);
}

TEST(MapFormat, FilePlacesOfACell) {
    // Two size lines, then six lines a row: row 7's Earth line is line 45.
    EXPECT_EQ(FileLineOf(Layer::Earth, 0), 3);
    EXPECT_EQ(FileLineOf(Layer::Subject, 0), 8);
    EXPECT_EQ(FileLineOf(Layer::Earth, 7), 45);
    EXPECT_EQ(FileCharOf(0), 1);
    EXPECT_EQ(FileCharOf(7), 36);
    EXPECT_EQ(CellCode("0000100002000", 1), "00002");
    EXPECT_EQ(CellCode("0000100002000", 2), "000");
    EXPECT_EQ(CellCode("0000100002000", 3), "");
    EXPECT_EQ(CellCode("00001", -1), "");
    EXPECT_STREQ(LayerName(Layer::Info), "Info");
}

}  // namespace
}  // namespace poekhali
