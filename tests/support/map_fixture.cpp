/*
 * Writes small maps in the game's text form: maxY, then maxX, then for each row a line per layer
 * of five-character codes per column. CR LF ends every line, and one empty line ends the text.
 * RingMap writes six lines per row with only terrain and the border filled. MapBuilder keeps one
 * grid per layer that Set and Ring change in place, and Text walks it row by row, layers in order
 * within each row.
 */
#include "support/map_fixture.h"

namespace poekhali::test {

std::string RingMap(int maxX, int maxY, const std::string& earth, const std::string& ring) {
    std::vector<std::string> lines{std::to_string(maxY), std::to_string(maxX)};
    for (int r = 0; r <= maxY; ++r) {
        std::string e, o, blank;
        for (int c = 0; c <= maxX; ++c) {
            e += earth;
            // The border cells get `ring`; any cell with r or c at 0 or its maximum is on it.
            o += (r == 0 || r == maxY || c == 0 || c == maxX) ? ring : "     ";
            blank += "     ";
        }
        // The six lines are terrain, object and four blank lines.
        lines.insert(lines.end(), {e, o, blank, blank, blank, blank});
    }
    // The empty string becomes the closing empty line once Crlf appends CR LF.
    lines.push_back("");
    return Crlf(lines);
}

MapBuilder::MapBuilder(int maxX, int maxY, const std::string& earth) : maxX_(maxX), maxY_(maxY) {
    // The grid is flattened as one vector per (layer, row). Example: with maxY 12, layer 1 row 2
    // is entry 15.
    cells_.assign(static_cast<std::size_t>(kLayerCount * (maxY + 1)),
                  std::vector<std::string>(static_cast<std::size_t>(maxX + 1), "     "));
    for (int r = 0; r <= maxY; ++r)
        for (int c = 0; c <= maxX; ++c) Set(Layer::Earth, r, c, earth);
}

MapBuilder& MapBuilder::Set(Layer layer, int row, int column, const std::string& code) {
    // `row` must lie in 0..maxY and `column` in 0..maxX. Each call returns the builder so calls
    // can be chained.
    cells_[static_cast<std::size_t>(static_cast<int>(layer) * (maxY_ + 1) + row)][static_cast<std::size_t>(column)] = code;
    return *this;
}

MapBuilder& MapBuilder::Ring(const std::string& code) {
    for (int r = 0; r <= maxY_; ++r)
        for (int c = 0; c <= maxX_; ++c)
            if (r == 0 || r == maxY_ || c == 0 || c == maxX_) Set(Layer::Object, r, c, code);
    return *this;
}

std::string MapBuilder::Text() const {
    std::vector<std::string> lines{std::to_string(maxY_), std::to_string(maxX_)};
    for (int r = 0; r <= maxY_; ++r)
        for (int layer = 0; layer < kLayerCount; ++layer) {
            std::string line;
            for (const auto& code : cells_[static_cast<std::size_t>(layer * (maxY_ + 1) + r)]) line += code;
            lines.push_back(line);
        }
    lines.push_back("");
    return Crlf(lines);
}

}  // namespace poekhali::test
