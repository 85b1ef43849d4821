/*
 * Checks that FillCatalogue and the ItemName and ItemIcon lookups match a tab-separated table read
 * from the source tree. ExpectedItems parses that table on each call. Each test then compares the
 * filled catalogue or the lookups against it, or against values written into the test. Records
 * 0..73 must match the table letter for letter, and records after 73 must come out empty even when
 * the array held data before. ItemIcon is swept over a wide range of ids. Odd spellings, a
 * repeated name and shared pictures are pinned one by one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "items/catalogue.h"

namespace poekhali {
namespace {

// One line of the expected table kept under data/: id, price, picture, name,
// description, tab-separated, as the game's item table gives them.
struct ExpectedItem {
    std::int32_t id = 0;
    std::int32_t price = 0;
    std::int32_t picture = 0;
    std::string name;
    std::string description;
};

std::vector<ExpectedItem> ExpectedItems() {
    // The path is built from POEKHALI_SOURCE_DIR, so the table is found whichever directory the
    // tests run in. A missing file is only an EXPECT failure and yields an empty vector, so the
    // 74-row ASSERTs in the callers then stop the test.
    std::ifstream in(std::string(POEKHALI_SOURCE_DIR) + "/tests/unit/data/items_catalogue.tsv");
    EXPECT_TRUE(in) << "expected table missing";
    std::vector<ExpectedItem> items;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with '#' are skipped, so the table may carry comments.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream row(line);
        std::string field;
        while (std::getline(row, field, '\t')) fields.push_back(field);
        // getline drops a trailing empty field, so a row such as "73\t4\t<picture>\t<name>\t"
        // splits into four fields; the empty description is put back as the fifth.
        if (fields.size() == 4) fields.emplace_back();  // empty description
        EXPECT_EQ(fields.size(), 5u) << line;
        // A malformed row is reported by the EXPECT above and then skipped, so stoi never reads a
        // missing field; stoi still throws on a non-numeric id, price or picture.
        if (fields.size() != 5) continue;
        items.push_back({std::stoi(fields[0]), std::stoi(fields[1]), std::stoi(fields[2]), fields[3], fields[4]});
    }
    return items;
}

ItemCatalogue Filled() {
    ItemCatalogue catalogue;
    FillCatalogue(catalogue);
    return catalogue;
}

TEST(Catalogue, EveryRecordIsTheGamesOwnLetterForLetter) {
    const ItemCatalogue catalogue = Filled();
    const std::vector<ExpectedItem> expected = ExpectedItems();
    // The table must hold exactly 74 rows, and each row's id must equal its index, so catalogue[i]
    // and expected[i] describe the same item.
    ASSERT_EQ(expected.size(), 74u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedItem& e = expected[i];
        ASSERT_EQ(e.id, static_cast<std::int32_t>(i)) << "the table runs 0..73 in order";
        const ItemRecord& r = catalogue[i];
        EXPECT_EQ(r.Name, e.name) << "id " << e.id;
        EXPECT_EQ(r.Description, e.description) << "id " << e.id;
        EXPECT_EQ(r.Price, e.price) << "id " << e.id;
        EXPECT_EQ(ItemName(catalogue, e.id), e.name) << "id " << e.id;
        // Every id with a record must answer with the Picture kind and the picture from its table
        // row.
        EXPECT_EQ(ItemIcon(e.id), (IconAnswer{IconAnswer::Kind::Picture, e.picture})) << "id " << e.id;
    }
}

TEST(Catalogue, RecordsAfterTheItemsStayEmpty) {
    ItemCatalogue catalogue;
    // Whatever the array held before is discarded.
    for (ItemRecord& r : catalogue) r = ItemRecord{"старое", "старое", 99};
    FillCatalogue(catalogue);
    for (std::int32_t id = 74; id <= 80; ++id) {
        EXPECT_EQ(catalogue[id].Name, "") << id;
        EXPECT_EQ(catalogue[id].Description, "") << id;
        EXPECT_EQ(catalogue[id].Price, 0) << id;
    }
    EXPECT_EQ(catalogue[73].Name, "Желтый камень");
    EXPECT_EQ(catalogue[73].Price, 4);
    EXPECT_EQ(catalogue[73].Description, "");
}

TEST(Catalogue, KeepsTheOddSpellings) {
    const ItemCatalogue catalogue = Filled();
    const std::map<std::int32_t, std::string> inName = {
        {0, "Тапор"}, {29, "серебрянный"}, {34, "кожанные"}, {41, "троля"}, {17, "Война Смерти"}};
    for (const auto& [id, word] : inName) EXPECT_NE(catalogue[id].Name.find(word), std::string::npos) << id;
    EXPECT_NE(catalogue[13].Description.find("этоти"), std::string::npos);
    EXPECT_NE(catalogue[16].Description.find("воздейсвие"), std::string::npos);
    EXPECT_EQ(catalogue[22].Name, "Щит золотой");
    EXPECT_EQ(catalogue[23].Name, "Щит золотой");
    EXPECT_EQ(catalogue[22].Price, 45);
    EXPECT_EQ(catalogue[23].Price, 62);
}

TEST(ItemName, IdsWithoutARecordHaveNoName) {
    const ItemCatalogue catalogue = Filled();
    // Negative ids, ids past the last record and both int32 extremes all give an empty name rather
    // than failing.
    for (std::int32_t id : {-1, -2, 74, 80, 81, 99, 100, INT32_MIN, INT32_MAX})
        EXPECT_EQ(ItemName(catalogue, id), "") << id;
    EXPECT_EQ(ItemName(catalogue, 44), "Дерево красное");
}

// Pictures of the ids that have no record, typed in from the game's table.
constexpr std::array<std::int32_t, 26> kUnnamedPictures = {0,  3,  1,  2,  4,  6,  5,  72, 71, 73, 66, 65, 64,
                                                            63, 67, 60, 69, 68, 75, 62, 61, 74, 70, 12, 14, 13};

TEST(ItemIcon, AnswersForEveryId) {
    const std::vector<ExpectedItem> named = ExpectedItems();
    ASSERT_EQ(named.size(), 74u);
    // The expected answer is worked out per id. -1 is Empty. 0..73 take their picture from the
    // table. 74..99 index kUnnamedPictures at id - 74, so 74 gives 0 and 99 gives 13. Every other
    // id is NoChange. The parameter is int64 so the id range checks cannot overflow.
    auto expectedFor = [&](std::int64_t id) -> IconAnswer {
        if (id == -1) return {IconAnswer::Kind::Empty, 0};
        if (id >= 0 && id <= 73) return {IconAnswer::Kind::Picture, named[static_cast<std::size_t>(id)].picture};
        if (id >= 74 && id <= 99) return {IconAnswer::Kind::Picture, kUnnamedPictures[static_cast<std::size_t>(id - 74)]};
        return {IconAnswer::Kind::NoChange, 0};
    };
    for (std::int32_t id = -1000; id <= 1000; ++id) {
        const IconAnswer got = ItemIcon(id);
        const IconAnswer want = expectedFor(id);
        EXPECT_EQ(got.kind, want.kind) << id;
        // The picture is compared only for Picture answers; the test leaves the picture field of
        // Empty and NoChange unchecked.
        if (want.kind == IconAnswer::Kind::Picture) {
            EXPECT_EQ(got.picture, want.picture) << id;
        }
    }
    // The loop above covers only -1000..1000, so the int32 extremes and their neighbours are
    // checked on their own.
    for (std::int32_t id : {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX})
        EXPECT_EQ(ItemIcon(id).kind, IconAnswer::Kind::NoChange) << id;
}

TEST(ItemIcon, SharedAndUnusedPictures) {
    // Ids 0, 1 and 2 share picture 80, and four ids share picture 11. Ids 22 and 23 share a name
    // but answer 38 and 59. No id in 0..99 answers with picture 10.
    for (std::int32_t id : {0, 1, 2}) EXPECT_EQ(ItemIcon(id).picture, 80) << id;
    for (std::int32_t id : {64, 67, 69, 72}) EXPECT_EQ(ItemIcon(id).picture, 11) << id;
    for (std::int32_t id = 0; id <= 99; ++id) EXPECT_NE(ItemIcon(id).picture, 10) << "picture 10 belongs to no id";
    EXPECT_EQ(ItemIcon(22).picture, 38);
    EXPECT_EQ(ItemIcon(23).picture, 59);
}

}  // namespace
}  // namespace poekhali
