#include "map_check.h"

#include <algorithm>

#include "core/printable.h"
#include "world/map_format.h"

namespace mapcheck {

namespace {

using poekhali::Layer;
using poekhali::MapState;

using poekhali::FileLineOf;
using poekhali::kCodeWidth;

constexpr std::int32_t kViewLastRow = 13;     // the view draws rows 0..13
constexpr std::int32_t kViewLastColumn = 16;  // and columns 0..16

// Lines as the game's reader counts them: CR LF, a lone CR and a lone LF end
// a line, and text after the last line end is one more line.
std::int64_t CountLines(const std::vector<char>& bytes) {
    std::int64_t lines = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') ++i;
        if (i < bytes.size()) i += (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        ++lines;
    }
    return lines;
}

// Only the Earth and Object layers can end the game: what the other layers
// hold is read where the hero steps, and a code there that means nothing
// does nothing.
Severity LayerSeverity(Layer layer) {
    return layer == Layer::Earth || layer == Layer::Object ? Severity::Fault : Severity::Warning;
}

class Checker {
public:
    Checker(const MapState& map, std::int64_t storedUpTo, std::vector<MapFault>& faults)
        : map_(map), storedUpTo_(storedUpTo), faults_(faults) {}

    // Lines the file lost are reported once, as a whole, not cell by cell.
    bool Stored(Layer layer, std::int32_t row) const { return FileLineOf(layer, row) <= storedUpTo_; }

    void Cell(Layer layer, std::int32_t row, std::int32_t column, std::string_view code, std::string message,
              Severity severity = Severity::Fault) {
        faults_.push_back({FileLineOf(layer, row), poekhali::FileCharOf(column), row, column, layer, std::string(code),
                           std::move(message), severity});
    }

    void Line(Layer layer, std::int32_t row, std::int64_t fileColumn, std::string found, std::string message) {
        faults_.push_back({FileLineOf(layer, row), fileColumn, row, -1, layer, std::move(found), std::move(message),
                           LayerSeverity(layer)});
    }

    void Picture(Layer layer, std::int32_t row, std::int32_t column, std::string_view code,
                 const poekhali::PictureCode& read, std::int32_t count) {
        using poekhali::PictureFault;
        if (read.fault == PictureFault::NotANumber || read.fault == PictureFault::Empty)
            Cell(layer, row, column, code, "код не число");
        else if (read.fault == PictureFault::OutOfRange)
            Cell(layer, row, column, code, "нет картинки с таким номером (есть 0.." + std::to_string(count - 1) + ")");
    }

    // The game offers any id 0..99 and passes over every other Subject code
    // without a word: nothing there ends the game, so all of it is a warning.
    void Subject(std::int32_t row, std::int32_t column, std::string_view code) {
        if (code == poekhali::kBlankCode) return;
        const auto id = poekhali::ReadSubjectId(code);
        if (!id)
            Cell(Layer::Subject, row, column, code, "код вещи ни пустой, ни число: на клетке нет вещи",
                 Severity::Warning);
        else if (*id < 0 || *id > poekhali::kLastPicturedItem)
            Cell(Layer::Subject, row, column, code,
                 "нет вещи с таким номером (есть 0.." + std::to_string(poekhali::kLastPicturedItem) +
                     "): игра её не предложит",
                 Severity::Warning);
        else if (*id > poekhali::kLastNamedItem)
            Cell(Layer::Subject, row, column, code,
                 "у вещи нет названия (названы 0.." + std::to_string(poekhali::kLastNamedItem) +
                     "): игра предложит её без имени",
                 Severity::Warning);
    }

    void Row(std::int32_t row, std::int64_t width) {
        for (int l = 0; l < poekhali::kLayerCount; ++l) {
            const Layer layer = static_cast<Layer>(l);
            if (!Stored(layer, row)) continue;
            const std::string_view line = map_.LineOrEmpty(layer, row);
            const std::int64_t wanted = kCodeWidth * static_cast<std::int64_t>(width);
            // The cells past a short line's end are reported once, with the line.
            std::int64_t whole = width;
            if (static_cast<std::int64_t>(line.size()) < wanted) {
                // What is found there is the cut-off code the game would read.
                Line(layer, row, static_cast<std::int64_t>(line.size()) + 1,
                     std::string(line.substr(line.size() / kCodeWidth * kCodeWidth)),
                     "строка короче ширины карты: " + std::to_string(line.size()) + " знаков из " +
                         std::to_string(wanted));
                whole = static_cast<std::int64_t>(line.size() / kCodeWidth);
            }
            for (std::int32_t c = 0; c < whole; ++c) {
                const std::string_view code = poekhali::CellCode(line, c);
                switch (layer) {
                    case Layer::Earth:
                        Picture(layer, row, c, code, poekhali::ReadEarthCode(code), poekhali::kEarthPictures);
                        break;
                    case Layer::Object:
                        Picture(layer, row, c, code, poekhali::ReadObjectCode(code), poekhali::kObjectPictures);
                        break;
                    case Layer::Subject: Subject(row, c, code); break;
                    default: break;
                }
            }
        }
    }

    // A cell of the outer ring that the hero can enter: a step from it off
    // the map is refused like a wall, so the game goes on, but the author
    // most likely meant a closed edge.
    void Ring(std::int32_t rows, std::int64_t width) {
        auto check = [&](std::int32_t row, std::int32_t column) {
            if (!Stored(Layer::Object, row)) return;
            const std::string_view code = poekhali::CellCode(map_.LineOrEmpty(Layer::Object, row), column);
            if (poekhali::ObjectLetsIn(code))
                Cell(Layer::Object, row, column, code, "в клетку внешнего кольца можно войти", Severity::Warning);
        };
        // Past a line's end the codes are short or empty, and such a cell
        // blocks: only the columns the line holds can be entered.
        for (std::int32_t r = 0; r < rows; ++r) {
            const std::int64_t held = std::min<std::int64_t>(
                width, static_cast<std::int64_t>(map_.LineOrEmpty(Layer::Object, r).size() / kCodeWidth));
            for (std::int32_t c = 0; c < held; ++c)
                if (r == 0 || r == map_.MapMaxY || c == 0 || c == map_.MapMaxX) check(r, c);
        }
    }

private:
    const MapState& map_;
    std::int64_t storedUpTo_;
    std::vector<MapFault>& faults_;
};

}  // namespace

std::string Describe(const std::string& path, const MapFault& fault) {
    std::string out = path + ":" + std::to_string(fault.fileLine);
    if (fault.fileColumn > 0) out += ":" + std::to_string(fault.fileColumn);
    out += ":";
    if (fault.row >= 0) out += " ряд " + std::to_string(fault.row) + ",";
    if (fault.column >= 0) out += " столбец " + std::to_string(fault.column) + ",";
    if (fault.layer) out += std::string(" слой ") + poekhali::LayerName(*fault.layer) + ",";
    if (fault.severity == Severity::Warning) out += " предупреждение:";
    out += " найдено «" + poekhali::PrintableText(fault.found) + "»: " + fault.message;
    return out;
}

int ExitStatus(const std::vector<MapFault>& findings) {
    if (findings.empty()) return 0;
    for (const MapFault& f : findings)
        if (f.severity == Severity::Fault) return 1;
    return 3;
}

std::vector<MapFault> CheckMapBytes(const std::vector<char>& bytes, const std::string& path) {
    const std::int64_t totalLines = CountLines(bytes);
    const MapState map = poekhali::LoadMapFromBytes(bytes, path);
    std::vector<MapFault> faults;

    if (map.MapMaxY < kViewLastRow)
        faults.push_back({1, 1, -1, -1, std::nullopt, std::to_string(map.MapMaxY),
                          "MapMaxY меньше 13: окну карты нужно 14 рядов"});
    if (map.MapMaxX < kViewLastColumn)
        faults.push_back({2, 1, -1, -1, std::nullopt, std::to_string(map.MapMaxX),
                          "MapMaxX меньше 16: окну карты нужно 17 столбцов"});

    // The last line of the file is never stored: a file that ends with the
    // last Subject line loses it; a shorter one loses whole row groups.
    const std::int64_t lastLayerLine = FileLineOf(Layer::Subject, map.MapMaxY);
    const std::int64_t storedUpTo = std::min(totalLines - 1, lastLayerLine);  // last stored file line
    if (totalLines == lastLayerLine) {
        faults.push_back({totalLines, 0, map.MapMaxY, -1, Layer::Subject, "",
                          "нет строки после последней строки Subject: игра её не прочтёт, добавьте пустую строку"});
    } else if (totalLines < lastLayerLine) {
        const std::int64_t firstLost = std::max<std::int64_t>(storedUpTo + 1, 3);
        const std::int64_t firstRow = (firstLost - 3) / 6;
        faults.push_back({firstLost, 0, static_cast<std::int32_t>(firstRow), -1,
                          static_cast<Layer>((firstLost - 3) % 6), "",
                          "файл кончается раньше: нет строк " + std::to_string(firstLost) + ".." +
                              std::to_string(lastLayerLine) + " (ряды " + std::to_string(firstRow) + ".." +
                              std::to_string(map.MapMaxY) + "), последняя строка файла не читается"});
    }

    if (map.MapMaxX < 0) return faults;
    const std::int64_t width = static_cast<std::int64_t>(map.MapMaxX) + 1;
    // Rows with at least one stored line.
    const std::int32_t rows = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(map.MapMaxY) + 1, storedUpTo >= 3 ? (storedUpTo - 3) / 6 + 1 : 0));
    Checker checker(map, storedUpTo, faults);
    for (std::int32_t r = 0; r < rows; ++r) checker.Row(r, width);
    checker.Ring(rows, width);
    return faults;
}

}  // namespace mapcheck
