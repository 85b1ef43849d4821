#include "render/sprites.h"

#include <string>

#include "core/game_error.h"

namespace poekhali {

void CheckSetIndex(const char* set, std::int32_t index, std::int32_t count) {
    if (index < 0 || index >= count)
        throw GameError(std::string("В наборе ") + set + " нет картинки " + std::to_string(index) + " (есть 0.." +
                        std::to_string(count - 1) + ")");
}

namespace {
const Surface& Pick(const char* set, const std::vector<Surface>& pictures, std::int32_t n) {
    CheckSetIndex(set, n, static_cast<std::int32_t>(pictures.size()));
    return pictures[static_cast<std::size_t>(n)];
}
}  // namespace

const Surface& SpriteSets::Earth(std::int32_t n) const { return Pick("imgEarth", earth, n); }
const Surface& SpriteSets::ObjectPic(std::int32_t n) const { return Pick("imgObjectPic", objectPic, n); }
const Surface& SpriteSets::ObjectMask(std::int32_t n) const { return Pick("imgObjectMask", objectMask, n); }
const Surface& SpriteSets::HeroPic(std::int32_t d) const { return Pick("imgHeroPic", heroPic, d); }
const Surface& SpriteSets::HeroMask(std::int32_t d) const { return Pick("imgHeroMask", heroMask, d); }

}  // namespace poekhali
