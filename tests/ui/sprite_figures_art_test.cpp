// The map view's pictures as the game loads them, in the prepared forms it
// draws them from: each one gives the pixels of the raster copies it stands
// for, at every edge of the view.
#include <gtest/gtest.h>

#include <vector>

#include "media/qt_assets.h"
#include "world/map_format.h"
#include "support/figure_check.h"

namespace poekhali {
namespace {

TEST(PreparedArt, EveryTerrainTileIsItsPaintedPicture) {
    const SpriteSets sets = LoadSpriteSets();
    for (std::int32_t n = 0; n < kEarthCount; ++n)
        EXPECT_EQ(test::TileDifference(sets.Earth(n), kCellWidth, kCellHeight, sets.EarthTile(n)), "") << "imgEarth " << n;
}

TEST(PreparedArt, EveryObjectFigureIsItsMaskAndPicture) {
    const SpriteSets sets = LoadSpriteSets();
    for (std::int32_t n = 0; n < kObjectCount; ++n) {
        const Surface& mask = sets.ObjectMask(n);
        EXPECT_EQ(test::FigureDifference(mask, sets.ObjectPic(n), mask.width, mask.height, sets.ObjectFigure(n)), "")
            << "imgObjectPic " << n;
    }
}

TEST(PreparedArt, EveryHeroFigureIsItsMaskAndPictureOneCellLarge) {
    const SpriteSets sets = LoadSpriteSets();
    for (std::int32_t d = 0; d < kHeroCount; ++d)
        EXPECT_EQ(test::FigureDifference(sets.HeroMask(d), sets.HeroPic(d), kCellWidth, kCellHeight, sets.HeroFigure(d)),
                  "")
            << "imgHeroPic " << d;
}

// Every object figure that fits its cell is drawn in the terrain's pass, over
// every terrain tile in turn: the pixels of the tiles then the masked copies.
TEST(PreparedArt, EveryFigureInItsCellDrawnWithTheTerrainIsItsMaskAndPicture) {
    const SpriteSets sets = LoadSpriteSets();
    std::int32_t inCell = 0;
    for (std::int32_t n = 0; n < kObjectCount; ++n) {
        const SpriteFigure& figure = sets.ObjectFigure(n);
        if (figure.boxX + figure.boxWidth > kCellWidth || figure.boxY + figure.boxHeight > kCellHeight) continue;
        ++inCell;
        const Surface& mask = sets.ObjectMask(n);
        const Surface& tile = sets.EarthTile(n % kEarthCount);
        const Surface& other = sets.EarthTile((n + 1) % kEarthCount);
        EXPECT_EQ(test::CellStripDifference(tile, other, mask, sets.ObjectPic(n), mask.width, mask.height, figure), "")
            << "imgObjectPic " << n << " over imgEarth " << n % kEarthCount;
    }
    // Most objects stand in one cell: the check above must have met them.
    EXPECT_GT(inCell, kObjectCount / 2);
    for (std::int32_t n = kObjectCount; n < kObjectCount + kEarthCount; ++n) {
        const std::int32_t object = 0;
        const Surface& mask = sets.ObjectMask(object);
        EXPECT_EQ(test::CellStripDifference(sets.EarthTile(n - kObjectCount), sets.EarthTile(0), mask,
                                            sets.ObjectPic(object), mask.width, mask.height, sets.ObjectFigure(object)),
                  "")
            << "imgEarth " << n - kObjectCount;
    }
}

// Every figure in its cell over every terrain tile in a strip as long as the
// view's, drawn with each block width the processor has, at the view's place
// and cut at each of its edges.
TEST(PreparedArt, EveryFigureInItsCellGivesTheSamePixelsWithEveryBlockWidth) {
    const SpriteSets sets = LoadSpriteSets();
    std::vector<std::int32_t> inCell;
    for (std::int32_t n = 0; n < kObjectCount; ++n) {
        const SpriteFigure& figure = sets.ObjectFigure(n);
        if (figure.boxX + figure.boxWidth <= kCellWidth && figure.boxY + figure.boxHeight <= kCellHeight)
            inCell.push_back(n);
    }
    ASSERT_GT(inCell.size(), static_cast<std::size_t>(kObjectCount / 2));
    struct Place {
        int x, y;
    } places[] = {{0, 0}, {-23, 0}, {40, 0}, {0, -13}, {0, 17}};
    for (const BlockWidth width : BlockWidthsHere()) {
        UseBlockWidth(width);
        // Strips of 17 cells: the objects in turn, a bare cell after every
        // third, over the terrain tiles in turn.
        for (std::size_t first = 0; first < inCell.size(); first += 12)
            for (const Place& place : places) {
                std::vector<test::StripCell> cells;
                for (std::size_t j = 0; j < 17; ++j) {
                    const Surface* tile = &sets.EarthTile(static_cast<std::int32_t>((first + j) % kEarthCount));
                    const std::int32_t n = inCell[(first + j) % inCell.size()];
                    if (j % 4 == 3) cells.push_back({tile, nullptr, nullptr, nullptr});
                    else
                        cells.push_back({tile, &sets.ObjectMask(n), &sets.ObjectPic(n), &sets.ObjectFigure(n)});
                }
                EXPECT_EQ(test::StripDifference(cells, kCellWidth, 560, kCellHeight, place.x, place.y), "")
                    << "objects from imgObjectPic " << inCell[first] << ", blocks " << static_cast<int>(width);
            }
    }
    UseBlockWidth(BlockWidthsHere().front());
}

}  // namespace
}  // namespace poekhali
