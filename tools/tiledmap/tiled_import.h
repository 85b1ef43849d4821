#pragma once
// Reads a map saved by Tiled (TMX in any of Tiled's layer encodings, or
// Tiled's JSON) laid out as tiled_layout.h describes, and gives the map file
// the game reads, in the canonical form: CR LF line ends, every layer line
// exactly 5 × (MapMaxX + 1) characters, one empty line after the last row.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace tiledmap {

// What went wrong, in one message; `status` is the tool's exit status: 2
// when a file cannot be read, 1 for anything wrong inside one.
class ImportError : public std::runtime_error {
public:
    ImportError(const std::string& message, int status) : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

// Gives the bytes of a file named by the map (an external tileset), or
// nothing when it cannot be read.
using FileReader = std::function<std::optional<QByteArray>(const QString& path)>;

// Reads a file from the disk.
std::optional<QByteArray> ReadFileBytes(const QString& path);

// The map file text for the Tiled map `data`, read from `path` (which names
// it in messages and places its tilesets). TMX or JSON is told by the
// content. Memory stays bounded by the map the data describes: a compressed
// layer is never inflated past width × height × 4 bytes.
std::string ImportMap(const QByteArray& data, const QString& path, const FileReader& read);

// Reads `inPath` and its tilesets from the disk.
std::string ImportMapFile(const QString& inPath);

// Writes `text` to `path` whole or not at all (a scratch file renamed over
// the target): never a half-written map. Throws ImportError with status 1.
void WriteMapFile(const QString& path, const std::string& text);

}  // namespace tiledmap
