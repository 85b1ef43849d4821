#pragma once
// Writes a map file as a Tiled map (TMX) laid out as tiled_layout.h
// describes, with its tilesets (.tsx) and their pictures beside it in
// tilesets/, made from the game's own pictures: figure opaque, surround
// transparent, as the masks say. Tiled opens the map with nothing else.
#include <QString>
#include <stdexcept>
#include <string>

#include "render/sprites.h"
#include "world/map_state.h"

namespace tiledmap {

// How the tile layers' data is written; Tiled keeps the choice when it saves.
enum class LayerData { Csv, Base64, Zlib, Gzip };

class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `outTmx` and tilesets/ beside it. A map whose layer lines are shorter
// than its MapMaxX announces, or whose codes hold a control character, has
// no faithful Tiled form and is refused (ExportError) before anything is
// written; so is a file that cannot be written.
void ExportMap(const poekhali::MapState& map, const poekhali::SpriteSets& sprites, const QString& outTmx,
               LayerData data);

}  // namespace tiledmap
