#pragma once
// Fixture maps and a fixed generator and clock for the walking, cell action
// and gathering tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "state/game.h"
#include "game/load_step.h"
#include "support/map_fixture.h"

namespace poekhali::test {

// A generator that plays a fixed sequence, cycling, and starts it over at
// every re-seed (as a real generator does when seeded with the same time).
class FakeRandom final : public Random {
public:
    explicit FakeRandom(std::vector<float> values, std::vector<float>* seeds = nullptr)
        : values_(std::move(values)), seeds_(seeds) {}
    void Seed(float seed) override {
        if (seeds_) seeds_->push_back(seed);
        next_ = 0;
    }
    float Next() override {
        ++draws;
        const float v = values_[next_ % values_.size()];
        ++next_;
        return v;
    }
    int draws = 0;

private:
    std::vector<float> values_;
    std::vector<float>* seeds_;
    std::size_t next_ = 0;
};

// One cell's code in one layer, written over the map's default.
struct CellCodeAt {
    std::int32_t column;
    std::int32_t row;
    Layer layer;
    std::string code;
};

// A (maxX + 1) × (maxY + 1) map: terrain 1 everywhere, an outer ring of
// "close" when `ring` is set, every other code five blanks, then `cells`.
// A code shorter than five characters cuts its row short there.
inline std::string PlayMap(int maxX, int maxY, const std::vector<CellCodeAt>& cells = {}, bool ring = true) {
    std::vector<std::vector<std::vector<std::string>>> codes(
        kLayerCount, std::vector<std::vector<std::string>>(maxY + 1, std::vector<std::string>(maxX + 1, "     ")));
    for (int r = 0; r <= maxY; ++r)
        for (int c = 0; c <= maxX; ++c) {
            codes[static_cast<int>(Layer::Earth)][r][c] = "00001";
            if (ring && (r == 0 || r == maxY || c == 0 || c == maxX))
                codes[static_cast<int>(Layer::Object)][r][c] = "close";
        }
    for (const CellCodeAt& cell : cells) codes[static_cast<int>(cell.layer)][cell.row][cell.column] = cell.code;
    std::vector<std::string> lines{std::to_string(maxY), std::to_string(maxX)};
    for (int r = 0; r <= maxY; ++r)
        for (int layer = 0; layer < kLayerCount; ++layer) {
            std::string line;
            for (int c = 0; c <= maxX; ++c) {
                const std::string& code = codes[layer][r][c];
                line += code;
                if (code.size() < 5) break;
            }
            lines.push_back(line);
        }
    lines.push_back("");
    return Crlf(lines);
}

inline constexpr float kFixedTime = 43200.5f;

// A game after the load step on `mapText`, with a fixed clock and a fixed
// generator (0.5 forever unless the test sets its own).
inline Game LoadedGame(const std::string& mapText) {
    Game game;
    LoadStep(game, MapFromText(mapText));
    game.timeOfDay = [] { return kFixedTime; };
    game.random = std::make_unique<FakeRandom>(std::vector<float>{0.5f});
    return game;
}

// Puts the view at (mapX, mapY) and the hero at (heroX, heroY), at rest,
// with the pixel position that goes with them.
inline void PlaceHero(Game& game, std::int32_t mapX, std::int32_t mapY, std::int32_t heroX, std::int32_t heroY) {
    GameState& s = game.s;
    s.MapX = mapX;
    s.MapY = mapY;
    s.HeroX = s.TargetX = heroX;
    s.HeroY = s.TargetY = heroY;
    s.HeroPixelX = kCellWidth * (heroX - mapX);
    s.HeroPixelY = kCellHeight * (heroY - mapY);
}

}  // namespace poekhali::test
