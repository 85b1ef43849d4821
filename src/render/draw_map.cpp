#include "render/draw_map.h"

#include <string>

#include "shell/game_error.h"
#include "world/number.h"

namespace poekhali {

namespace {

// The view's rows must lie inside the map: a map with fewer than 14 rows (or a
// view scrolled past its last row) cannot be drawn.
std::string_view ViewLine(const Game& game, Layer layer, std::int32_t row) {
    if (!game.map.HasRow(row))
        throw GameError("Окно карты показывает ряд " + std::to_string(row) + ", а в карте " + game.map.Path() +
                        " только ряды 0.." + std::to_string(game.map.MapMaxY) + " (MapMaxY = " +
                        std::to_string(game.map.MapMaxY) + "; окну нужно не меньше 14 рядов)");
    return game.map.LineOrEmpty(layer, row);
}

[[noreturn]] void BadCode(const Game& game, Layer layer, std::int32_t row, std::int32_t column, std::string_view code,
                          const std::string& why) {
    throw GameError("Код «" + std::string(code) + "» " + why + ": " + game.map.Where(layer, row, column));
}

std::int32_t PictureNumber(const Game& game, Layer layer, std::int32_t row, std::int32_t column,
                           std::string_view code, std::int32_t count, const char* set) {
    if (code.empty()) BadCode(game, layer, row, column, code, "пуст: строка слоя кончается раньше этой клетки");
    const auto n = ParseNumber(code);
    if (!n) BadCode(game, layer, row, column, code, "не число");
    if (*n < 0 || *n >= count)
        BadCode(game, layer, row, column, code,
                std::string("не номер картинки набора ") + set + " (есть 0.." + std::to_string(count - 1) + ")");
    return *n;
}

}  // namespace

void DrawEarthCell(const Game& game, const SpriteSets& sprites, MapCanvas& canvas, std::int32_t column,
                   std::int32_t row, std::int32_t x, std::int32_t y) {
    const std::string_view code = CellCode(ViewLine(game, Layer::Earth, row), column);
    const std::int32_t n = PictureNumber(game, Layer::Earth, row, column, code, kEarthCount, "imgEarth");
    PaintScaled(canvas.picMap, sprites.Earth(n), x, y, kCellWidth, kCellHeight);
}

void DrawObjectCell(const Game& game, const SpriteSets& sprites, MapCanvas& canvas, std::int32_t column,
                    std::int32_t row, std::int32_t x, std::int32_t y) {
    const std::string_view code = CellCode(ViewLine(game, Layer::Object, row), column);
    if (code.empty() || code == "close" || code == "     ") return;
    const std::int32_t n = PictureNumber(game, Layer::Object, row, column, code, kObjectCount, "imgObjectPic");
    // The sprite is copied straight from its set rather than through the
    // scratch surfaces: the pixels are the same as MERGEPAINT with the mask
    // followed by SRCAND with the picture, at the picture's own size.
    const Surface& mask = sprites.ObjectMask(n);
    const Surface& picture = sprites.ObjectPic(n);
    MaskedCopy(canvas.picMap, x, y, mask.width, mask.height, mask, picture);
}

void DrawHero(const Game& game, const SpriteSets& sprites, MapCanvas& canvas) {
    const std::int32_t dir = game.s.HeroDir;
    // The hero's size is fixed at one cell, whatever the picture's size.
    MaskedCopy(canvas.picMap, game.s.HeroPixelX, game.s.HeroPixelY, kCellWidth, kCellHeight, sprites.HeroMask(dir),
               sprites.HeroPic(dir));
}

void DrawMap(const Game& game, const SpriteSets& sprites, MapCanvas& canvas) {
    const std::int32_t mapX = game.s.MapX;
    const std::int32_t mapY = game.s.MapY;
    // Terrain of every view cell first, so no terrain covers an object that
    // reaches over a neighbouring cell.
    for (std::int32_t i = 0; i < kViewRows; ++i)
        for (std::int32_t j = 0; j < kViewColumns; ++j)
            DrawEarthCell(game, sprites, canvas, mapX + j, mapY + i, kCellWidth * j, kCellHeight * i);
    for (std::int32_t i = 0; i < kViewRows; ++i)
        for (std::int32_t j = 0; j < kViewColumns; ++j)
            DrawObjectCell(game, sprites, canvas, mapX + j, mapY + i, kCellWidth * j, kCellHeight * i);
    DrawHero(game, sprites, canvas);
}

}  // namespace poekhali
