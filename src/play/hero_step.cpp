#include "play/hero_step.h"

#include "play/cell_action.h"
#include "core/checked.h"

namespace poekhali {

namespace {

// The hero stays on this view cell while the view can scroll under it.
constexpr std::int32_t kHomeColumn = 7;
constexpr std::int32_t kHomeRow = 6;
// The view draws 17 columns and 14 rows; these keep them on the map.
constexpr std::int32_t kViewColumnsBeyondLeft = 16;
constexpr std::int32_t kViewRowsBeyondTop = 13;
// The left and up scroll tests, in map coordinates: at the right or lower view
// limit they name the column left of, or the row above, the home cell.
constexpr std::int32_t kLeftScrollFromRightEdge = 10;
constexpr std::int32_t kUpScrollFromLowerEdge = 8;

bool InsideMap(const MapState& map, std::int32_t x, std::int32_t y) {
    return x >= 0 && x <= map.MapMaxX && y >= 0 && y <= map.MapMaxY;
}

// Tries the cell the hero now stands on. A cell outside the map is refused
// like a wall, without working it: a map without a closed outer ring must not
// let the hero off its edge, and nothing may read a layer outside its rows.
bool TryEnter(Game& game) {
    if (!InsideMap(game.map, game.s.HeroX, game.s.HeroY)) return false;
    return CellAction(game);
}

// One step of one axis: moves the hero's coordinate by `delta` and works the
// cell. A refused step puts the hero back, gives up that axis' target for
// good and makes the next tick a pause.
bool TryStep(Game& game, std::int32_t& coordinate, std::int32_t& target, std::int32_t delta, std::int32_t dir,
             const char* name) {
    coordinate = AddI32(coordinate, delta, name);
    if (TryEnter(game)) return true;
    game.s.BlockedDir = dir;
    coordinate = SubI32(coordinate, delta, name);
    target = coordinate;
    return false;
}

void StepHorizontal(Game& game) {
    GameState& s = game.s;
    const std::int32_t maxX = game.map.MapMaxX;
    if (s.HeroX < s.TargetX) {
        if (TryStep(game, s.HeroX, s.TargetX, 1, kDirRight, "HeroX")) {
            if (SubI32(s.HeroX, s.MapX, "HeroX − MapX") > kHomeColumn &&
                s.MapX < SubI32(maxX, kViewColumnsBeyondLeft, "MapMaxX − 16"))
                s.MapX = AddI32(s.MapX, 1, "MapX");
            else
                s.HeroPixelX = AddI32(s.HeroPixelX, kCellWidth, "HeroPixelX");
        }
        s.HeroDir = kDirRight;
    } else if (s.HeroX > s.TargetX) {
        if (TryStep(game, s.HeroX, s.TargetX, -1, kDirLeft, "HeroX")) {
            if (s.HeroX > SubI32(maxX, kLeftScrollFromRightEdge, "MapMaxX − 10") || s.MapX < 1)
                s.HeroPixelX = SubI32(s.HeroPixelX, kCellWidth, "HeroPixelX");
            else
                s.MapX = SubI32(s.MapX, 1, "MapX");
        }
        s.HeroDir = kDirLeft;
    }
}

void StepVertical(Game& game) {
    GameState& s = game.s;
    const std::int32_t maxY = game.map.MapMaxY;
    if (s.HeroY < s.TargetY) {
        if (TryStep(game, s.HeroY, s.TargetY, 1, kDirDown, "HeroY")) {
            // MapY > MapMaxY − 14 is MapY at the lower view limit.
            if (s.MapY > SubI32(maxY, kViewRowsBeyondTop + 1, "MapMaxY − 14") ||
                SubI32(s.HeroY, s.MapY, "HeroY − MapY") <= kHomeRow)
                s.HeroPixelY = AddI32(s.HeroPixelY, kCellHeight, "HeroPixelY");
            else
                s.MapY = AddI32(s.MapY, 1, "MapY");
        }
        s.HeroDir = kDirDown;
    } else if (s.HeroY > s.TargetY) {
        if (TryStep(game, s.HeroY, s.TargetY, -1, kDirUp, "HeroY")) {
            if (s.HeroY > SubI32(maxY, kUpScrollFromLowerEdge, "MapMaxY − 8") || s.MapY < 1)
                s.HeroPixelY = SubI32(s.HeroPixelY, kCellHeight, "HeroPixelY");
            else
                s.MapY = SubI32(s.MapY, 1, "MapY");
        }
        s.HeroDir = kDirUp;
    }
}

}  // namespace

void HeroStep(Game& game) {
    if (game.s.BlockedDir != -1) {
        // One tick of pause after a refused step.
        game.s.BlockedDir = -1;
        return;
    }
    StepHorizontal(game);
    StepVertical(game);
}

}  // namespace poekhali
