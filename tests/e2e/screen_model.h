#pragma once
// What the player should see: the game's pictures read from assets/, small
// fixture maps, and the map view composed from them the way the game draws
// it (terrain, then masked objects, then the masked hero).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/x_harness.h"
#include "support/map_fixture.h"

namespace poekhali::e2e {

// Geometry of the game window's inner area, in its own pixels.
inline constexpr int kMapViewX = 23, kMapViewY = 23;  // picMap inside picFrame(0) at (16, 16)
inline constexpr int kMapViewW = 560, kMapViewH = 504;
inline constexpr int kCellW = 35, kCellH = 36;
inline constexpr int kStatusX = 615, kStatusY = 23;   // picStatus inside picFrame(1) at (608, 16)
inline constexpr int kPackPanelX = 312, kPackPanelY = 208;
inline constexpr int kPackShowOffset = 16;             // picPackShow inside the pack panel
inline constexpr int kOfferX = 184, kOfferY = 456;

// Pictures of assets/, by path relative to it ("hero/0.png").
const Image& Asset(const std::string& relative);

// A fixture map: terrain per cell from `earth`, blank codes elsewhere, the
// outer ring closed with "close" (nothing drawn, cannot be entered).
class FixtureMap {
public:
    FixtureMap(int maxX, int maxY, const std::function<int(int column, int row)>& earth);
    FixtureMap& Set(Layer layer, int column, int row, const std::string& code);
    int MaxX() const { return maxX_; }
    int MaxY() const { return maxY_; }
    int Earth(int column, int row) const { return earth_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
    std::string Object(int column, int row) const;
    std::string Text() const { return builder_.Text(); }

private:
    int maxX_, maxY_;
    test::MapBuilder builder_;
    std::vector<std::vector<int>> earth_;
    std::map<std::pair<int, int>, std::string> objects_;
};

// Where the game stands: view position, hero cell and facing (0 down, 1 up,
// 2 right, 3 left).
struct ViewState {
    int mapX, mapY, heroX, heroY, dir;
};

// The map view as the game should draw it for `state`, 560 × 504.
Image ExpectedView(const FixtureMap& map, const ViewState& state);
// `base` with `picture` laid over it at (x, y) through the picture's alpha.
Image Overlay(const Image& base, const Image& picture, int x, int y);

}  // namespace poekhali::e2e
