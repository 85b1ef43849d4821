// The rows a frame leaves unflagged are the rows of the frame last shown,
// pixel for pixel; and the rows a frame does not write again already hold
// what it draws, so every frame equals the same frame drawn on a fresh
// canvas. Drawn with the real pictures and the real text printer through
// many frames of walking, turning, scrolling, a map whose cells change, the
// console and the overlay coming and going, frames not shown and a frame a
// fault left half drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/game_error.h"
#include "game/frame.h"
#include "game/load_step.h"
#include "media/qt_assets.h"
#include "media/qt_text_printer.h"
#include "render/draw_map.h"
#include "support/map_fixture.h"

namespace poekhali {
namespace {

using test::MapBuilder;

constexpr int kMaxX = 40, kMaxY = 30;

// Two maps that differ in some cells near the view's corner, and a third with
// a code no picture has there.
MapBuilder Terrain() {
    MapBuilder map(kMaxX, kMaxY);
    for (int r = 0; r <= kMaxY; ++r)
        for (int c = 0; c <= kMaxX; ++c) {
            map.Set(Layer::Earth, r, c, "000" + std::to_string(10 + (r * 7 + c * 3) % 20));
            if ((r * 5 + c) % 4 == 0) map.Set(Layer::Object, r, c, PictureCodeText((r * 13 + c * 11) % kObjectPictures));
        }
    return map;
}

std::int32_t ChangedRowCount(const std::vector<std::uint8_t>& rows) {
    std::int32_t n = 0;
    for (const std::uint8_t flag : rows) n += flag != 0;
    return n;
}

TEST(FrameRows, RowsLeftUnflaggedAreThoseOfTheFrameLastShown) {
    const SpriteSets sprites = LoadSpriteSets();
    MapBuilder a = Terrain();
    MapBuilder b = Terrain();
    b.Set(Layer::Earth, 4, 5, "00003").Set(Layer::Object, 6, 7, "00055").Set(Layer::Object, 2, 9, std::string(kBlankCode));
    b.Set(Layer::Object, 9, 2, "00120").Set(Layer::Earth, 13, 15, "00024");
    MapBuilder bad = Terrain();
    bad.Set(Layer::Object, 8, 8, "00999");
    MapState other = b.Build();

    Game game;
    LoadStep(game, a.Build());
    MapCanvas canvas;
    QtTextPrinter printer(canvas.picMap);
    canvas.printer = &printer;
    Surface shown;  // what the screen was last given
    // The same frames, each drawn on a canvas that holds no frame before it.
    MapCanvas whole;
    QtTextPrinter wholePrinter(whole.picMap);
    whole.printer = &wholePrinter;

    std::mt19937 random(20261212);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    int partialFrames = 0, stillFrames = 0, heroFrames = 0;
    bool lastShown = false;  // the frame before this one was shown
    for (int step = 0; step < 600; ++step) {
        const int action = step < 2 ? 0 : pick(0, 11);
        bool heroOnly = false;
        switch (action) {
            case 1:
                game.s.HeroPixelX = std::clamp(game.s.HeroPixelX + pick(-9, 9), -40, 600);
                game.s.HeroPixelY = std::clamp(game.s.HeroPixelY + pick(-9, 9), -40, 540);
                heroOnly = true;
                break;
            case 2: game.s.HeroDir = pick(0, 3); heroOnly = true; break;
            case 3:
                game.s.MapX = std::clamp(game.s.MapX + pick(-1, 1), 0, kMaxX - 17);
                game.s.MapY = std::clamp(game.s.MapY + pick(-1, 1), 0, kMaxY - 13);
                break;
            case 4: std::swap(game.map, other); break;
            case 5: game.s.ConsoleOn = game.s.ConsoleOn == kTrue ? kFalse : kTrue; break;
            case 6:
                if (pick(0, 3) == 0) game.s.ConsoleHistory[static_cast<std::size_t>(pick(0, 11))] = "строка " + std::to_string(step);
                else game.s.ConsoleText += static_cast<char>('a' + pick(0, 25));
                break;
            case 7: game.s.OverlayOn = game.s.OverlayOn == kTrue ? kFalse : kTrue; break;
            case 8: game.s.OverlayPage = pick(1, 2); game.s.Fps = pick(90, 101); break;
            case 9: {
                // A fault in the middle of a frame: the surface is left as
                // the fault left it, and the window shows it whole.
                MapState broken = bad.Build();
                std::swap(game.map, broken);
                const std::int32_t mapX = game.s.MapX, mapY = game.s.MapY;
                game.s.MapX = 0, game.s.MapY = 0;
                EXPECT_THROW(DrawFrame(game, sprites, canvas), GameError);
                std::swap(game.map, broken);
                game.s.MapX = mapX, game.s.MapY = mapY;
                EXPECT_EQ(canvas.changed.RowsToCompare(), nullptr) << "step " << step;
                shown = canvas.picMap;
                canvas.changed.Shown();
                lastShown = false;  // the next frame is compared whole
                continue;
            }
            default: break;
        }
        const bool showIt = action != 10;  // 10: a frame drawn but never shown
        const std::int32_t frameCount = game.s.FrameCount;
        whole.changed.Touched();
        DrawFrame(game, sprites, whole);
        game.s.FrameCount = frameCount;
        DrawFrame(game, sprites, canvas);
        const auto rowBytes = 4 * static_cast<std::size_t>(whole.picMap.width);
        for (std::int32_t y = 0; y < whole.picMap.height; ++y)
            ASSERT_EQ(std::memcmp(canvas.picMap.Row(y), whole.picMap.Row(y), rowBytes), 0)
                << "row " << y << " is not the frame's at step " << step << ", action " << action;
        const std::vector<std::uint8_t>* rows = canvas.changed.RowsToCompare();
        if (rows) {
            ++partialFrames;
            ASSERT_EQ(rows->size(), static_cast<std::size_t>(canvas.picMap.height));
            for (std::int32_t y = 0; y < canvas.picMap.height; ++y) {
                if ((*rows)[static_cast<std::size_t>(y)]) continue;
                ASSERT_EQ(std::memcmp(canvas.picMap.Row(y), shown.Row(y), 4 * static_cast<std::size_t>(shown.width)), 0)
                    << "row " << y << " changed unflagged at step " << step << ", action " << action;
            }
            // Nothing changed since the last frame shown: nothing to compare.
            if (action == 0 && lastShown) {
                EXPECT_EQ(ChangedRowCount(*rows), 0) << "step " << step;
                ++stillFrames;
            }
            // The hero alone moved: at most the rows of his two places.
            if (heroOnly && lastShown) {
                EXPECT_LE(ChangedRowCount(*rows), 2 * 36) << "step " << step;
                ++heroFrames;
            }
        }
        if (showIt) {
            shown = canvas.picMap;
            canvas.changed.Shown();
        }
        lastShown = showIt;
    }
    // The run saw the cases it is about.
    EXPECT_GT(partialFrames, 300);
    EXPECT_GT(stillFrames, 20);
    EXPECT_GT(heroFrames, 40);
}

// Each object picture put into a cell of the frame the canvas holds, then
// taken away again: each time the canvas holds what a canvas with no frame
// before draws. The large pictures reach over the neighbouring cells, into
// the bands below and past the view's right and lower edges, so bands
// composed apart and copied in part lose nothing there either.
TEST(FrameRows, EachObjectPutIntoAndTakenFromAFrameLeavesTheWholeFrame) {
    const SpriteSets sprites = LoadSpriteSets();
    const MapBuilder plain = Terrain();
    Game game;
    LoadStep(game, plain.Build());
    MapCanvas canvas, whole;
    DrawFrame(game, sprites, canvas);
    const auto rowBytes = 4 * static_cast<std::size_t>(canvas.picMap.width);
    // View cells (row, column): inside, the last row and column, the hero's.
    const std::pair<int, int> places[] = {{3, 2}, {13, 16}, {6, 7}, {9, 15}};
    for (std::int32_t n = 0; n < kObjectPictures; ++n)
        for (const auto& [row, column] : places) {
            MapBuilder with = plain;
            with.Set(Layer::Object, game.s.MapY + row, game.s.MapX + column, PictureCodeText(n));
            for (const MapBuilder* map : {static_cast<const MapBuilder*>(&with), &plain}) {
                game.map = map->Build();
                DrawFrame(game, sprites, canvas);
                whole.changed.Touched();
                DrawFrame(game, sprites, whole);
                for (std::int32_t y = 0; y < whole.picMap.height; ++y)
                    ASSERT_EQ(std::memcmp(canvas.picMap.Row(y), whole.picMap.Row(y), rowBytes), 0)
                        << "row " << y << ", picture " << n << (map == &with ? " put" : " taken") << " at view cell "
                        << row << ", " << column;
            }
        }
}

}  // namespace
}  // namespace poekhali
