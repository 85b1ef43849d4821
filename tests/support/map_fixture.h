#pragma once
// Small maps written inline in tests.
#include <string>
#include <vector>

#include "world/map_state.h"

namespace poekhali::test {

// Joins lines with CR LF, as map files are written.
inline std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\r\n";
    return out;
}

inline MapState MapFromText(const std::string& text, const std::string& path = "test2.txt") {
    return LoadMapFromBytes(std::vector<char>(text.begin(), text.end()), path);
}

// A map of (maxX + 1) × (maxY + 1) cells: terrain `earth` everywhere, the
// outer ring blocked by `ring`, blank elsewhere, one extra line at the end.
std::string RingMap(int maxX, int maxY, const std::string& earth = "00001", const std::string& ring = "close");

// A map built cell by cell: every cell starts with terrain `earth` and blank
// codes in the other layers; Build() writes it in the file format, with the
// extra last line.
class MapBuilder {
public:
    MapBuilder(int maxX, int maxY, const std::string& earth = "00001");
    MapBuilder& Set(Layer layer, int row, int column, const std::string& code);
    // Blocks the outer ring with `code`.
    MapBuilder& Ring(const std::string& code = "close");
    std::string Text() const;
    MapState Build() const { return MapFromText(Text()); }

private:
    int maxX_, maxY_;
    std::vector<std::vector<std::string>> cells_;  // [layer * (maxY + 1) + row][column]
};

}  // namespace poekhali::test
