#include "play/input.h"

#include <cmath>
#include <limits>

#include "core/checked.h"

namespace poekhali {

namespace {

constexpr std::int32_t kMaxI32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinI32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kOverlayPages = 3;

// Moves a target one cell. Held keys repeat without end, and a target far
// beyond the map walks the hero exactly as far as one just past the wall, so
// the target stops at the i32 limit instead of ending the game there.
std::int32_t NudgeTarget(std::int32_t target, std::int32_t delta) {
    if (delta > 0 && target == kMaxI32) return target;
    if (delta < 0 && target == kMinI32) return target;
    return AddI32(target, delta, "цели героя");
}

// A pointer coordinate kept as a whole pixel, never below 1.
std::int32_t PointerPixel(double v) {
    const std::int32_t p = RoundToI32(v);
    return p < 1 ? 1 : p;
}

// The view cell under a stored pointer coordinate: the rounding is done on the
// view-relative value, before the view position is added.
std::int32_t ViewCell(std::int32_t pointer, std::int32_t cellSize) {
    return RoundToI32(static_cast<double>(pointer) / cellSize - 0.5);
}

}  // namespace

std::int32_t RoundToI32(double x) {
    if (std::isnan(x)) return kMinI32;
    if (x >= static_cast<double>(kMaxI32)) return kMaxI32;
    if (x <= static_cast<double>(kMinI32)) return kMinI32;
    double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::int32_t>(whole);
}

void MapKeyDown(Game& game, int keyCode) {
    GameState& s = game.s;
    switch (keyCode) {
        case kKeyDown: s.TargetY = NudgeTarget(s.TargetY, 1); break;
        case kKeyUp: s.TargetY = NudgeTarget(s.TargetY, -1); break;
        case kKeyRight: s.TargetX = NudgeTarget(s.TargetX, 1); break;
        case kKeyLeft: s.TargetX = NudgeTarget(s.TargetX, -1); break;
        default: break;
    }
    if (keyCode == kKeySpace && s.OverlayOn == kTrue) {
        s.OverlayPage = AddI32(s.OverlayPage, 1, "OverlayPage");
        if (s.OverlayPage > kOverlayPages) s.OverlayPage = 1;
    }
}

void MapMouseMove(Game& game, double x, double y) {
    game.s.MouseX = PointerPixel(x);
    game.s.MouseY = PointerPixel(y);
}

void MapMouseDown(Game& game, int button) {
    if (button != kLeftButton) return;
    GameState& s = game.s;
    s.TargetX = AddI32(s.MapX, ViewCell(s.MouseX, kCellWidth), "TargetX");
    s.TargetY = AddI32(s.MapY, ViewCell(s.MouseY, kCellHeight), "TargetY");
    s.ClickX = s.TargetX;
    s.ClickY = s.TargetY;
    s.BlockedDir = -1;
}

void MapClick(Game& game) { game.ui.BringToFront(kPanelMap); }

}  // namespace poekhali
