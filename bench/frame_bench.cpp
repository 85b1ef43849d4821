// One frame of the map view, next to a plain copy of the view's pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench_maps.h"
#include "render/draw_map.h"
#include "render/cell_strip.h"
#include "render/sprite_figure.h"
#include "media/qt_text_printer.h"
#include "core/checked.h"
#include "debug/console.h"
#include "debug/overlay.h"
#include "game/frame.h"
#include "game/load_step.h"

namespace poekhali::bench {
namespace {

// Which rows of the canvas each frame writes: all of them, as a frame drawn
// on a canvas that holds no frame yet (the figure the goals are judged by);
// or those a still view changes, as at each tick of the game while the hero
// stands (every row is still composed).
enum class Rows { All, Changed };

void RunFrames(benchmark::State& state, Game& game, MapCanvas& canvas, Before before = Before::Nothing,
               Rows rows = Rows::All) {
    for (auto _ : state) {
        PrepareFrame(state, before);
        if (rows == Rows::All) canvas.changed.Touched();
        DrawFrame(game, Sprites(), canvas);
        benchmark::DoNotOptimize(canvas.picMap.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kMapViewWidth * kMapViewHeight * 4);
}

// The yardstick: copying the finished view once, 560 × 504 × 4 bytes.
void BM_ViewCopy(benchmark::State& state) {
    const Surface from(kMapViewWidth, kMapViewHeight, MakeRgb(1, 2, 3));
    Surface to(kMapViewWidth, kMapViewHeight);
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.pixels.data());
        std::copy(from.pixels.begin(), from.pixels.end(), to.pixels.begin());
        benchmark::DoNotOptimize(to.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kMapViewWidth * kMapViewHeight * 4);
}
BENCHMARK(BM_ViewCopy);

// Every view cell holds a one-cell object; map of 20 × 20 or 1000 × 1000 cells.
void BM_DrawFrame(benchmark::State& state) {
    const auto size = static_cast<std::int32_t>(state.range(0));
    auto game = GameOnMap(size - 1, size - 1, OneCellObjects(Sprites()));
    MapCanvas canvas;
    RunFrames(state, *game, canvas);
}
BENCHMARK(BM_DrawFrame)->ArgName("map")->Arg(20)->Arg(1000);

// The same frame, each one after other work has pushed the view and the
// pictures out of the core's caches, as in the game between two ticks.
void BM_DrawFrameCold(benchmark::State& state) {
    auto game = GameOnMap(19, 19, OneCellObjects(Sprites()));
    MapCanvas canvas;
    RunFrames(state, *game, canvas, Before::EvictedCaches);
}
BENCHMARK(BM_DrawFrameCold);

// The same frame, each one after 10 ms asleep, as the frame timer wakes the
// game. The timed part is a fiftieth of each round: few rounds are timed.
void BM_DrawFrameAfterPause(benchmark::State& state) {
    auto game = GameOnMap(19, 19, OneCellObjects(Sprites()));
    MapCanvas canvas;
    RunFrames(state, *game, canvas, Before::Pause);
}
BENCHMARK(BM_DrawFrameAfterPause)->MinTime(0.05);

// The frame of BM_DrawFrame/map:20 drawn again and again on a still view, as
// the game does while the hero stands: only the hero's rows are written.
void BM_DrawFrameStanding(benchmark::State& state) {
    auto game = GameOnMap(19, 19, OneCellObjects(Sprites()));
    MapCanvas canvas;
    RunFrames(state, *game, canvas, Before::Nothing, Rows::Changed);
}
BENCHMARK(BM_DrawFrameStanding);

// The same, each one after 10 ms asleep: the game standing, tick by tick.
void BM_DrawFrameStandingAfterPause(benchmark::State& state) {
    auto game = GameOnMap(19, 19, OneCellObjects(Sprites()));
    MapCanvas canvas;
    RunFrames(state, *game, canvas, Before::Pause, Rows::Changed);
}
BENCHMARK(BM_DrawFrameStandingAfterPause)->MinTime(0.05);

// The shipped world at the hero's first view, whose cells mostly hold no
// object, unlike the maps above: drawn whole (standing:0, as at each scroll
// step) and on a still view (standing:1, as at each tick while he stands).
void BM_DrawFrameShippedWorld(benchmark::State& state) {
    Game game;
    LoadStep(game, POEKHALI_SOURCE_DIR "/test2.txt");
    MapCanvas canvas;
    RunFrames(state, game, canvas, Before::Nothing, state.range(0) ? Rows::Changed : Rows::All);
}
BENCHMARK(BM_DrawFrameShippedWorld)->ArgName("standing")->Arg(0)->Arg(1);

// The frame of BM_DrawFrame/map:20 with the view rows written in blocks of
// each width this processor has (0: AVX-512, 1: AVX2, 2: plain), to compare
// them; a width the processor lacks is skipped.
void BM_DrawFrameBlocks(benchmark::State& state) {
    const auto width = static_cast<BlockWidth>(state.range(0));
    const std::vector<BlockWidth> here = BlockWidthsHere();
    if (std::find(here.begin(), here.end(), width) == here.end()) {
        state.SkipWithError("this processor lacks these blocks");
        return;
    }
    auto game = GameOnMap(19, 19, OneCellObjects(Sprites()));
    MapCanvas canvas;
    UseBlockWidth(width);
    RunFrames(state, *game, canvas);
    UseBlockWidth(here.front());
}
BENCHMARK(BM_DrawFrameBlocks)->ArgName("width")->DenseRange(0, 2);

// Every view cell holds an object, cycling through all 157 pictures, the
// large ones included: the most overdraw a map can ask for.
void BM_DrawFrameAllPictures(benchmark::State& state) {
    std::vector<std::int32_t> all(kObjectCount);
    for (std::int32_t n = 0; n < kObjectCount; ++n) all[static_cast<std::size_t>(n)] = n;
    auto game = GameOnMap(19, 19, all);
    MapCanvas canvas;
    RunFrames(state, *game, canvas);
}
BENCHMARK(BM_DrawFrameAllPictures);

// A game with the console open on a full history and the overlay on page 1.
std::unique_ptr<Game> GameWithConsoleAndOverlay() {
    auto game = GameOnMap(19, 19, OneCellObjects(Sprites()));
    for (std::size_t i = 0; i < game->s.ConsoleHistory.size(); ++i)
        game->s.ConsoleHistory[i] = "Command: gm on   строка " + std::to_string(i);
    game->s.ConsoleText = "gm off";
    game->s.ConsoleOn = kTrue;
    game->s.OverlayOn = kTrue;
    game->s.OverlayPage = 1;
    return game;
}

// Their lines alone, printed with real fonts over a still surface: the text's
// own share of BM_DrawFrameConsoleOverlay, whatever the map's frame costs.
void BM_ConsoleOverlayText(benchmark::State& state) {
    const auto game = GameWithConsoleAndOverlay();
    Surface surface(kMapViewWidth, kMapViewHeight, kMapBackground);
    QtTextPrinter printer(surface);
    for (auto _ : state) {
        DrawConsole(*game, printer);
        DrawOverlay(*game, printer);
        benchmark::DoNotOptimize(surface.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConsoleOverlayText);

// The frame with them, printed with real fonts over the surface.
void BM_DrawFrameConsoleOverlay(benchmark::State& state) {
    auto game = GameWithConsoleAndOverlay();
    MapCanvas canvas;
    QtTextPrinter printer(canvas.picMap);
    canvas.printer = &printer;
    RunFrames(state, *game, canvas);
}
BENCHMARK(BM_DrawFrameConsoleOverlay);

}  // namespace
}  // namespace poekhali::bench
