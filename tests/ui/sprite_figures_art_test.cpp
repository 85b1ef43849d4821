// The map view's pictures as the game loads them, in the prepared forms it
// draws them from: each one gives the pixels of the raster copies it stands
// for, at every edge of the view.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace poekhali
