#pragma once
#include "render/map_canvas.h"
#include "render/sprites.h"
#include "state/game.h"

namespace poekhali {

// Timer1's tick: clear picMap, draw the map, then the console line if it is
// open, then the overlay if it is on; count the frame while page 2 is chosen.
void DrawFrame(Game& game, const SpriteSets& sprites, MapCanvas& canvas);

// Timer3's tick: Fps = FrameCount, then FrameCount = 1.
void FrameRateTick(Game& game);

}  // namespace poekhali
