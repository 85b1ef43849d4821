#pragma once
// The picture sets of the map view, as surfaces. Looking up an index outside a
// set's range is the game's error.
#include <cstdint>
#include <vector>

#include "render/sprite_figure.h"
#include "render/surface.h"
#include "world/map_format.h"

namespace poekhali {

inline constexpr std::int32_t kEarthCount = kEarthPictures;    // imgEarth 0..30
inline constexpr std::int32_t kObjectCount = kObjectPictures;  // imgObjectPic / imgObjectMask 0..156
inline constexpr std::int32_t kHeroCount = 4;      // imgHeroPic / imgHeroMask 0..3
inline constexpr std::int32_t kSubjectCount = 81;  // imgSubject 0..80

struct SpriteSets {
    std::vector<Surface> earth;
    std::vector<Surface> objectPic;
    std::vector<Surface> objectMask;
    std::vector<Surface> heroPic;
    std::vector<Surface> heroMask;
    // What the map view draws, read once from the pictures above by
    // PrepareSprites: terrain as cell-sized opaque tiles, objects and hero as
    // figures. Whoever changes a picture prepares the sets again.
    std::vector<Surface> earthTile;
    std::vector<SpriteFigure> objectFigure;
    std::vector<SpriteFigure> heroFigure;

    const Surface& Earth(std::int32_t n) const;
    const Surface& ObjectPic(std::int32_t n) const;
    const Surface& ObjectMask(std::int32_t n) const;
    const Surface& HeroPic(std::int32_t d) const;
    const Surface& HeroMask(std::int32_t d) const;
    // The prepared forms, by the same indices and with the same errors; sets
    // that were never prepared are the game's error.
    const Surface& EarthTile(std::int32_t n) const;
    const SpriteFigure& ObjectFigure(std::int32_t n) const;
    const SpriteFigure& HeroFigure(std::int32_t d) const;
};

// Reads every picture of the sets into its prepared form: each terrain
// picture scaled to a cell, each object figure at its mask's size, each hero
// figure at one cell (the hero is always drawn one cell large).
void PrepareSprites(SpriteSets& sets);

// Throws the game's error unless 0 <= index < count.
void CheckSetIndex(const char* set, std::int32_t index, std::int32_t count);

}  // namespace poekhali
