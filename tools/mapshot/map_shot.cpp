#include "map_shot.h"

#include <cstdint>
#include <string>

#include "render/draw_map.h"
#include "render/map_canvas.h"
#include "core/game_error.h"
#include "world/number.h"

namespace mapshot {

std::optional<Region> ParseRegion(std::string_view text) {
    std::int32_t values[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto n = poekhali::ParseNumber(text.substr(0, comma));
        if (!n || *n < 0) return std::nullopt;
        values[i] = *n;
        text.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    if (values[2] == 0 || values[3] == 0) return std::nullopt;
    return Region{values[0], values[1], values[2], values[3]};
}

Region WholeMap(const poekhali::Game& game) {
    // A size line at the top of i32 announces more columns than a region can
    // count; Shot refuses such a picture anyway.
    auto count = [](std::int32_t max) { return max == INT32_MAX ? max : max + 1; };
    return {0, 0, count(game.map.MapMaxX), count(game.map.MapMaxY)};
}

poekhali::Surface Shot(const poekhali::Game& game, const poekhali::SpriteSets& sprites, const Region& region) {
    const std::int64_t right = static_cast<std::int64_t>(region.column) + region.width;
    const std::int64_t bottom = static_cast<std::int64_t>(region.row) + region.height;
    if (region.column < 0 || region.row < 0 || region.width <= 0 || region.height <= 0 ||
        right > static_cast<std::int64_t>(game.map.MapMaxX) + 1 || bottom > static_cast<std::int64_t>(game.map.MapMaxY) + 1)
        throw poekhali::GameError("Область " + std::to_string(region.column) + "," + std::to_string(region.row) + "," +
                                  std::to_string(region.width) + "," + std::to_string(region.height) +
                                  " выходит за карту " + game.map.Path() + " (" +
                                  std::to_string(game.map.MapMaxX + 1) + " × " +
                                  std::to_string(game.map.MapMaxY + 1) + " клеток)");
    // A picture past this many pixels (about 16 000 × 16 000) would not be
    // looked at whole: ask for a region instead of exhausting the memory.
    // Compared by division: for a map of two billion rows and columns the
    // product of the two sides would pass i64.
    constexpr std::int64_t kMostPixels = std::int64_t{1} << 28;
    const std::int64_t wide = static_cast<std::int64_t>(region.width) * poekhali::kCellWidth;
    const std::int64_t high = static_cast<std::int64_t>(region.height) * poekhali::kCellHeight;
    if (wide > kMostPixels / high)
        throw poekhali::GameError("Область " + std::to_string(region.width) + " × " + std::to_string(region.height) +
                                  " клеток слишком велика для одной картинки; укажите часть карты");
    poekhali::MapCanvas canvas;
    canvas.picMap = poekhali::Surface(region.width * poekhali::kCellWidth, region.height * poekhali::kCellHeight);
    for (std::int32_t i = 0; i < region.height; ++i)
        for (std::int32_t j = 0; j < region.width; ++j)
            poekhali::DrawEarthCell(game, sprites, canvas, region.column + j, region.row + i,
                                    poekhali::kCellWidth * j, poekhali::kCellHeight * i);
    for (std::int32_t i = 0; i < region.height; ++i)
        for (std::int32_t j = 0; j < region.width; ++j)
            poekhali::DrawObjectCell(game, sprites, canvas, region.column + j, region.row + i,
                                     poekhali::kCellWidth * j, poekhali::kCellHeight * i);
    return std::move(canvas.picMap);
}

}  // namespace mapshot
