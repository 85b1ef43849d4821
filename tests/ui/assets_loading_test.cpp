/*
 * Loads the embedded sprite sets and subject icons, checking each set's count and picture sizes,
 * then checks that an index past either end of a set, or a missing asset path, throws GameError.
 */
#include <gtest/gtest.h>

#include "media/qt_assets.h"
#include "core/game_error.h"

namespace poekhali {
namespace {

TEST(EmbeddedPictures, EverySetLoadsWithItsSizes) {
    const SpriteSets sets = LoadSpriteSets();
    ASSERT_EQ(sets.earth.size(), 31u);
    ASSERT_EQ(sets.objectPic.size(), 157u);
    ASSERT_EQ(sets.objectMask.size(), 157u);
    ASSERT_EQ(sets.heroPic.size(), 4u);
    for (const Surface& s : sets.earth) EXPECT_TRUE(s.width == 35 && s.height == 36);
    // An object picture and its mask must match in size, index by index.
    for (int n = 0; n < 157; ++n) {
        EXPECT_EQ(sets.objectPic[n].width, sets.objectMask[n].width) << n;
        EXPECT_EQ(sets.objectPic[n].height, sets.objectMask[n].height) << n;
    }
    EXPECT_EQ(sets.ObjectPic(141).width, 210);
    EXPECT_EQ(sets.ObjectPic(99).width, 36);
    EXPECT_EQ(sets.ObjectPic(116).height, 180);
    EXPECT_EQ(SubjectIcon(5).size(), QSize(37, 38));
    EXPECT_EQ(SubjectIcon(80).size(), QSize(41, 41));
}

TEST(EmbeddedPictures, AnIndexOutsideASetIsTheGamesError) {
    const SpriteSets sets = LoadSpriteSets();
    // Earth indexes run 0 to 30, so 31 and -1 each lie just past an end.
    EXPECT_THROW(sets.Earth(31), GameError);
    EXPECT_THROW(sets.Earth(-1), GameError);
    EXPECT_THROW(sets.ObjectPic(157), GameError);
    EXPECT_THROW(sets.HeroMask(4), GameError);
    // SubjectIcon(80) loads above, so 81 is the first index past that set.
    EXPECT_THROW(SubjectIcon(81), GameError);
    EXPECT_THROW(SubjectIcon(-1), GameError);
    EXPECT_THROW(LoadAsset("ui/no_such_picture.png"), GameError);
}

}  // namespace
}  // namespace poekhali
