// Feeds arbitrary bytes to the map file's readers alone, with no game around
// them, so that thousands of inputs a second reach deep into the format:
// the loader (its bytes cut into reads of every size), the number reader,
// CellCode, the map format's reading and writing of codes, and mapcheck's
// checks. Each is held against a plain restatement of
// its rule written here; a difference, a crash, a sanitizer report or any
// exception other than the game's own error stops the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map_check.h"
#include "core/game_error.h"
#include "world/map_format.h"
#include "world/map_state.h"
#include "world/number.h"

namespace poekhali {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "map_file_fuzzer: %s %s\n", what, detail.c_str());
    std::abort();
}

// The number rule restated: blanks, an optional sign, decimal digits, blanks;
// the value must fit i32.
std::optional<std::int32_t> ReferenceNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(" \t");
    std::string_view core = text.substr(first, last - first + 1);
    bool negative = false;
    if (core.front() == '-' || core.front() == '+') {
        negative = core.front() == '-';
        core.remove_prefix(1);
    }
    if (core.empty() || core.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const std::size_t nonZero = core.find_first_not_of('0');
    const std::string_view digits = nonZero == std::string_view::npos ? "0" : core.substr(nonZero);
    if (digits.size() > 10) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The file's lines as the format cuts them: CR LF, a lone CR and a lone LF
// each end one; `last` tells whether nothing follows a line's end.
struct RefLine {
    std::string_view text;
    bool last;
};
std::vector<RefLine> ReferenceLines(std::string_view bytes) {
    std::vector<RefLine> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t j = i;
        while (j < bytes.size() && bytes[j] != '\r' && bytes[j] != '\n') ++j;
        const std::string_view text = bytes.substr(i, j - i);
        if (j < bytes.size()) j += (bytes[j] == '\r' && j + 1 < bytes.size() && bytes[j + 1] == '\n') ? 2 : 1;
        lines.push_back({text, j >= bytes.size()});
        i = j;
    }
    return lines;
}

// What the loader must make of the bytes: the two sizes, or no map at all,
// and every layer line it stores.
struct Expected {
    bool loads = false;
    std::int32_t maxY = 0, maxX = 0;
    std::vector<std::string_view> stored[kLayerCount];
};
Expected ReferenceLoad(const std::vector<RefLine>& lines) {
    Expected e;
    if (lines.size() < 2) return e;
    auto size = [](std::string_view line) -> std::optional<std::int32_t> {
        if (line.size() > kSizeLineLimit) return std::nullopt;
        return ReferenceNumber(line);
    };
    const auto y = size(lines[0].text), x = size(lines[1].text);
    if (!y || !x || *y < 0) return e;
    e.loads = true;
    e.maxY = *y;
    e.maxX = *x;
    for (std::size_t k = 2; k < lines.size(); ++k) {
        const std::size_t row = (k - 2) / 6, layer = (k - 2) % 6;
        if (lines[k].last || row > static_cast<std::size_t>(e.maxY)) break;
        e.stored[layer].push_back(lines[k].text);
    }
    return e;
}

std::string Cut(std::string_view text) { return std::string(text.substr(0, 60)); }

void CheckMap(const MapState& map, const Expected& e, const char* how) {
    if (map.MapMaxY != e.maxY || map.MapMaxX != e.maxX) Fail("sizes differ", how);
    const std::size_t storedRows = e.stored[0].size();
    if (map.StoredRows() != static_cast<std::int32_t>(storedRows)) Fail("stored rows differ", how);
    for (int l = 0; l < kLayerCount; ++l) {
        const Layer layer = static_cast<Layer>(l);
        for (std::size_t r = 0; r < e.stored[l].size(); ++r)
            if (map.Line(layer, static_cast<std::int32_t>(r)) != e.stored[l][r])
                Fail("a stored line differs", std::string(how) + " " + LayerName(layer) + " row " +
                                                  std::to_string(r) + ": " + Cut(map.Line(layer, r)));
        // The rows after the stored ones read empty, up to MapMaxY; past it,
        // only the game's error.
        const std::int32_t after = static_cast<std::int32_t>(e.stored[l].size());
        if (after <= map.MapMaxY && !map.Line(layer, after).empty()) Fail("an unstored line is not empty", how);
        if (!map.LineOrEmpty(layer, -1).empty() || map.HasRow(-1)) Fail("row -1 is in the map", how);
    }
}

// CellCode restated: the five characters from 5 × column, or what is left.
void CheckCellCode(std::string_view line, std::int32_t column) {
    const std::string_view got = CellCode(line, column);
    std::string_view want;
    if (column >= 0 && static_cast<std::uint64_t>(column) * 5 < line.size())
        want = line.substr(static_cast<std::size_t>(column) * 5, 5);
    if (got != want) Fail("CellCode differs", std::to_string(column));
    if (got.size() > 5) Fail("CellCode longer than five");
}

// The map format's readers on one code, held against its rules restated.
void CheckCodeReaders(std::string_view code) {
    const std::string shown = "[" + std::string(code) + "]";
    const auto number = ReferenceNumber(code);
    auto picture = [&](std::int32_t count) -> PictureCode {
        if (code.empty()) return {-1, PictureFault::Empty};
        if (!number) return {-1, PictureFault::NotANumber};
        if (*number < 0 || *number >= count) return {*number, PictureFault::OutOfRange};
        return {*number, PictureFault::None};
    };
    auto same = [](PictureCode a, PictureCode b) { return a.number == b.number && a.fault == b.fault; };
    if (!same(ReadEarthCode(code), picture(31))) Fail("ReadEarthCode differs", shown);
    const bool nothing = code.empty() || code == "close" || code == "     ";
    if (!same(ReadObjectCode(code), nothing ? PictureCode{} : picture(157))) Fail("ReadObjectCode differs", shown);

    const std::optional<std::int32_t> subject = code == "     " ? std::nullopt : number;
    if (ReadSubjectId(code) != subject) Fail("ReadSubjectId differs", shown);

    // Type codes: four letters of a drain or restore and a digit, or one of
    // the resource codes, letter case included; anything else does nothing.
    static constexpr std::string_view kFamilies[] = {"kill", "utom", "adde", "addl", "adef"};
    static constexpr std::string_view kWoods[] = {"drov1", "drov2", "drov3", "drov4", "drov5"};
    static constexpr std::string_view kDeposits[] = {"ruda1", "ruda2", "ruda3", "ruda4", "ruda5", "silvr", "ygold",
                                                     "rgold", "ggold", "bgold", "gldp5", "almaz", "cherp", "rchrp",
                                                     "bchrp", "schrp", "rminr", "gminr", "bminr", "pminr", "yminr"};
    const TypeCode type = ReadTypeCode(code);
    int family = -1;
    if (code.size() == 5 && code[4] >= '0' && code[4] <= '9')
        for (int k = 0; k < 5; ++k)
            if (code.substr(0, 4) == kFamilies[k]) family = k;
    const bool wood = std::find(std::begin(kWoods), std::end(kWoods), code) != std::end(kWoods);
    const bool deposit = std::find(std::begin(kDeposits), std::end(kDeposits), code) != std::end(kDeposits);
    if (family >= 0) {
        if (type.family == TypeFamily::None || type.family == TypeFamily::Wood || type.family == TypeFamily::Deposit ||
            type.digit != code[4] - '0')
            Fail("ReadTypeCode misses a drain or restore", shown);
    } else if (wood) {
        if (type.family != TypeFamily::Wood || type.wood == nullptr || type.wood->code != code)
            Fail("ReadTypeCode misses a tree", shown);
    } else if (deposit) {
        if (type.family != TypeFamily::Deposit || type.deposit == nullptr || type.deposit->code != code)
            Fail("ReadTypeCode misses a deposit", shown);
    } else if (type.family != TypeFamily::None) {
        Fail("ReadTypeCode gives a meaning to a code that has none", shown);
    }
}

// The writers of codes read back to what they wrote.
void CheckCodeWriters(std::uint32_t value, std::string_view text) {
    const std::int32_t object = static_cast<std::int32_t>(value % 157), id = static_cast<std::int32_t>(value % 100);
    const std::string picture = PictureCodeText(object), item = SubjectCodeText(id), padded = PaddedCode(text);
    if (picture.size() != 5 || ReadObjectCode(picture).number != object || !ReadObjectCode(picture).Draws())
        Fail("PictureCodeText does not read back", picture);
    if (item.size() != 5 || ReadSubjectId(item) != id) Fail("SubjectCodeText does not read back", item);
    const std::string_view head = text.substr(0, 5);
    if (padded.size() != 5 || padded.substr(0, head.size()) != head ||
        padded.find_first_not_of(' ', head.size()) != std::string::npos)
        Fail("PaddedCode is no five-character code", padded);
}

void CheckMapcheck(const std::vector<char>& bytes, const Expected& e, std::size_t lineCount) {
    std::vector<mapcheck::MapFault> faults;
    try {
        faults = mapcheck::CheckMapBytes(bytes, "test2.txt");
    } catch (const GameError& error) {
        if (e.loads) Fail("mapcheck refuses a map the game loads", error.what());
        return;
    }
    if (!e.loads) Fail("mapcheck reads a map the game refuses");
    for (const auto& fault : faults) {
        if (fault.message.empty()) Fail("a fault without a message");
        if (fault.fileLine < 1 || fault.fileLine > static_cast<std::int64_t>(lineCount) + 6LL * (e.maxY + 1LL) + 3)
            Fail("a fault outside the file", std::to_string(fault.fileLine));
        // Row and column -1 mark a fault that is not a cell's.
        if (fault.row < -1 || fault.row > e.maxY || fault.column < -1 || (fault.column >= 0 && fault.column > e.maxX))
            Fail("a fault outside the map");
        // A cell's fault names the code the game reads at that cell.
        if (fault.layer && fault.row >= 0 && fault.column >= 0) {
            const auto& lines = e.stored[static_cast<int>(*fault.layer)];
            const std::string_view line =
                static_cast<std::size_t>(fault.row) < lines.size() ? lines[fault.row] : std::string_view{};
            if (fault.found != CellCode(line, fault.column)) Fail("a fault names another code", fault.found);
        }
    }
    // The printed line of a fault carries its message (the first few: the
    // rest are printed the same way).
    for (std::size_t k = 0; k < std::min<std::size_t>(faults.size(), 4); ++k)
        if (mapcheck::Describe("test2.txt", faults[k]).find(faults[k].message) == std::string::npos)
            Fail("the fault's line lacks its message");
}

}  // namespace
}  // namespace poekhali

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace poekhali;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<RefLine> lines = ReferenceLines(bytes);
    const Expected expected = ReferenceLoad(lines);

    // The number reader on every line (each is also a cell code's worth).
    for (std::size_t k = 0; k < std::min<std::size_t>(lines.size(), 8); ++k)
        if (ParseNumber(lines[k].text) != ReferenceNumber(lines[k].text))
            Fail("ParseNumber differs", Cut(lines[k].text));

    // The loader, reading the whole input at once or in reads of 1 to 15
    // bytes, as the input's first byte says.
    const std::size_t reads = size == 0 || data[0] % 16 == 0 ? std::size_t{1} << 20 : data[0] % 16;
    try {
        const MapState map = LoadMapFromBytes(bytes, "test2.txt", reads);
        if (!expected.loads) Fail("loaded a map that the rules refuse");
        CheckMap(map, expected, ("reads of " + std::to_string(reads)).c_str());
        for (int l = 0; l < kLayerCount; ++l)
            for (std::int32_t column : {-1, 0, 1, map.MapMaxX, map.MapMaxX / 2 + 1, 2147483647})
                CheckCellCode(map.LineOrEmpty(static_cast<Layer>(l), 0), column);
        // Every code of the first rows through every reader, whatever its layer.
        for (std::int32_t row = 0; row < std::min(map.StoredRows(), 4); ++row)
            for (int l = 0; l < kLayerCount; ++l) {
                const std::string_view line = map.LineOrEmpty(static_cast<Layer>(l), row);
                for (std::int32_t column = 0; column <= static_cast<std::int32_t>(std::min<std::size_t>(line.size() / 5, 40));
                     ++column)
                    CheckCodeReaders(CellCode(line, column));
            }
    } catch (const GameError& error) {
        if (expected.loads) Fail("refused a map that the rules load", error.what());
        if (std::string_view(error.what()).find("test2.txt") == std::string_view::npos)
            Fail("an error that does not name the file", error.what());
    }
    CheckMapcheck(std::vector<char>(bytes.begin(), bytes.end()), expected, lines.size());
    const std::uint32_t value = size >= 3 ? static_cast<std::uint32_t>(data[1]) << 8 | data[2] : 0;
    CheckCodeWriters(value, size >= 3 ? bytes.substr(3, 7) : std::string_view{});
    return 0;
}
