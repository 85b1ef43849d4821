// Loading the map: LoadMap on a large file next to reading the same bytes raw,
// and the whole load step with the shipped world.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "bench_maps.h"
#include "state/game.h"
#include "game/load_step.h"

namespace poekhali::bench {
namespace {

// A 1000 × 1000 map (about 30 MB), written once into a temporary file that is
// removed when the benchmarks end.
class BigMapFile {
public:
    BigMapFile() {
        char name[] = "/tmp/poekhali_bench_XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0) throw std::runtime_error("mkstemp failed");
        ::close(fd);
        path_ = name;
        std::vector<std::int32_t> objects;
        for (std::int32_t n = 0; n < 20; ++n) objects.push_back(n);
        const std::string text = FullMapText(999, 999, objects);
        std::ofstream out(path_, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) throw std::runtime_error("cannot write " + path_);
        size_ = text.size();
    }
    ~BigMapFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }
    std::size_t Size() const { return size_; }

private:
    std::string path_;
    std::size_t size_ = 0;
};

const BigMapFile& BigMap() {
    static const BigMapFile file;
    return file;
}

// The yardstick: open, read() the whole file into a buffer of its size, close.
void BM_ReadRaw1000(benchmark::State& state) {
    const BigMapFile& file = BigMap();
    for (auto _ : state) {
        const int fd = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("open failed");
            break;
        }
        std::unique_ptr<char[]> buffer(new char[file.Size()]);
        std::size_t used = 0;
        for (ssize_t got; (got = ::read(fd, buffer.get() + used, file.Size() - used)) > 0;)
            used += static_cast<std::size_t>(got);
        ::close(fd);
        if (used != file.Size()) state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.Size()));
}
BENCHMARK(BM_ReadRaw1000)->Unit(benchmark::kMillisecond);

void BM_LoadMap1000(benchmark::State& state) {
    const BigMapFile& file = BigMap();
    for (auto _ : state) {
        MapState map = LoadMap(file.Path());
        if (map.StoredRows() != 1000 || map.Line(Layer::Subject, 999).size() != 5000) {
            state.SkipWithError("the map was not loaded whole");
            break;
        }
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.Size()));
}
BENCHMARK(BM_LoadMap1000)->Unit(benchmark::kMillisecond);

// The game window's whole load step with the shipped world.
void BM_LoadStepShipped(benchmark::State& state) {
    const std::string path = POEKHALI_SOURCE_DIR "/test2.txt";
    for (auto _ : state) {
        Game game;
        LoadStep(game, path);
        benchmark::DoNotOptimize(game.s);
    }
}
BENCHMARK(BM_LoadStepShipped)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace poekhali::bench
