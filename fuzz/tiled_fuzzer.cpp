// Feeds arbitrary bytes to the Tiled importer as a map saved by Tiled, TMX or
// JSON. Whatever follows a line "--tsx--" is served as every tileset file the
// map names, so the tileset readers are fed too. Every input must either
// give a map file in the canonical form that the game loads back to the
// same size, or end in one clear message with status 1 or 2; anything else
// (a crash, a sanitizer report, another exception, a map that is not
// canonical) stops the fuzzer.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tiled_import.h"
#include "world/map_format.h"
#include "world/map_state.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "tiled_fuzzer: %s %s\n", what, detail.c_str());
    std::abort();
}

// The canonical form: CR LF, every layer line exactly 5 × (MapMaxX + 1)
// characters, one empty line after the last row; and the game reads it.
void CheckCanonical(const std::string& text) {
    using namespace poekhali;
    const MapState map = LoadMapFromBytes(std::vector<char>(text.begin(), text.end()), "out.txt");
    const std::size_t width = static_cast<std::size_t>(map.MapMaxX) + 1;
    if (map.StoredRows() != map.MapMaxY + 1) Fail("rows missing from the written map");
    std::size_t expected = std::to_string(map.MapMaxY).size() + std::to_string(map.MapMaxX).size() + 4 + 2;
    for (std::int32_t row = 0; row <= map.MapMaxY; ++row)
        for (const Layer layer : kLayers) {
            const std::string_view line = map.Line(layer, row);
            if (line.size() != width * kCodeWidth) Fail("a layer line of the wrong length", std::to_string(row));
            if (line.find_first_of("\r\n") != std::string_view::npos) Fail("a line end inside a code");
            expected += line.size() + 2;
        }
    if (text.size() != expected || text.compare(text.size() - 4, 4, "\r\n\r\n") != 0)
        Fail("not one empty line after the last row");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QByteArray kSplit("\n--tsx--\n");
    const qsizetype split = bytes.indexOf(kSplit);
    const QByteArray map = split < 0 ? bytes : bytes.left(split);
    const std::optional<QByteArray> tileset =
        split < 0 ? std::nullopt : std::optional<QByteArray>(bytes.mid(split + kSplit.size()));
    try {
        const std::string text =
            tiledmap::ImportMap(map, "/fuzz/in.tmx", [&](const QString&) { return tileset; });
        CheckCanonical(text);
    } catch (const tiledmap::ImportError& error) {
        const std::string message = error.what();
        if (message.empty() || message.find('\n') != std::string::npos) Fail("not one line of message", message);
        if (error.Status() != 1 && error.Status() != 2) Fail("status", std::to_string(error.Status()));
    }
    return 0;
}
