#pragma once
// The pictures embedded into the executable (assets/, as Qt resources).
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstdint>

#include "render/sprites.h"

namespace poekhali {

// Every set of the map view, as surfaces. A missing picture is the game's error.
SpriteSets LoadSpriteSets();

// An embedded picture by its path below assets/ ("ui/pak.png"); a missing one
// is the game's error.
QImage LoadAsset(const QString& relativePath);

// Item icon `index` of imgSubject (0..80); an index outside the set is the
// game's error.
const QPixmap& SubjectIcon(std::int32_t index);

}  // namespace poekhali
