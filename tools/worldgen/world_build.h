#pragma once
// Builds the map file from the world's source: a legend, two drawn grids
// (ground and things) and a list of placements, all plain text in world/.
// See README, "For map authors", for the format.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace worldgen {

class WorldError : public std::runtime_error {
public:
    explicit WorldError(const std::string& message) : std::runtime_error(message) {}
};

// Size of an object picture in cells, read from the picture files the game
// embeds (assets/objects/NNN.png), so the world never keeps its own table.
struct CellSize {
    std::int32_t columns = 1;
    std::int32_t rows = 1;
};
CellSize ObjectCells(const std::filesystem::path& objectDir, std::int32_t picture);

// The whole map file, CR LF line ends and one closing line after the last
// row, exactly as it is committed. Any fault in the source is a WorldError
// naming its file and line.
std::string BuildWorld(const std::filesystem::path& worldDir, const std::filesystem::path& objectDir);

}  // namespace worldgen
