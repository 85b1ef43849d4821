/*
 * Turns the world's source text into the game's map file: a legend maps single characters to cell
 * codes, two character grids paint those codes onto every cell, and a placements file puts
 * multi-cell pictures and single-cell overrides on top. BuildWorld runs the steps in a fixed
 * order: legend, ground grid (which also fixes width and height), things grid, then placements.
 * Each step only overwrites the fields it sets, so later steps win. World holds one Cell per
 * position and finally writes them row by row, six lines per row. Every fault throws WorldError
 * naming the file and line.
 */
#include "world_build.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <algorithm>

#include "world/map_format.h"
#include "world/number.h"

namespace worldgen {

namespace {

namespace fs = std::filesystem;

using poekhali::kCellHeight;
using poekhali::kCellWidth;
using poekhali::kLastNamedItem;
// Inclusive upper bounds passed to Number, one below the picture counts.
constexpr std::int32_t kLastEarth = poekhali::kEarthPictures - 1;
constexpr std::int32_t kLastObject = poekhali::kObjectPictures - 1;
const std::string kBlank(poekhali::kBlankCode);
const std::string kClose(poekhali::kCloseCode);

// Codes of one cell in the order of the file's row group.
struct Cell {
    // Every field starts blank, so a cell that no source step touches is written as blanks.
    std::string earth = kBlank, object = kBlank, type = kBlank, door = kBlank, info = kBlank, subject = kBlank;
};

// What a legend character or a placement sets; empty fields leave the cell
// as it was.
struct Codes {
    std::string earth, object, type, door, info, subject;
    // Only non-empty fields overwrite; a thing mark that sets just object keeps the earth its
    // ground mark gave.
    void ApplyTo(Cell& cell) const {
        if (!earth.empty()) cell.earth = earth;
        if (!object.empty()) cell.object = object;
        if (!type.empty()) cell.type = type;
        if (!door.empty()) cell.door = door;
        if (!info.empty()) cell.info = info;
        if (!subject.empty()) cell.subject = subject;
    }
};

// Opened in binary so a trailing CR is seen and stripped here; LF and CR LF files then give the
// same lines. A missing file throws rather than giving no lines.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw WorldError("не удалось открыть " + path.string());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The words of a source line; a word that starts with "#" begins a comment
// that runs to the line's end (the legend's own "#" character stands second
// on its line and is kept).
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        // The check on words.size() keeps a "#" that stands second, so "ground # earth 3" keeps
        // "#" as its mark, while a "#" word anywhere else ends the line.
        if (w[0] == '#' && words.size() != 1) break;
        words.push_back(w);
    }
    return words;
}

// zeros picks the picture-code spelling; otherwise the subject (item) spelling is used.
std::string Padded(std::int32_t n, bool zeros) {
    return zeros ? poekhali::PictureCodeText(n) : poekhali::SubjectCodeText(n);
}

// Where a source line stands, for messages: "world/places.txt:12".
std::string At(const fs::path& path, std::size_t lineIndex) {
    // lineIndex is 0-based, so index 11 of world/places.txt gives "world/places.txt:12".
    return path.parent_path().filename().string() + "/" + path.filename().string() + ":" +
           std::to_string(lineIndex + 1);
}

// Throws when the text does not parse or falls outside the inclusive range low..high; the message
// names both bounds.
std::int32_t Number(const std::string& text, std::int32_t low, std::int32_t high, const std::string& what,
                    const std::string& where) {
    const auto n = poekhali::ParseNumber(text);
    if (!n || *n < low || *n > high)
        throw WorldError(where + ": " + what + " «" + text + "» должен быть числом " + std::to_string(low) + ".." +
                         std::to_string(high));
    return *n;
}

// Reads the key/value pairs that follow a command: earth, object, type,
// door, info, item.
Codes ReadCodes(const std::vector<std::string>& words, std::size_t first, const std::string& where) {
    Codes codes;
    // Keys and values come in pairs, so "set 3 4 earth" (one word after the coordinates) throws
    // here. A key repeated later on the line overwrites the earlier value.
    if ((words.size() - first) % 2 != 0) throw WorldError(where + ": у последнего ключа нет значения");
    for (std::size_t i = first; i < words.size(); i += 2) {
        const std::string& key = words[i];
        const std::string& value = words[i + 1];
        if (key == "earth") {
            codes.earth = Padded(Number(value, 0, kLastEarth, "номер земли", where), true);
        } else if (key == "object") {
            // An object value is the close code, "-" for blank, or a picture number.
            if (value == kClose)
                codes.object = kClose;
            else if (value == "-")
                codes.object = kBlank;
            else
                codes.object = Padded(Number(value, 0, kLastObject, "номер предмета карты", where), true);
        } else if (key == "type") {
            // A type code must be exactly kCodeWidth characters long and is stored as given.
            if (value == "-")
                codes.type = kBlank;
            else if (value.size() == static_cast<std::size_t>(poekhali::kCodeWidth))
                codes.type = value;
            else
                throw WorldError(where + ": код действия «" + value + "» должен быть из пяти знаков");
        } else if (key == "door" || key == "info") {
            // Door and info codes may be shorter than kCodeWidth and are padded; "-" clears them
            // to blank.
            if (value.size() > static_cast<std::size_t>(poekhali::kCodeWidth))
                throw WorldError(where + ": код «" + value + "» длиннее пяти знаков");
            std::string code = value == "-" ? kBlank : poekhali::PaddedCode(value);
            (key == "door" ? codes.door : codes.info) = code;
        } else if (key == "item") {
            // Item numbers run 0..kLastNamedItem.
            codes.subject = value == "-" ? kBlank : Padded(Number(value, 0, kLastNamedItem, "номер вещи", where), false);
        } else {
            throw WorldError(where + ": неизвестный ключ «" + key + "» (есть earth, object, type, door, info, item)");
        }
    }
    return codes;
}

struct Legend {
    // Separate tables, so one character may mean one thing in ground.txt and another in
    // things.txt.
    std::map<char, Codes> ground, things;
};

Legend ReadLegend(const fs::path& path) {
    Legend legend;
    const auto lines = ReadLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto words = Words(lines[i]);
        if (words.empty()) continue;
        const std::string where = At(path, i);
        if (words.size() < 2 || (words[0] != "ground" && words[0] != "thing") || words[1].size() != 1)
            throw WorldError(where + ": ожидается «ground ЗНАК ключ значение …» или «thing ЗНАК ключ значение …»");
        auto& table = words[0] == "ground" ? legend.ground : legend.things;
        const char mark = words[1][0];
        // A character may be described only once per table.
        if (table.count(mark)) throw WorldError(where + ": знак «" + words[1] + "» уже описан");
        Codes codes = ReadCodes(words, 2, where);
        // Requiring earth means the ground grid gives every cell an earth code.
        if (words[0] == "ground" && codes.earth.empty())
            throw WorldError(where + ": у знака земли «" + words[1] + "» нет earth");
        table[mark] = codes;
    }
    return legend;
}

class World {
public:
    World(std::int32_t width, std::int32_t height)
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height) {}
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool Inside(std::int64_t c, std::int64_t r) const { return c >= 0 && r >= 0 && c < width_ && r < height_; }
    // No bounds check: callers pass coordinates already limited by Number ranges or by Inside.
    Cell& At(std::int32_t c, std::int32_t r) { return cells_[static_cast<std::size_t>(r) * width_ + c]; }

    std::string Text() const {
        // The header holds the last row index, then the last column index: 3 rows and 4 columns
        // give "2", then "3".
        std::string out = std::to_string(height_ - 1) + "\r\n" + std::to_string(width_ - 1) + "\r\n";
        // Per row, one line per layer of width × kCodeWidth characters plus CR LF; the 8 spare
        // bytes cover the closing line.
        out.reserve(out.size() + static_cast<std::size_t>(height_) * poekhali::kLayerCount * (width_ * poekhali::kCodeWidth + 2) + 8);
        for (std::int32_t r = 0; r < height_; ++r) {
            // This field order is the row group order the file expects.
            for (std::string Cell::*field : {&Cell::earth, &Cell::object, &Cell::type, &Cell::door, &Cell::info,
                                            &Cell::subject}) {
                for (std::int32_t c = 0; c < width_; ++c) out += cells_[static_cast<std::size_t>(r) * width_ + c].*field;
                out += "\r\n";
            }
        }
        // The game never stores the file's last line, so one closing line
        // follows the last row.
        out += "end\r\n";
        return out;
    }

private:
    std::int32_t width_, height_;
    std::vector<Cell> cells_;
};

void ApplyGrid(World& world, const fs::path& path, const std::map<char, Codes>& legend, const char* kind) {
    const auto lines = ReadLines(path);
    // The grid must match the map exactly: one line per row, one character per column.
    if (static_cast<std::int32_t>(lines.size()) != world.Height())
        throw WorldError(path.string() + ": " + std::to_string(lines.size()) + " строк, а карта в " +
                         std::to_string(world.Height()) + " рядов");
    for (std::int32_t r = 0; r < world.Height(); ++r) {
        const std::string& line = lines[static_cast<std::size_t>(r)];
        const std::string where = At(path, static_cast<std::size_t>(r));
        if (static_cast<std::int32_t>(line.size()) != world.Width())
            throw WorldError(where + ": " + std::to_string(line.size()) + " знаков, а карта шириной " +
                             std::to_string(world.Width()));
        for (std::int32_t c = 0; c < world.Width(); ++c) {
            const auto found = legend.find(line[static_cast<std::size_t>(c)]);
            if (found == legend.end())
                throw WorldError(where + ", столбец " + std::to_string(c) + ": знака «" +
                                 std::string(1, line[static_cast<std::size_t>(c)]) + "» нет в легенде (" + kind + ")");
            found->second.ApplyTo(world.At(c, r));
        }
    }
}

void ApplyPlaces(World& world, const fs::path& path, const fs::path& objectDir) {
    // Lines run in file order, so a set after a put can overwrite what the put wrote.
    const auto lines = ReadLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto words = Words(lines[i]);
        if (words.empty()) continue;
        const std::string where = At(path, i);
        if (words[0] == "put") {
            // put PICTURE at COLUMN ROW key value ...
            if (words.size() < 5 || words[2] != "at")
                throw WorldError(where + ": ожидается «put КАРТИНКА at СТОЛБЕЦ РЯД ключ значение …»");
            const std::int32_t picture = Number(words[1], 0, kLastObject, "номер предмета карты", where);
            const std::int32_t c0 = Number(words[3], 0, world.Width() - 1, "столбец", where);
            const std::int32_t r0 = Number(words[4], 0, world.Height() - 1, "ряд", where);
            const Codes codes = ReadCodes(words, 5, where);
            // put writes the object field itself, so neither object nor earth may be given.
            if (!codes.object.empty() || !codes.earth.empty())
                throw WorldError(where + ": у put не бывает object и earth");
            const CellSize size = ObjectCells(objectDir, picture);
            // Only the bottom-right cell needs checking, since the anchor is already in range: a 3
            // × 2 picture at column 10, row 5 checks (12, 6).
            if (!world.Inside(c0 + size.columns - 1, r0 + size.rows - 1))
                throw WorldError(where + ": картинка " + words[1] + " (" + std::to_string(size.columns) + " × " +
                                 std::to_string(size.rows) + " клеток) выходит за край карты");
            // Any non-blank object under the footprint is a clash, including close cells from
            // earlier puts or from the things grid.
            for (std::int32_t r = r0; r < r0 + size.rows; ++r)
                for (std::int32_t c = c0; c < c0 + size.columns; ++c)
                    if (world.At(c, r).object != kBlank)
                        throw WorldError(where + ": клетка (столбец " + std::to_string(c) + ", ряд " +
                                         std::to_string(r) + ") под картинкой " + words[1] + " уже занята «" +
                                         world.At(c, r).object + "»");
            // The whole footprint blocks, so the hero never walks through a
            // wall; the type code works on every covered cell alike.
            for (std::int32_t r = r0; r < r0 + size.rows; ++r)
                for (std::int32_t c = c0; c < c0 + size.columns; ++c) {
                    Cell& cell = world.At(c, r);
                    // Only the anchor holds the picture code; every other covered cell becomes
                    // close.
                    cell.object = (r == r0 && c == c0) ? Padded(picture, true) : kClose;
                    if (!codes.type.empty()) cell.type = codes.type;
                }
            Cell& anchor = world.At(c0, r0);
            // Door, info and item codes land on the anchor alone; type is cleared because the loop
            // above has already spread it.
            Codes anchorOnly = codes;
            anchorOnly.type.clear();
            anchorOnly.ApplyTo(anchor);
        } else if (words[0] == "set") {
            // set COLUMN ROW key value ...
            if (words.size() < 3) throw WorldError(where + ": ожидается «set СТОЛБЕЦ РЯД ключ значение …»");
            // Coordinates are 0-based, the same as put.
            const std::int32_t c = Number(words[1], 0, world.Width() - 1, "столбец", where);
            const std::int32_t r = Number(words[2], 0, world.Height() - 1, "ряд", where);
            ReadCodes(words, 3, where).ApplyTo(world.At(c, r));
        } else {
            throw WorldError(where + ": неизвестная команда «" + words[0] + "» (есть put и set)");
        }
    }
}

}  // namespace

CellSize ObjectCells(const fs::path& objectDir, std::int32_t picture) {
    char name[16];
    // File names are the picture number zero-padded to three digits: picture 7 reads "007.png".
    std::snprintf(name, sizeof name, "%03d.png", picture);
    const fs::path path = objectDir / name;
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A missing file, or one shorter than 24 bytes, throws here.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        throw WorldError("не удалось прочитать картинку " + path.string());
    // PNG: the signature, then the IHDR chunk with width and height big-endian.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin()))
        throw WorldError(path.string() + " не PNG");
    auto be32 = [&](std::size_t at) {
        return static_cast<std::int32_t>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    // Width and height sit at offsets 16 and 20 of the file; each is then rounded to the nearest
    // number of cells, half rounding up, and never less than one.
    const std::int32_t w = be32(16), h = be32(20);
    // The turned wall pieces (36 × 35) still take one cell.
    return {std::max(1, (w + kCellWidth / 2) / kCellWidth), std::max(1, (h + kCellHeight / 2) / kCellHeight)};
}

std::string BuildWorld(const fs::path& worldDir, const fs::path& objectDir) {
    const Legend legend = ReadLegend(worldDir / "legend.txt");
    const fs::path groundPath = worldDir / "ground.txt";
    const auto ground = ReadLines(groundPath);
    // The first line's length sets the width; ApplyGrid then holds every other line to it.
    if (ground.empty() || ground[0].empty()) throw WorldError(groundPath.string() + ": пустая карта");
    World world(static_cast<std::int32_t>(ground[0].size()), static_cast<std::int32_t>(ground.size()));
    ApplyGrid(world, groundPath, legend.ground, "ground");
    // things.txt must have the same size as ground.txt; its marks overwrite only the fields they
    // set.
    ApplyGrid(world, worldDir / "things.txt", legend.things, "thing");
    ApplyPlaces(world, worldDir / "places.txt", objectDir);
    return world.Text();
}

}  // namespace worldgen
