// tiledmap on a 1000 × 1000 map: the export (map file read, tilesets drawn,
// TMX written) and the import (TMX and tilesets read, map file written), with
// the tile layers in CSV and in base64 with zlib.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <stdexcept>

#include "bench_maps.h"
#include "media/qt_assets.h"
#include "tiled_export.h"
#include "tiled_import.h"

namespace poekhali::bench {
namespace {

// Times exporting and importing a 1000 × 1000 map for each kind of layer data. BigTiledMaps builds
// the files once, in a temporary folder that is removed with it: the map text, then its two TMX
// exports. Maps() builds it on first use, so none of that set-up falls inside a timed loop. The
// benchmark argument k indexes kData, and TmxPath(k) names the file exported with kData[k].
constexpr tiledmap::LayerData kData[] = {tiledmap::LayerData::Csv, tiledmap::LayerData::Zlib};

class BigTiledMaps {
public:
    BigTiledMaps() {
        if (!dir_.isValid()) throw std::runtime_error("no scratch folder");
        std::vector<std::int32_t> objects;
        for (std::int32_t n = 0; n < 20; ++n) objects.push_back(n);
        const std::string text = FullMapText(999, 999, objects);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadMap reads it.
        std::ofstream(MapPath().toStdString(), std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        const MapState map = LoadMap(MapPath().toStdString());
        // Both exports exist before any benchmark runs, so the import benchmark reads files that
        // are already built.
        for (int k = 0; k < 2; ++k) tiledmap::ExportMap(map, Sprites(), TmxPath(k), kData[k]);
    }
    QString MapPath() const { return dir_.filePath("big.txt"); }
    QString TmxPath(int k) const { return dir_.filePath(k == 0 ? "big_csv.tmx" : "big_zlib.tmx"); }
    QString Scratch(const char* name) const { return dir_.filePath(name); }
    static const SpriteSets& Sprites() {
        static const SpriteSets sprites = LoadSpriteSets();
        return sprites;
    }

private:
    QTemporaryDir dir_;
};

const BigTiledMaps& Maps() {
    static const BigTiledMaps maps;
    return maps;
}

void BM_TiledExport1000(benchmark::State& state) {
    const BigTiledMaps& maps = Maps();
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const MapState map = LoadMap(maps.MapPath().toStdString());
        // Each round writes over the same scratch file.
        tiledmap::ExportMap(map, BigTiledMaps::Sprites(), maps.Scratch("out/out.tmx"), kData[k]);
    }
}
BENCHMARK(BM_TiledExport1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TiledImport1000(benchmark::State& state) {
    const BigTiledMaps& maps = Maps();
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::string text = tiledmap::ImportMapFile(maps.TmxPath(k));
        // FullMapText(999, 999) is 10 header bytes, plus 1000 rows × 6 lines × 5002 bytes (30 012
        // 000), plus the final CR LF: 30 012 012 bytes.
        if (text.size() != 30'012'012u) {
            state.SkipWithError("the map did not come back whole");
            break;
        }
        tiledmap::WriteMapFile(maps.Scratch("back.txt"), text);
    }
}
BENCHMARK(BM_TiledImport1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace poekhali::bench
