#pragma once
// The map file's format, in one place: the layers and their order, the width
// of a code, the blank code and "close", the picture ranges of the Earth and
// Object layers, the Type code families with their digits and amounts, the
// resource codes, and how a Subject code names an item. The game and every
// map tool (mapcheck, mapshot, worldgen, tiledmap) read and write codes
// through this module; no other file spells a code or a range.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace poekhali {

// ---- Layout of the file ----------------------------------------------------

// Every row has one line per layer, in this order.
enum class Layer : int { Earth = 0, Object = 1, Type = 2, Door = 3, Info = 4, Subject = 5 };
inline constexpr int kLayerCount = 6;
inline constexpr std::array<Layer, kLayerCount> kLayers = {Layer::Earth, Layer::Object, Layer::Type,
                                                           Layer::Door,  Layer::Info,   Layer::Subject};
// "Earth", "Object", "Type", "Door", "Info", "Subject".
const char* LayerName(Layer layer);

// Two size lines open the file: MapMaxY (the highest row), then MapMaxX.
inline constexpr std::int64_t kSizeLines = 2;
// One code per column, without separators.
inline constexpr std::int32_t kCodeWidth = 5;

// The 1-based file line that holds a row's line of a layer.
constexpr std::int64_t FileLineOf(Layer layer, std::int64_t row) {
    return kSizeLines + 1 + kLayerCount * row + static_cast<int>(layer);
}
// The 1-based character of a layer line where a column's code begins.
constexpr std::int64_t FileCharOf(std::int64_t column) { return kCodeWidth * column + 1; }

// CellCode(line, column): the five characters that begin at 5 * column, or
// what is left of them where the line ends earlier (possibly nothing).
std::string_view CellCode(std::string_view line, std::int32_t column);

// Codes as the map tools write them: picture numbers with leading zeros
// ("00012"), item ids right-aligned in blanks ("   12"), other text padded
// with blanks on the right ("kill2", "ab   "). The number or text must fit
// in one code.
std::string PictureCodeText(std::int32_t number);
std::string SubjectCodeText(std::int32_t id);
std::string PaddedCode(std::string_view text);

// ---- Cells -----------------------------------------------------------------

// A cell is 35 pixels wide and 36 high on the map view.
inline constexpr std::int32_t kCellWidth = 35;
inline constexpr std::int32_t kCellHeight = 36;

// Five blanks: nothing there (a free cell on the Object layer, no item on the
// Subject layer, no action on the Type layer).
inline constexpr std::string_view kBlankCode = "     ";
// An Object code that blocks the cell and draws nothing: the cells a larger
// picture covers beyond its anchor, and walls of nothing.
inline constexpr std::string_view kCloseCode = "close";

// Only an Object code of five blanks lets the hero in.
constexpr bool ObjectLetsIn(std::string_view objectCode) { return objectCode == kBlankCode; }

// ---- Picture codes (Earth, Object) -----------------------------------------

inline constexpr std::int32_t kEarthPictures = 31;    // imgEarth 0..30
inline constexpr std::int32_t kObjectPictures = 157;  // imgObjectPic 0..156

// What a picture code says: a picture number, nothing to draw, or a fault.
enum class PictureFault { None, Empty, NotANumber, OutOfRange };
struct PictureCode {
    std::int32_t number = -1;  // -1 with no fault: nothing drawn
    PictureFault fault = PictureFault::None;
    bool Draws() const { return fault == PictureFault::None && number >= 0; }
};
// An Earth code must name a terrain picture.
PictureCode ReadEarthCode(std::string_view code);
// An Object code names an object picture; five blanks, "close" and a code cut
// off whole by the line's end draw nothing.
PictureCode ReadObjectCode(std::string_view code);

// ---- Type codes ------------------------------------------------------------

// A Type code is a family of four letters and a digit (drains and shrines), a
// resource code, or anything else, which does nothing.
enum class TypeFamily {
    None,
    DrainHealth,    // "kill" + digit
    DrainEnergy,    // "utom" + digit
    RestoreEnergy,  // "adde" + digit
    RestoreHealth,  // "addl" + digit
    RestoreBoth,    // "adef" + digit
    Wood,           // a tree: chopped with an axe or a sword
    Deposit,        // ore, gold, gems, skulls, crystals: dug with the pick
};

struct DigitFamily {
    std::string_view letters;
    TypeFamily family;
};
inline constexpr DigitFamily kDigitFamilies[] = {
    {"kill", TypeFamily::DrainHealth},   {"utom", TypeFamily::DrainEnergy},  {"adde", TypeFamily::RestoreEnergy},
    {"addl", TypeFamily::RestoreHealth}, {"adef", TypeFamily::RestoreBoth},
};

// Amounts by the code's digit 1..9; digit 0 empties (drain) or fills
// (restore) instead. The two tables part from digit 6 on: there is no gain of 30.
inline constexpr std::array<double, 10> kDrainAmounts = {0, 2, 4, 8, 16, 20, 30, 50, 70, 100};
inline constexpr std::array<double, 10> kGainAmounts = {0, 2, 4, 8, 16, 20, 50, 70, 100, 200};

// What one tool does at a resource: nothing, work without a roll, or a roll
// against a difficulty (any positive number).
inline constexpr int kToolDoesNothing = 0;
inline constexpr int kToolWorksOnly = -1;
inline constexpr int kToolKinds = 7;  // tools are the items 0..6
inline constexpr std::int32_t kPickItem = 3;

struct WoodCode {
    std::string_view code;
    std::int32_t item;                        // what a lucky roll offers
    std::array<int, kToolKinds> byTool;       // indexed by the tool's item id
    std::array<std::int32_t, 6> preference;  // of the tools in hand, the first listed decides
};
// Tool 3 is the pick: it does nothing at a tree.
inline constexpr WoodCode kWoodCodes[] = {
    {"drov1", 43, {10, 5, 2, kToolDoesNothing, 100, 70, 40}, {0, 1, 2, 4, 5, 6}},
    {"drov2", 44, {kToolWorksOnly, 30, 10, kToolDoesNothing, kToolWorksOnly, kToolWorksOnly, kToolWorksOnly},
     {1, 2, 0, 4, 5, 6}},
    {"drov3", 45, {kToolWorksOnly, 30, 10, kToolDoesNothing, kToolWorksOnly, kToolWorksOnly, kToolWorksOnly},
     {1, 2, 0, 4, 5, 6}},
    {"drov4", 46, {kToolWorksOnly, 30, 10, kToolDoesNothing, kToolWorksOnly, kToolWorksOnly, kToolWorksOnly},
     {1, 2, 0, 4, 5, 6}},
    {"drov5", 47,
     {kToolWorksOnly, kToolWorksOnly, 50, kToolDoesNothing, kToolWorksOnly, kToolWorksOnly, kToolWorksOnly},
     {2, 0, 1, 4, 5, 6}},
};

struct DepositCode {
    std::string_view code;
    std::int32_t item;
    int difficulty;  // of the roll with the pick in hand
};
inline constexpr DepositCode kDepositCodes[] = {
    {"ruda1", 48, 50},  {"ruda2", 49, 80},  {"ruda3", 50, 100}, {"ruda4", 51, 200},  {"ruda5", 52, 400},
    {"silvr", 53, 150}, {"ygold", 54, 350}, {"rgold", 55, 1000}, {"ggold", 56, 450}, {"bgold", 57, 650},
    {"gldp5", 58, 300}, {"almaz", 59, 500}, {"cherp", 60, 5},   {"rchrp", 61, 50},   {"bchrp", 62, 100},
    {"schrp", 63, 200}, {"rminr", 64, 100}, {"gminr", 65, 80},  {"bminr", 66, 100},  {"pminr", 67, 50},
    {"yminr", 68, 70},
};

// A Type code read: its family, the digit of a drain or restore, the record of
// a resource. Codes are compared exactly, letter case included.
struct TypeCode {
    TypeFamily family = TypeFamily::None;
    int digit = 0;
    const WoodCode* wood = nullptr;
    const DepositCode* deposit = nullptr;
};
TypeCode ReadTypeCode(std::string_view code);

// Every Type code that does something, with a short readable name for the
// map tools' palettes: each drain and shrine family with the digits 0..9,
// then the wood codes, then the deposit codes, in the tables' order.
struct NamedTypeCode {
    std::string code;  // five characters
    std::string name;  // UTF-8, Russian
};
const std::vector<NamedTypeCode>& KnownTypeCodes();

// ---- Subject codes ---------------------------------------------------------

// Items 0..73 have a name; 74..99 have a picture but no name, and are still
// offered; any other number is never offered.
inline constexpr std::int32_t kLastNamedItem = 73;
inline constexpr std::int32_t kLastPicturedItem = 99;

// The item a Subject code lays on its cell: none for five blanks or a code
// that is not a number (a short line's remnant, say).
std::optional<std::int32_t> ReadSubjectId(std::string_view code);

}  // namespace poekhali
