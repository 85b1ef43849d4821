#pragma once
// Keyboard and mouse on the map view.
#include <cstdint>

#include "state/game.h"

namespace poekhali {

inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeySpace = 32;

void MapKeyDown(Game& game, int keyCode);            // picMap_KeyDown
void MapMouseMove(Game& game, double x, double y);   // picMap_MouseMove
void MapMouseDown(Game& game, int button);           // picMap_MouseDown
void MapClick(Game& game);                           // picMap_Click

// x rounded to the nearest i32, ties to the even one; values beyond i32
// (and NaN, as the lowest) are held at the nearer limit.
std::int32_t RoundToI32(double x);

}  // namespace poekhali
