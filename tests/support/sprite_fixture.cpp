/*
 * Builds synthetic sprite sets: each terrain a solid 35 × 36 colour, each object a cell-sized
 * solid figure, and each hero picture a 15 × 20 block. PrepareSprites then turns them into drawing
 * forms. SetObject lets a test reshape one object afterwards and keeps its figure in step once the
 * sets are prepared.
 */
#include "support/sprite_fixture.h"

namespace poekhali::test {

void SetObject(SpriteSets& sets, int n, int w, int h, int fx, int fy, int fw, int fh, Rgb colour) {
    // Both start white; the figure's pixels are black in the mask and coloured in the picture.
    Surface mask(w, h, 0xFFFFFF), picture(w, h, 0xFFFFFF);
    for (int y = fy; y < fy + fh; ++y)
        for (int x = fx; x < fx + fw; ++x) {
            mask.Row(y)[x] = 0xFF000000u;
            picture.Row(y)[x] = 0xFF000000u | colour;
        }
    // `n` must be below the size of objectPic and objectMask, and the figure rectangle must lie
    // inside w × h.
    sets.objectMask[static_cast<std::size_t>(n)] = mask;
    sets.objectPic[static_cast<std::size_t>(n)] = picture;
    // Sets already prepared for drawing get the new figure too.
    if (sets.objectFigure.size() == sets.objectPic.size())
        sets.objectFigure[static_cast<std::size_t>(n)] = MakeSpriteFigure(mask, picture, w, h);
}

void SetSolidObject(SpriteSets& sets, int n, int w, int h, Rgb colour) { SetObject(sets, n, w, h, 0, 0, w, h, colour); }

SpriteSets FixtureSprites() {
    SpriteSets sets;
    for (int n = 0; n < kEarthCount; ++n) sets.earth.emplace_back(35, 36, EarthColour(n));
    sets.objectPic.resize(kObjectCount);
    sets.objectMask.resize(kObjectCount);
    // This runs before PrepareSprites, so these objects get their figures from that call.
    for (int n = 0; n < kObjectCount; ++n) SetSolidObject(sets, n, 35, 36, ObjectColour(n));
    for (int d = 0; d < kHeroCount; ++d) {
        // The hero: a 15 × 20 figure in the middle of its cell.
        Surface mask(35, 36, 0xFFFFFF), picture(35, 36, 0xFFFFFF);
        // The block spans x 10..24 and y 10..29, leaving 10 pixels left and right, 10 above and 6
        // below.
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 25; ++x) {
                mask.Row(y)[x] = 0xFF000000u;
                picture.Row(y)[x] = 0xFF000000u | HeroColour(d);
            }
        sets.heroMask.push_back(mask);
        sets.heroPic.push_back(picture);
    }
    PrepareSprites(sets);
    return sets;
}

}  // namespace poekhali::test
