#include "render/draw_map.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_error.h"
#include "render/cell_strip.h"
#include "render/sprite_figure.h"
#include "world/map_format.h"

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

// The picture a code names, or the game's error naming the cell. A blank or
// closed cell of the Object layer gives -1: nothing is drawn.
std::int32_t PictureNumber(const Game& game, Layer layer, std::int32_t row, std::int32_t column,
                           std::string_view code, const PictureCode& read, std::int32_t count, const char* set) {
    switch (read.fault) {
        case PictureFault::None: return read.number;
        case PictureFault::Empty:
            BadCode(game, layer, row, column, code, "пуст: строка слоя кончается раньше этой клетки");
        case PictureFault::NotANumber: BadCode(game, layer, row, column, code, "не число");
        case PictureFault::OutOfRange: break;
    }
    BadCode(game, layer, row, column, code,
            std::string("не номер картинки набора ") + set + " (есть 0.." + std::to_string(count - 1) + ")");
}

// The terrain picture of a cell: its Earth code must name one. `line` is
// the row's Earth line.
std::int32_t EarthNumber(const Game& game, std::string_view line, std::int32_t column, std::int32_t row) {
    const std::string_view code = CellCode(line, column);
    return PictureNumber(game, Layer::Earth, row, column, code, ReadEarthCode(code), kEarthPictures, "imgEarth");
}
std::int32_t EarthNumber(const Game& game, std::int32_t column, std::int32_t row) {
    return EarthNumber(game, ViewLine(game, Layer::Earth, row), column, row);
}
const Surface& EarthPicture(const Game& game, const SpriteSets& sprites, std::int32_t column, std::int32_t row) {
    return sprites.Earth(EarthNumber(game, column, row));
}

// The object picture of a cell, or -1 where nothing is drawn (a closed or
// blank cell, or a code cut off whole by the line's end).
std::int32_t ObjectNumber(const Game& game, std::string_view line, std::int32_t column, std::int32_t row) {
    const std::string_view code = CellCode(line, column);
    return PictureNumber(game, Layer::Object, row, column, code, ReadObjectCode(code), kObjectPictures,
                         "imgObjectPic");
}
std::int32_t ObjectNumber(const Game& game, std::int32_t column, std::int32_t row) {
    return ObjectNumber(game, ViewLine(game, Layer::Object, row), column, row);
}

}  // namespace

void DrawEarthCell(const Game& game, const SpriteSets& sprites, MapCanvas& canvas, std::int32_t column,
                   std::int32_t row, std::int32_t x, std::int32_t y) {
    canvas.changed.Touched();
    PaintScaled(canvas.picMap, EarthPicture(game, sprites, column, row), x, y, kCellWidth, kCellHeight);
}

void DrawObjectCell(const Game& game, const SpriteSets& sprites, MapCanvas& canvas, std::int32_t column,
                    std::int32_t row, std::int32_t x, std::int32_t y) {
    const std::int32_t n = ObjectNumber(game, column, row);
    if (n < 0) return;
    canvas.changed.Touched();
    // The sprite is copied straight from its set rather than through the
    // scratch surfaces: the pixels are the same as MERGEPAINT with the mask
    // followed by SRCAND with the picture, at the picture's own size.
    const Surface& mask = sprites.ObjectMask(n);
    const Surface& picture = sprites.ObjectPic(n);
    MaskedCopy(canvas.picMap, x, y, mask.width, mask.height, mask, picture);
}

void DrawHero(const Game& game, const SpriteSets& sprites, MapCanvas& canvas) {
    const std::int32_t dir = game.s.HeroDir;
    // The hero's size is fixed at one cell, whatever the picture's size: the
    // mask with MERGEPAINT, then the picture with SRCAND, one cell each.
    const std::int32_t x = game.s.HeroPixelX, y = game.s.HeroPixelY;
    canvas.changed.Touched();
    BitBlt(canvas.picMap, x, y, kCellWidth, kCellHeight, sprites.HeroMask(dir), 0, 0, MERGEPAINT);
    BitBlt(canvas.picMap, x, y, kCellWidth, kCellHeight, sprites.HeroPic(dir), 0, 0, SRCAND);
}

namespace {

// The hero drawn from its prepared figure: the pixels of DrawHero.
void DrawHeroFigure(const Game& game, const SpriteSets& sprites, MapCanvas& canvas) {
    DrawFigure(canvas.picMap, game.s.HeroPixelX, game.s.HeroPixelY, sprites.HeroFigure(game.s.HeroDir));
}

// The prepared pictures of one view cell, looked up before anything is drawn.
struct ViewCell {
    const Surface* tile = nullptr;
    const SpriteFigure* figure = nullptr;  // null: no object drawn
    // The figure is drawn with its cell's terrain, in the same pass.
    bool withTerrain = false;
};
using ViewCells = std::array<ViewCell, kViewRows * kViewColumns>;

// Every code of the grid, terrain then objects, row by row: a bad code fails
// here, in the order the two drawing passes would meet it.
void ReadViewCells(const Game& game, const SpriteSets& sprites, ViewCells& cells) {
    const std::int32_t mapX = game.s.MapX;
    const std::int32_t mapY = game.s.MapY;
    // Each row's line is looked up once; a row outside the map fails there,
    // before any of its cells, as its first cell would.
    for (std::int32_t i = 0; i < kViewRows; ++i) {
        const std::string_view line = ViewLine(game, Layer::Earth, mapY + i);
        for (std::int32_t j = 0; j < kViewColumns; ++j)
            cells[i * kViewColumns + j].tile = &sprites.EarthTile(EarthNumber(game, line, mapX + j, mapY + i));
    }
    for (std::int32_t i = 0; i < kViewRows; ++i) {
        const std::string_view line = ViewLine(game, Layer::Object, mapY + i);
        for (std::int32_t j = 0; j < kViewColumns; ++j) {
            const std::int32_t n = ObjectNumber(game, line, mapX + j, mapY + i);
            if (n < 0) continue;
            cells[i * kViewColumns + j].figure = &sprites.ObjectFigure(n);
        }
    }
}

// The bytes of the view's codes, terrain rows then object rows, each row's
// slice of its line (cut short where the line ends) after its length: equal
// bytes name the same pictures and raise the same faults. False, with nothing
// gathered, where a view row lies outside the map or the view starts left of
// it: those views are read code by code, whose faults name the place.
bool GatherViewCodes(const Game& game, std::string& codes) {
    codes.clear();
    const std::int32_t mapX = game.s.MapX;
    const std::int32_t mapY = game.s.MapY;
    // The view's rows are mapY.. mapY + 13: in the map if its first and last are.
    if (mapX < 0 || !game.map.HasRow(mapY) || mapY > game.map.MapMaxY - (kViewRows - 1)) return false;
    const std::size_t start = static_cast<std::size_t>(mapX) * kCodeWidth;
    constexpr std::size_t kRowBytes = std::size_t{kViewColumns} * kCodeWidth;
    static_assert(kRowBytes < 256, "a row's length fits in one byte");
    for (const Layer layer : {Layer::Earth, Layer::Object})
        for (std::int32_t i = 0; i < kViewRows; ++i) {
            const std::string_view line = game.map.LineOrEmpty(layer, mapY + i);
            const std::string_view slice = start < line.size() ? line.substr(start, kRowBytes) : std::string_view();
            codes += static_cast<char>(slice.size());
            codes += slice;
        }
    return true;
}

// ReadViewCells, taking the pictures from the canvas where the view's codes
// are those last read there.
void ReadViewCellsKept(const Game& game, const SpriteSets& sprites, ViewPictures& kept, ViewCells& cells) {
    if (!GatherViewCodes(game, kept.nextCodes)) {
        kept.sprites = nullptr;
        ReadViewCells(game, sprites, cells);
        return;
    }
    if (kept.sprites == &sprites && kept.codes == kept.nextCodes) {
        for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = ViewCell{kept.tiles[k], kept.figures[k], false};
        return;
    }
    kept.sprites = nullptr;
    ReadViewCells(game, sprites, cells);
    kept.codes.swap(kept.nextCodes);
    kept.tiles.resize(cells.size());
    kept.figures.resize(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        kept.tiles[k] = cells[k].tile;
        kept.figures[k] = cells[k].figure;
    }
    kept.sprites = &sprites;
}

// The figures that may be drawn in the same pass as their cell's terrain,
// sooner than the object pass would draw them: those inside their own cell,
// over a tile that fills it, that no figure drawn before them in the object
// pass reaches over. Between the terrain and the object pass nothing else
// touches such a cell, so every pixel of it comes out the same.
void MarkFiguresWithTerrain(ViewCells& cells) {
    // The figures seen so far that reach out of their cell: only these can
    // lie over a later cell.
    struct Box {
        std::int32_t left, top, right, bottom;
    };
    std::array<Box, kViewRows * kViewColumns> reaching;
    std::size_t reachingCount = 0;
    for (std::int32_t i = 0; i < kViewRows; ++i)
        for (std::int32_t j = 0; j < kViewColumns; ++j) {
            ViewCell& cell = cells[i * kViewColumns + j];
            const SpriteFigure* f = cell.figure;
            if (!f) continue;
            const Box box{kCellWidth * j + f->boxX, kCellHeight * i + f->boxY,
                          kCellWidth * j + f->boxX + f->boxWidth, kCellHeight * i + f->boxY + f->boxHeight};
            if (f->boxX + f->boxWidth > kCellWidth || f->boxY + f->boxHeight > kCellHeight) {
                reaching[reachingCount++] = box;
                continue;
            }
            if (cell.tile->width != kCellWidth || cell.tile->height != kCellHeight) continue;
            bool covered = false;
            for (std::size_t k = 0; k < reachingCount && !covered; ++k)
                covered = reaching[k].left < box.right && box.left < reaching[k].right &&
                          reaching[k].top < box.bottom && box.top < reaching[k].bottom;
            cell.withTerrain = !covered;
        }
}

// The view drawn one band of cell rows at a time: the band's own rows first
// filled with the background if one is given, then the terrain of the band's
// cell row, then every object that reaches into the band, in the order of the
// object pass. Each pixel sees the same copies in the same order as with whole
// passes (clear, terrain of all cells, then all objects), so no terrain covers
// an object reaching over a neighbouring cell; and the band stays in the cache
// while it is drawn over. The last band runs to the surface's foot.
//
// With `store` (a flag per row of `dst`), only the flagged rows are written
// to `dst`: a band with rows left unflagged is composed whole in `scratch`,
// and its flagged rows copied from there.
void DrawBands(const ViewCells& cells, Surface& dst, const Rgb* background, const std::vector<std::uint8_t>* store,
               Surface& scratch) {
    // The cells of the object pass, in its order: those whose figure is not
    // drawn with the terrain (on most views, none).
    std::array<std::int32_t, kViewRows * kViewColumns> objectPass;
    std::size_t objectCount = 0;
    for (std::int32_t k = 0; k < kViewRows * kViewColumns; ++k)
        if (cells[k].figure && !cells[k].withTerrain) objectPass[objectCount++] = k;
    if (store && store->size() != static_cast<std::size_t>(std::max(dst.height, 0))) store = nullptr;
    for (std::int32_t band = 0; band < kViewRows; ++band) {
        const RowBand bandRows{kCellHeight * band, band + 1 < kViewRows
                                                       ? kCellHeight * (band + 1)
                                                       : std::max(dst.height, kCellHeight * (band + 1))};
        // The band's rows that lie on the surface, and how many are flagged.
        const std::int32_t onSurface = std::min(bandRows.bottom, dst.height) - bandRows.top;
        std::int32_t flagged = onSurface;
        if (store && onSurface > 0)
            flagged = static_cast<std::int32_t>(std::count(store->begin() + bandRows.top,
                                                           store->begin() + bandRows.top + onSurface, 1));
        const bool whole = flagged >= onSurface;
        Surface& out = whole ? dst : scratch;
        // The band is drawn in `out` that much higher up.
        const std::int32_t shift = whole ? 0 : bandRows.top;
        if (!whole && (scratch.width != dst.width || scratch.height < onSurface))
            scratch = Surface(dst.width, onSurface);
        const RowBand rows{bandRows.top - shift, whole ? bandRows.bottom : onSurface};
        // The terrain of the band's 17 cells covers every pixel of a band one
        // cell high on a surface no wider than the grid: clearing it first
        // would be overwritten whole, so only other bands are cleared.
        bool terrainCoversBand =
            dst.width <= kCellWidth * kViewColumns && bandRows.bottom - bandRows.top == kCellHeight;
        for (std::int32_t j = 0; j < kViewColumns && terrainCoversBand; ++j) {
            const Surface& tile = *cells[band * kViewColumns + j].tile;
            terrainCoversBand = tile.width == kCellWidth && tile.height == kCellHeight;
        }
        if (background && !terrainCoversBand) ClearRows(out, *background, rows);
        std::array<const Surface*, kViewColumns> tiles;
        std::array<const SpriteFigure*, kViewColumns> figures;
        for (std::int32_t j = 0; j < kViewColumns; ++j) {
            const ViewCell& cell = cells[band * kViewColumns + j];
            tiles[j] = cell.tile;
            figures[j] = cell.withTerrain ? cell.figure : nullptr;
        }
        DrawCellStrip(out, 0, kCellHeight * band - shift, kCellWidth, tiles.data(), figures.data(), kViewColumns,
                      rows);
        for (std::int32_t j = 0; j < kViewColumns; ++j)
            if (figures[j] && !figures[j]->mixes.empty())
                DrawFigureMixes(out, kCellWidth * j, kCellHeight * band - shift, *figures[j], rows);
        for (std::size_t k = 0; k < objectCount; ++k) {
            const std::int32_t i = objectPass[k] / kViewColumns, j = objectPass[k] % kViewColumns;
            if (i > band) break;
            const SpriteFigure* figure = cells[objectPass[k]].figure;
            if (kCellHeight * i + figure->boxY + figure->boxHeight <= bandRows.top) continue;
            DrawFigure(out, kCellWidth * j, kCellHeight * i - shift, *figure, rows);
        }
        if (whole) continue;
        const auto rowBytes = static_cast<std::size_t>(dst.width) * sizeof(std::uint32_t);
        for (std::int32_t y = 0; y < onSurface && flagged > 0; ++y)
            if ((*store)[static_cast<std::size_t>(bandRows.top + y)])
                std::memcpy(dst.Row(bandRows.top + y), scratch.Row(y), rowBytes);
    }
}

}  // namespace

void DrawMap(const Game& game, const SpriteSets& sprites, MapCanvas& canvas) {
    ViewCells cells;
    ReadViewCellsKept(game, sprites, canvas.pictures, cells);
    MarkFiguresWithTerrain(cells);
    canvas.changed.Touched();
    DrawBands(cells, canvas.picMap, nullptr, nullptr, canvas.band);
    DrawHeroFigure(game, sprites, canvas);
}

void ClearAndDrawMap(const Game& game, const SpriteSets& sprites, MapCanvas& canvas, Rgb background,
                     FrameRecipe* recipe) {
    ViewCells cells;
    try {
        ReadViewCellsKept(game, sprites, canvas.pictures, cells);
    } catch (...) {
        // The view was cleared before the map failed.
        Clear(canvas.picMap, background);
        throw;
    }
    if (recipe) {
        recipe->width = canvas.picMap.width;
        recipe->height = canvas.picMap.height;
        recipe->sprites = &sprites;
        recipe->columns = kViewColumns;
        recipe->cellWidth = kCellWidth;
        recipe->cellHeight = kCellHeight;
        recipe->tiles.resize(cells.size());
        recipe->figures.resize(cells.size());
        for (std::size_t k = 0; k < cells.size(); ++k) {
            recipe->tiles[k] = cells[k].tile;
            recipe->figures[k] = cells[k].figure;
        }
        recipe->hero = &sprites.HeroFigure(game.s.HeroDir);
        recipe->heroX = game.s.HeroPixelX;
        recipe->heroY = game.s.HeroPixelY;
    }
    MarkFiguresWithTerrain(cells);
    // Without a recipe, the frame is not one the canvas keeps track of.
    const std::vector<std::uint8_t>* store = nullptr;
    if (recipe) store = canvas.changed.RowsToStore(*recipe);
    else canvas.changed.Touched();
    DrawBands(cells, canvas.picMap, &background, store, canvas.band);
    DrawHeroFigure(game, sprites, canvas);
}

}  // namespace poekhali
