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

}  // namespace
}  // namespace poekhali
