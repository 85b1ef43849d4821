#pragma once
// The world map as read from the map file: six layers of lines, one line per
// row, five characters per cell. Written once by LoadMap, read-only after.
#include <array>
#include <cstddef>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_error.h"
#include "world/map_format.h"

namespace poekhali {

class MapState {
public:
    MapState() = default;
    MapState(const MapState&) = delete;  // the lines point into this map's own buffer
    MapState& operator=(const MapState&) = delete;
    MapState(MapState&&) = default;
    MapState& operator=(MapState&&) = default;

    std::int32_t MapMaxY = 0;
    std::int32_t MapMaxX = 0;

    // Line of a layer for a row. Rows 0..MapMaxY that the file did not fill
    // read as empty text; a row outside 0..MapMaxY is the game's error.
    std::string_view Line(Layer layer, std::int32_t row) const;
    // The same, but empty for any row outside the map instead of an error.
    std::string_view LineOrEmpty(Layer layer, std::int32_t row) const;
    bool HasRow(std::int32_t row) const { return loaded_ && row >= 0 && row <= MapMaxY; }

    // The cell's five-character code, as CellCode cuts it from the layer line.
    std::string_view Code(Layer layer, std::int32_t row, std::int32_t column) const;

    // Where a cell's code stands in the file, for error messages:
    // "test2.txt, строка 45, символы 36–40 (ряд 7, столбец 7, слой Earth)".
    std::string Where(Layer layer, std::int32_t row, std::int32_t column) const;

    const std::string& Path() const { return path_; }
    // Number of rows whose lines the file actually gave (the rest read empty).
    std::int32_t StoredRows() const { return static_cast<std::int32_t>(lines_[0].size()); }

private:
    friend class MapLoader;
    std::string path_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<char[]>> blocks_;  // the stored lines' bytes; lines_ are views into them
    std::array<std::vector<std::string_view>, kLayerCount> lines_;
};

// The map file cannot be read at all: missing, no plain file (a directory, a
// FIFO, a device), or a read that failed. The map tools answer it with
// another exit status than a file that reads but breaks the format.
class MapFileUnreadable : public GameError {
public:
    using GameError::GameError;
};

// Reads the map file at `path`. A missing or unreadable file, a size line that
// is not a number, fewer than two lines or a negative MapMaxY is the game's
// error; everything else follows the format's rules (see README).
MapState LoadMap(const std::string& path);
// Both hold at most the lines they store and one read of the file (a
// megabyte) besides; a line 1 or 2 longer than kSizeLineLimit is no number.
MapState LoadMapFromBytes(const std::vector<char>& bytes, const std::string& path);
// The same, reading `chunk` bytes at a time (the loader's own reads are a
// megabyte): lets a test cut the bytes anywhere.
MapState LoadMapFromBytes(std::string_view bytes, const std::string& path, std::size_t chunk);
inline constexpr std::size_t kSizeLineLimit = 4096;
// The map file's bytes whole, opened and checked as LoadMap opens it, for
// the tools that look at all of it; throws MapFileUnreadable.
std::vector<char> ReadMapFileBytes(const std::string& path);

}  // namespace poekhali
