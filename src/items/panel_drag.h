#pragma once
// Dragging a panel of the game window by its border. The widgets forward the
// press, the moves and the release here; the rule moves game.ui.panelPos.
#include <cstdint>

#include "state/game.h"

namespace poekhali {

// The game window's inner area; a dragged panel's grip stays inside it.
inline constexpr std::int32_t kWindowWidth = 800;
inline constexpr std::int32_t kWindowHeight = 600;

class PanelDrag {
public:
    // A press on panel `panel`'s own surface (its border) with `button`
    // (1 = left) at `pointer`, in the game window's coordinates. Only the
    // left button starts a drag; returns whether one started.
    bool Press(Game& game, int panel, int button, Point pointer);
    // While a drag is active: the panel's corner follows the pointer,
    // keeping the offset it had at the press.
    void Move(Game& game, Point pointer);
    // The release of `button`: only the left button's, which began the
    // drag, ends it; other buttons come and go meanwhile.
    void Release(Game& game, int button);
    bool Active() const;

private:
    int panel_ = -1;  // -1 while no drag is active
    Point offset_;    // panel corner minus pointer, taken at the press
};

}  // namespace poekhali
