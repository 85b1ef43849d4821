/*
 * Translates between the map file's five-character cell codes and their meanings. CellCode cuts a
 * cell's code from a layer line, and the Read functions classify it: Earth and Object codes become
 * picture numbers or faults, Type codes are matched against the digit families and then the
 * resource tables, and Subject codes become item ids. The *CodeText and PaddedCode functions do
 * the reverse for tools that write codes. KnownTypeCodes lists every Type code that ReadTypeCode
 * recognises, each with a readable Russian name.
 */
#include "world/map_format.h"

#include <cstdio>

#include "world/number.h"

namespace poekhali {

const char* LayerName(Layer layer) {
    // Indexed by the Layer's integer value, so the order here must match the enum's.
    static constexpr const char* kNames[kLayerCount] = {"Earth", "Object", "Type", "Door", "Info", "Subject"};
    return kNames[static_cast<int>(layer)];
}

std::string_view CellCode(std::string_view line, std::int32_t column) {
    if (column < 0) return {};
    // Column 3 starts at character 15; substr then returns fewer than five characters when the
    // line ends inside the code.
    const std::size_t start = static_cast<std::size_t>(column) * kCodeWidth;
    if (start >= line.size()) return {};
    return line.substr(start, kCodeWidth);
}

std::string PictureCodeText(std::int32_t number) {
    char buffer[16];
    // Zero-padded to five digits, so 12 becomes "00012".
    std::snprintf(buffer, sizeof buffer, "%05d", static_cast<int>(number));
    return buffer;
}

std::string SubjectCodeText(std::int32_t id) {
    char buffer[16];
    // Right-aligned in blanks, so 12 becomes "   12".
    std::snprintf(buffer, sizeof buffer, "%5d", static_cast<int>(id));
    return buffer;
}

std::string PaddedCode(std::string_view text) {
    // Text longer than five characters is cut, and shorter text is padded on the right, so "ab"
    // becomes "ab   ".
    std::string code(text.substr(0, kCodeWidth));
    code.resize(kCodeWidth, ' ');
    return code;
}

namespace {
PictureCode ReadPicture(std::string_view code, std::int32_t count) {
    if (code.empty()) return {-1, PictureFault::Empty};
    const auto n = ParseNumber(code);
    if (!n) return {-1, PictureFault::NotANumber};
    // An out-of-range number is kept so that error messages can show it; with 31 Earth pictures,
    // 31 is already out of range.
    if (*n < 0 || *n >= count) return {*n, PictureFault::OutOfRange};
    return {*n, PictureFault::None};
}
}  // namespace

PictureCode ReadEarthCode(std::string_view code) { return ReadPicture(code, kEarthPictures); }

PictureCode ReadObjectCode(std::string_view code) {
    // These codes return the default result: number -1 with no fault, meaning nothing is drawn.
    if (code.empty() || code == kCloseCode || code == kBlankCode) return {};
    return ReadPicture(code, kObjectPictures);
}

TypeCode ReadTypeCode(std::string_view code) {
    // A five-character code ending in a digit that matches no family falls through to the table
    // searches, which is how "drov1" reaches the wood codes.
    if (code.size() == kCodeWidth && code[4] >= '0' && code[4] <= '9') {
        const std::string_view letters = code.substr(0, 4);
        for (const DigitFamily& f : kDigitFamilies)
            if (f.letters == letters) return {f.family, code[4] - '0', nullptr, nullptr};
    }
    for (const WoodCode& wood : kWoodCodes)
        if (wood.code == code) return {TypeFamily::Wood, 0, &wood, nullptr};
    for (const DepositCode& deposit : kDepositCodes)
        if (deposit.code == code) return {TypeFamily::Deposit, 0, nullptr, &deposit};
    return {};
}

namespace {
// The cast drops any fraction.
std::string Amount(double amount) { return std::to_string(static_cast<long long>(amount)); }

std::string DigitName(TypeFamily family, int digit) {
    // Digit 0 uses the wording for emptying or filling, with no amount. Other digits read from the
    // two tables, which differ: "kill6" takes 30 but "adde6" gives 50.
    const bool all = digit == 0;
    const std::string drain = all ? "" : " " + Amount(kDrainAmounts[digit]);
    const std::string gain = all ? "" : " " + Amount(kGainAmounts[digit]);
    switch (family) {
        case TypeFamily::DrainHealth: return all ? "отнимает всё здоровье" : "отнимает здоровье:" + drain;
        case TypeFamily::DrainEnergy: return all ? "отнимает всю энергию" : "отнимает энергию:" + drain;
        case TypeFamily::RestoreEnergy: return all ? "восполняет энергию" : "даёт энергию:" + gain;
        case TypeFamily::RestoreHealth: return all ? "восполняет здоровье" : "даёт здоровье:" + gain;
        case TypeFamily::RestoreBoth:
            return all ? "восполняет здоровье и энергию" : "даёт здоровье и энергию:" + gain;
        default: return {};
    }
}
}  // namespace

const std::vector<NamedTypeCode>& KnownTypeCodes() {
    // Built on the first call and reused afterwards. The tables give 5×10 digit codes, 5 wood
    // codes and 21 deposit codes, 76 entries in total.
    static const std::vector<NamedTypeCode> codes = [] {
        std::vector<NamedTypeCode> out;
        for (const DigitFamily& f : kDigitFamilies)
            for (int digit = 0; digit <= 9; ++digit)
                out.push_back({std::string(f.letters) + static_cast<char>('0' + digit), DigitName(f.family, digit)});
        for (const WoodCode& wood : kWoodCodes)
            out.push_back({std::string(wood.code),
                           "дерево: рубится топором или мечом, даёт предмет " + std::to_string(wood.item)});
        for (const DepositCode& deposit : kDepositCodes)
            out.push_back({std::string(deposit.code), "залежь: копается киркой (трудность " +
                                                          std::to_string(deposit.difficulty) + "), даёт предмет " +
                                                          std::to_string(deposit.item)});
        return out;
    }();
    return codes;
}

std::optional<std::int32_t> ReadSubjectId(std::string_view code) {
    // Blanks mean there is no item; any other code is passed to ParseNumber as it is.
    if (code == kBlankCode) return std::nullopt;
    return ParseNumber(code);
}

}  // namespace poekhali
