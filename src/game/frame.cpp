/*
 * Draws each frame: the map goes through the canvas's change tracker, the console and overlay text
 * go into the same frame recipe, and page 2 counts frames for FrameRateTick to turn into Fps.
 */
#include "game/frame.h"

#include "debug/console.h"
#include "debug/overlay.h"
#include "render/draw_map.h"
#include "core/checked.h"

namespace poekhali {

void DrawFrame(Game& game, const SpriteSets& sprites, MapCanvas& canvas) {
    FrameRecipe& recipe = canvas.changed.StartFrame();
    ClearAndDrawMap(game, sprites, canvas, kMapBackground, &recipe);
    if (canvas.printer) {
        RecipePrinter printer(*canvas.printer, recipe);
        if (game.s.ConsoleOn == kTrue) DrawConsole(game, printer);
        if (game.s.OverlayOn == kTrue) DrawOverlay(game, printer);
    }
    canvas.changed.FinishFrame();
    if (game.s.OverlayPage == 2) game.s.FrameCount = AddI32(game.s.FrameCount, 1, "FrameCount");
}

void FrameRateTick(Game& game) {
    game.s.Fps = game.s.FrameCount;
    // Restarting at 1 rather than 0 makes each tick's Fps one more than the frames drawn on page 2
    // since the previous tick.
    game.s.FrameCount = 1;
}

}  // namespace poekhali
