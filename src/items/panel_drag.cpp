#include "items/panel_drag.h"

#include <algorithm>
#include <string>

#include "core/checked.h"
#include "core/game_error.h"

namespace poekhali {

namespace {

// The pointer as the drag sees it: held inside the window's inner area, so
// the point of the panel that was grabbed can never leave the window and the
// panel always stays within reach of the mouse.
Point ClampToWindow(Point p) {
    return Point{std::clamp(p.x, 0, kWindowWidth - 1), std::clamp(p.y, 0, kWindowHeight - 1)};
}

void CheckPanel(int panel) {
    if (panel < 0 || panel >= kPanelCount)
        throw GameError("Перетаскивание: нет панели picFrame(" + std::to_string(panel) + "), есть только 0.." +
                        std::to_string(kPanelCount - 1));
}

}  // namespace

bool PanelDrag::Press(Game& game, int panel, int button, Point pointer) {
    CheckPanel(panel);
    if (button != kLeftButton) return false;
    // A hidden panel cannot be grabbed.
    if (!game.ui.panelVisible[static_cast<std::size_t>(panel)]) return false;
    const Point grip = ClampToWindow(pointer);
    const Point corner = game.ui.panelPos[static_cast<std::size_t>(panel)];
    offset_ = Point{SubI32(corner.x, grip.x, "смещении панели по x"), SubI32(corner.y, grip.y, "смещении панели по y")};
    panel_ = panel;
    return true;
}

void PanelDrag::Move(Game& game, Point pointer) {
    if (!Active()) return;
    const Point grip = ClampToWindow(pointer);
    game.ui.panelPos[static_cast<std::size_t>(panel_)] =
        Point{AddI32(grip.x, offset_.x, "положении панели по x"), AddI32(grip.y, offset_.y, "положении панели по y")};
}

void PanelDrag::Release(Game&, int button) {
    if (button == kLeftButton) panel_ = -1;
}

bool PanelDrag::Active() const { return panel_ >= 0; }

}  // namespace poekhali
