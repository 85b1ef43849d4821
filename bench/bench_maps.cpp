/*
 * Builds the maps and loaded games the benchmarks share, and sets up the machine before each timed
 * frame. FullMapText writes a map file's text, and GameOnMap loads that text through LoadStep and
 * centres the view on the map. Sprites loads the picture sets once for every caller, and
 * OneCellObjects picks from them the objects whose picture fills exactly one cell. PrepareFrame
 * stops the benchmark's timer while it works.
 */
#include "bench_maps.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "render/draw_map.h"
#include "media/qt_assets.h"
#include "game/load_step.h"
#include "world/map_format.h"

namespace poekhali::bench {

std::vector<std::int32_t> OneCellObjects(const SpriteSets& sprites) {
    std::vector<std::int32_t> out;
    for (std::int32_t n = 0; n < kObjectCount; ++n) {
        const Surface& pic = sprites.ObjectPic(n);
        if (pic.width == kCellWidth && pic.height == kCellHeight) out.push_back(n);
    }
    return out;
}

std::string FullMapText(std::int32_t maxX, std::int32_t maxY, const std::vector<std::int32_t>& objects) {
    const std::size_t width = static_cast<std::size_t>(maxX) + 1;
    const std::string blank(5 * width, ' ');
    std::string text = std::to_string(maxY) + "\r\n" + std::to_string(maxX) + "\r\n";
    // Each row adds six lines of 5 × width characters plus CR LF: the terrain line, the object
    // line and four blank lines. For a 20 × 20 map that is 6 × 102 = 612 bytes a row, 12 240 in
    // all, plus the header.
    text.reserve(text.size() + (static_cast<std::size_t>(maxY) + 1) * 6 * (blank.size() + 2) + 2);
    for (std::int32_t row = 0; row <= maxY; ++row) {
        std::string earth, object;
        earth.reserve(blank.size());
        object.reserve(blank.size());
        for (std::size_t column = 0; column < width; ++column) {
            // Adding row × 7 shifts each row's cycle by seven, so rows differ from their
            // neighbours: row 1, column 0 gives k = 7.
            const std::size_t k = static_cast<std::size_t>(row) * 7 + column;
            earth += PictureCodeText(static_cast<std::int32_t>(k % kEarthCount));
            object += PictureCodeText(objects[k % objects.size()]);
        }
        text += earth + "\r\n" + object + "\r\n";
        for (int layer = 0; layer < 4; ++layer) text += blank + "\r\n";
    }
    text += "\r\n";
    return text;
}

const SpriteSets& Sprites() {
    static const SpriteSets sets = LoadSpriteSets();
    return sets;
}

std::unique_ptr<Game> GameOnMap(std::int32_t maxX, std::int32_t maxY, const std::vector<std::int32_t>& objects) {
    const std::string text = FullMapText(maxX, maxY, objects);
    auto game = std::make_unique<Game>();
    LoadStep(*game, LoadMapFromBytes(std::vector<char>(text.begin(), text.end()), "bench.txt"));
    // Centres the view; on a map narrower or shorter than the view, max keeps the corner at 0.
    game->s.MapX = std::max(0, (maxX - kViewColumns) / 2);
    game->s.MapY = std::max(0, (maxY - kViewRows) / 2);
    return game;
}

void EvictCaches() {
    // 8 << 17 words of 8 bytes make 8 MiB. Adding a new round each call changes every word, so
    // each pass really writes the memory.
    static std::vector<std::uint64_t> other(std::size_t{8} << 17);
    static std::uint64_t round = 0;
    ++round;
    for (std::uint64_t& word : other) word += round;
    benchmark::DoNotOptimize(other.data());
    benchmark::ClobberMemory();
}

void PrepareFrame(benchmark::State& state, Before before) {
    // Returns before PauseTiming, so untouched frames pay no pause and resume.
    if (before == Before::Nothing) return;
    state.PauseTiming();
    if (before == Before::EvictedCaches) EvictCaches();
    if (before == Before::Pause) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state.ResumeTiming();
}

}  // namespace poekhali::bench
