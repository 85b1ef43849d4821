// The same view as BM_DrawFrame/map:20 (the same terrain tiles, the same
// one-cell objects in every one of the 17 × 14 cells, the hero) composed the
// ways a game would compose it without our raster copy: QPainter drawing
// premultiplied-alpha sprites, SDL2 software surfaces with RLE colour keys,
// and SDL2 alpha blending. Each peer is built from the game's own pictures
// and masks; the counter `differing_pixels` says how many pixels of its frame
// differ from ours (0: the same view). The terrain covers the whole view, so
// no peer clears it first (nor does our frame, band by band).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <cstring>
#include <set>

#include "bench_maps.h"
#include "render/draw_map.h"
#include "game/frame.h"
#include "world/map_format.h"

namespace poekhali::bench {
namespace {

constexpr std::int32_t kCells = kViewRows * kViewColumns;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// What the view shows: the picture numbers of every view cell and the hero.
struct ViewPlan {
    std::array<std::int32_t, kCells> earth{};
    std::array<std::int32_t, kCells> object{};  // -1: none
    std::int32_t heroX = 0, heroY = 0, heroDir = 0;
};

std::int32_t Number(const Game& game, Layer layer, std::int32_t row, std::int32_t column) {
    const std::string_view code = CellCode(game.map.LineOrEmpty(layer, row), column);
    const PictureCode picture = layer == Layer::Earth ? ReadEarthCode(code) : ReadObjectCode(code);
    return picture.Draws() ? picture.number : -1;
}

const Game& ViewGame() {
    static const std::unique_ptr<Game> game = GameOnMap(19, 19, OneCellObjects(Sprites()));
    return *game;
}

const ViewPlan& Plan() {
    static const ViewPlan plan = [] {
        const Game& game = ViewGame();
        ViewPlan p;
        for (std::int32_t i = 0; i < kViewRows; ++i)
            for (std::int32_t j = 0; j < kViewColumns; ++j) {
                p.earth[i * kViewColumns + j] = Number(game, Layer::Earth, game.s.MapY + i, game.s.MapX + j);
                p.object[i * kViewColumns + j] = Number(game, Layer::Object, game.s.MapY + i, game.s.MapX + j);
            }
        p.heroX = game.s.HeroPixelX;
        p.heroY = game.s.HeroPixelY;
        p.heroDir = game.s.HeroDir;
        return p;
    }();
    return plan;
}

// Our frame of the same view, to compare the peers with.
const Surface& OurFrame() {
    static const Surface frame = [] {
        const std::unique_ptr<Game> game = GameOnMap(19, 19, OneCellObjects(Sprites()));
        MapCanvas canvas;
        DrawFrame(*game, Sprites(), canvas);
        return canvas.picMap;
    }();
    return frame;
}

// Pixels (x, y) of a 0xAARRGGBB frame with its own row stride that differ
// from ours in colour.
std::int64_t Differing(const std::uint8_t* bits, std::size_t stride) {
    const Surface& ours = OurFrame();
    std::int64_t n = 0;
    for (std::int32_t y = 0; y < ours.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bits + stride * static_cast<std::size_t>(y));
        for (std::int32_t x = 0; x < ours.width; ++x) n += ((row[x] ^ ours.Row(y)[x]) & 0xFFFFFFu) != 0;
    }
    return n;
}

void Finish(benchmark::State& state, std::int64_t differing) {
    state.counters["differing_pixels"] = static_cast<double>(differing);
    state.SetBytesProcessed(state.iterations() * kMapViewWidth * kMapViewHeight * 4);
}

// A sprite as one picture: the picture's colour where the mask is black, and
// `outside` elsewhere (the pictures' surround is white, so the ground shows
// there in our frame).
template <typename Pixel>
void ForEachSpritePixel(const Surface& mask, const Surface& picture, Pixel pixel) {
    for (std::int32_t y = 0; y < mask.height; ++y)
        for (std::int32_t x = 0; x < mask.width; ++x) pixel(x, y, mask.At(x, y) == 0, picture.At(x, y));
}

// --- QPainter -------------------------------------------------------------

QImage TileImage(const Surface& tile) {
    QImage image(tile.width, tile.height, QImage::Format_RGB32);
    for (std::int32_t y = 0; y < tile.height; ++y)
        std::memcpy(image.scanLine(y), tile.Row(y), static_cast<std::size_t>(tile.width) * 4);
    return image;
}

QImage PremultipliedSprite(const Surface& mask, const Surface& picture) {
    QImage image(mask.width, mask.height, QImage::Format_ARGB32_Premultiplied);
    ForEachSpritePixel(mask, picture, [&](std::int32_t x, std::int32_t y, bool figure, Rgb colour) {
        reinterpret_cast<std::uint32_t*>(image.scanLine(y))[x] = figure ? (kOpaque | colour) : 0u;
    });
    return image;
}

void BM_PeerQPainter(benchmark::State& state) {
    const SpriteSets& sets = Sprites();
    const ViewPlan& plan = Plan();
    std::vector<QImage> earth, objects, hero;
    for (std::int32_t n = 0; n < kEarthCount; ++n) earth.push_back(TileImage(sets.Earth(n)));
    for (std::int32_t n = 0; n < kObjectCount; ++n) objects.push_back(PremultipliedSprite(sets.ObjectMask(n), sets.ObjectPic(n)));
    for (std::int32_t d = 0; d < kHeroCount; ++d) hero.push_back(PremultipliedSprite(sets.HeroMask(d), sets.HeroPic(d)));
    QImage view(kMapViewWidth, kMapViewHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&view);
        for (std::int32_t c = 0; c < kCells; ++c)
            painter.drawImage(kCellWidth * (c % kViewColumns), kCellHeight * (c / kViewColumns),
                              earth[static_cast<std::size_t>(plan.earth[c])]);
        for (std::int32_t c = 0; c < kCells; ++c)
            if (plan.object[c] >= 0)
                painter.drawImage(kCellWidth * (c % kViewColumns), kCellHeight * (c / kViewColumns),
                                  objects[static_cast<std::size_t>(plan.object[c])]);
        painter.drawImage(plan.heroX, plan.heroY, hero[static_cast<std::size_t>(plan.heroDir)]);
        painter.end();
        benchmark::DoNotOptimize(view.constBits());
        benchmark::ClobberMemory();
    }
    Finish(state, Differing(view.constBits(), static_cast<std::size_t>(view.bytesPerLine())));
}
BENCHMARK(BM_PeerQPainter);

// --- SDL2 software surfaces -----------------------------------------------

struct SdlSurface {
    SDL_Surface* s = nullptr;
    explicit SdlSurface(SDL_Surface* surface) : s(surface) {
        if (!s) throw std::runtime_error(SDL_GetError());
    }
    SdlSurface(SdlSurface&& o) noexcept : s(o.s) { o.s = nullptr; }
    SdlSurface(const SdlSurface&) = delete;
    ~SdlSurface() { SDL_FreeSurface(s); }
    std::uint32_t* Row(std::int32_t y) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + s->pitch * y);
    }
};

SdlSurface NewSdlSurface(std::int32_t w, std::int32_t h, std::uint32_t format) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
}

SdlSurface SdlTile(const Surface& tile) {
    SdlSurface s = NewSdlSurface(tile.width, tile.height, SDL_PIXELFORMAT_XRGB8888);
    for (std::int32_t y = 0; y < tile.height; ++y)
        std::memcpy(s.Row(y), tile.Row(y), static_cast<std::size_t>(tile.width) * 4);
    return s;
}

// A colour-keyed sprite: the key is a colour that the figure does not use.
SdlSurface ColourKeySprite(const Surface& mask, const Surface& picture) {
    std::set<Rgb> used;
    ForEachSpritePixel(mask, picture, [&](std::int32_t, std::int32_t, bool figure, Rgb colour) {
        if (figure) used.insert(colour);
    });
    Rgb key = MakeRgb(255, 0, 255);
    while (used.count(key)) --key;
    SdlSurface s = NewSdlSurface(mask.width, mask.height, SDL_PIXELFORMAT_XRGB8888);
    ForEachSpritePixel(mask, picture, [&](std::int32_t x, std::int32_t y, bool figure, Rgb colour) {
        s.Row(y)[x] = kOpaque | (figure ? colour : key);
    });
    SDL_SetColorKey(s.s, SDL_TRUE, kOpaque | key);
    SDL_SetSurfaceRLE(s.s, 1);
    return s;
}

SdlSurface AlphaSprite(const Surface& mask, const Surface& picture) {
    SdlSurface s = NewSdlSurface(mask.width, mask.height, SDL_PIXELFORMAT_ARGB8888);
    ForEachSpritePixel(mask, picture, [&](std::int32_t x, std::int32_t y, bool figure, Rgb colour) {
        s.Row(y)[x] = figure ? (kOpaque | colour) : colour;
    });
    SDL_SetSurfaceBlendMode(s.s, SDL_BLENDMODE_BLEND);
    return s;
}

template <typename MakeSprite>
void RunSdl(benchmark::State& state, MakeSprite makeSprite, Before before = Before::Nothing) {
    const SpriteSets& sets = Sprites();
    const ViewPlan& plan = Plan();
    std::vector<SdlSurface> earth, objects, hero;
    for (std::int32_t n = 0; n < kEarthCount; ++n) earth.push_back(SdlTile(sets.Earth(n)));
    for (std::int32_t n = 0; n < kObjectCount; ++n) objects.push_back(makeSprite(sets.ObjectMask(n), sets.ObjectPic(n)));
    for (std::int32_t d = 0; d < kHeroCount; ++d) hero.push_back(makeSprite(sets.HeroMask(d), sets.HeroPic(d)));
    SdlSurface view = NewSdlSurface(kMapViewWidth, kMapViewHeight, SDL_PIXELFORMAT_XRGB8888);
    // A first blit encodes the RLE sprites; that is set-up, not a frame.
    for (SdlSurface& o : objects) SDL_BlitSurface(o.s, nullptr, view.s, nullptr);
    for (auto _ : state) {
        PrepareFrame(state, before);
        for (std::int32_t c = 0; c < kCells; ++c) {
            SDL_Rect at{kCellWidth * (c % kViewColumns), kCellHeight * (c / kViewColumns), 0, 0};
            SDL_BlitSurface(earth[static_cast<std::size_t>(plan.earth[c])].s, nullptr, view.s, &at);
        }
        for (std::int32_t c = 0; c < kCells; ++c)
            if (plan.object[c] >= 0) {
                SDL_Rect at{kCellWidth * (c % kViewColumns), kCellHeight * (c / kViewColumns), 0, 0};
                SDL_BlitSurface(objects[static_cast<std::size_t>(plan.object[c])].s, nullptr, view.s, &at);
            }
        SDL_Rect at{plan.heroX, plan.heroY, 0, 0};
        SDL_BlitSurface(hero[static_cast<std::size_t>(plan.heroDir)].s, nullptr, view.s, &at);
        benchmark::DoNotOptimize(view.s->pixels);
        benchmark::ClobberMemory();
    }
    Finish(state, Differing(static_cast<const std::uint8_t*>(view.s->pixels), static_cast<std::size_t>(view.s->pitch)));
}

void BM_PeerSdlColourKeyRle(benchmark::State& state) { RunSdl(state, ColourKeySprite); }
BENCHMARK(BM_PeerSdlColourKeyRle);

// The same, each frame after the caches were written over (see BM_DrawFrameCold).
void BM_PeerSdlColourKeyRleCold(benchmark::State& state) { RunSdl(state, ColourKeySprite, Before::EvictedCaches); }
BENCHMARK(BM_PeerSdlColourKeyRleCold);

// The same, each frame after 10 ms asleep (see BM_DrawFrameAfterPause).
void BM_PeerSdlColourKeyRleAfterPause(benchmark::State& state) { RunSdl(state, ColourKeySprite, Before::Pause); }
BENCHMARK(BM_PeerSdlColourKeyRleAfterPause)->MinTime(0.05);

void BM_PeerSdlAlphaBlend(benchmark::State& state) { RunSdl(state, AlphaSprite); }
BENCHMARK(BM_PeerSdlAlphaBlend);

}  // namespace
}  // namespace poekhali::bench
