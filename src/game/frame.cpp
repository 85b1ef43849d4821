#include "game/frame.h"

#include "debug/console.h"
#include "debug/overlay.h"
#include "render/draw_map.h"
#include "core/checked.h"

namespace poekhali {

void DrawFrame(Game& game, const SpriteSets& sprites, MapCanvas& canvas) {
    ClearAndDrawMap(game, sprites, canvas, kMapBackground);
    if (canvas.printer) {
        if (game.s.ConsoleOn == kTrue) DrawConsole(game, *canvas.printer);
        if (game.s.OverlayOn == kTrue) DrawOverlay(game, *canvas.printer);
    }
    if (game.s.OverlayPage == 2) game.s.FrameCount = AddI32(game.s.FrameCount, 1, "FrameCount");
}

void FrameRateTick(Game& game) {
    game.s.Fps = game.s.FrameCount;
    game.s.FrameCount = 1;
}

}  // namespace poekhali
