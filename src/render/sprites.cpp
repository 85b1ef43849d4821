/*
 * Gives checked access to the picture sets and their prepared forms, and builds those forms. Each
 * accessor validates the index with CheckSetIndex, which throws GameError. The prepared accessors
 * also reject a prepared vector whose size differs from its source set, which is how sets that
 * never went through PrepareSprites are reported.
 */
#include "render/sprites.h"

#include <string>

#include "core/game_error.h"

namespace poekhali {

void CheckSetIndex(const char* set, std::int32_t index, std::int32_t count) {
    // The message names the set, the index and the valid range 0..count-1.
    if (index < 0 || index >= count)
        throw GameError(std::string("В наборе ") + set + " нет картинки " + std::to_string(index) + " (есть 0.." +
                        std::to_string(count - 1) + ")");
}

namespace {
const Surface& Pick(const char* set, const std::vector<Surface>& pictures, std::int32_t n) {
    CheckSetIndex(set, n, static_cast<std::int32_t>(pictures.size()));
    return pictures[static_cast<std::size_t>(n)];
}

template <typename Prepared>
const Prepared& PickPrepared(const char* set, const std::vector<Surface>& pictures,
                             const std::vector<Prepared>& prepared, std::int32_t n) {
    CheckSetIndex(set, n, static_cast<std::int32_t>(pictures.size()));
    // The index was already checked against the pictures; a prepared vector of another size than
    // its pictures is then reported as a set not prepared.
    if (prepared.size() != pictures.size())
        throw GameError(std::string("Набор ") + set + " не подготовлен к рисованию карты");
    return prepared[static_cast<std::size_t>(n)];
}
}  // namespace

const Surface& SpriteSets::Earth(std::int32_t n) const { return Pick("imgEarth", earth, n); }
const Surface& SpriteSets::ObjectPic(std::int32_t n) const { return Pick("imgObjectPic", objectPic, n); }
const Surface& SpriteSets::ObjectMask(std::int32_t n) const { return Pick("imgObjectMask", objectMask, n); }
const Surface& SpriteSets::HeroPic(std::int32_t d) const { return Pick("imgHeroPic", heroPic, d); }
const Surface& SpriteSets::HeroMask(std::int32_t d) const { return Pick("imgHeroMask", heroMask, d); }

const Surface& SpriteSets::EarthTile(std::int32_t n) const { return PickPrepared("imgEarth", earth, earthTile, n); }
const SpriteFigure& SpriteSets::ObjectFigure(std::int32_t n) const {
    // PrepareSprites makes a figure only where both sets have a picture, so the mask set is
    // checked too, and its name appears in the error.
    CheckSetIndex("imgObjectMask", n, static_cast<std::int32_t>(objectMask.size()));
    return PickPrepared("imgObjectPic", objectPic, objectFigure, n);
}
const SpriteFigure& SpriteSets::HeroFigure(std::int32_t d) const {
    CheckSetIndex("imgHeroMask", d, static_cast<std::int32_t>(heroMask.size()));
    return PickPrepared("imgHeroPic", heroPic, heroFigure, d);
}

void PrepareSprites(SpriteSets& sets) {
    // Each prepared vector is cleared before it is refilled, so a second call rebuilds the vectors
    // rather than appending to them.
    sets.earthTile.clear();
    for (const Surface& picture : sets.earth) sets.earthTile.push_back(MakeTile(picture, kCellWidth, kCellHeight));
    sets.objectFigure.clear();
    // The loop stops at the shorter of the two sets, and each object figure is sized by its own
    // mask.
    for (std::size_t n = 0; n < sets.objectPic.size() && n < sets.objectMask.size(); ++n)
        sets.objectFigure.push_back(MakeSpriteFigure(sets.objectMask[n], sets.objectPic[n], sets.objectMask[n].width,
                                                     sets.objectMask[n].height));
    sets.heroFigure.clear();
    for (std::size_t d = 0; d < sets.heroPic.size() && d < sets.heroMask.size(); ++d)
        sets.heroFigure.push_back(MakeSpriteFigure(sets.heroMask[d], sets.heroPic[d], kCellWidth, kCellHeight));
}

}  // namespace poekhali
