#pragma once
// How a map file is laid out in a Tiled map, shared by the export and the
// import so that the two cannot drift apart.
//
// Tile layers, bottom to top:
//   Earth    the terrain picture of every cell
//   Object   the object pictures, each at its anchor cell; its tileset is
//            shifted down by the picture's height less one cell, so Tiled
//            draws it from the anchor's top-left corner right and down, as
//            the game does
//   Close    a marker on every "close" cell (blocked, nothing drawn)
//   Type     the Type codes that do something, one tile per code
//   Subject  the item lying on a cell, one tile per item id 0..99
// and an object layer, Codes: one rectangle per cell that keeps what no tile
// shows, as custom properties named after the map's layers (Door and Info
// codes, Type and Subject codes outside the palettes, and a picture code or
// item id spelt otherwise than the tool writes it, "   12" for "00012").
//
// Every tileset carries a property "layer" naming the tile layer it paints,
// and every tile a property "code": the five characters it stands for.
#include <optional>
#include <string>
#include <string_view>

namespace tiledmap {

inline constexpr const char* kEarthLayer = "Earth";
inline constexpr const char* kObjectLayer = "Object";
inline constexpr const char* kCloseLayer = "Close";
inline constexpr const char* kTypeLayer = "Type";
inline constexpr const char* kSubjectLayer = "Subject";
inline constexpr const char* kCodesLayer = "Codes";

// The tile layers in the order they are stacked.
inline constexpr const char* kTileLayers[] = {kEarthLayer, kObjectLayer, kCloseLayer, kTypeLayer, kSubjectLayer};
inline constexpr int kTileLayerCount = 5;
enum TileLayer : int { kEarth = 0, kObject = 1, kClose = 2, kType = 3, kSubject = 4 };

inline constexpr const char* kLayerProperty = "layer";
inline constexpr const char* kCodeProperty = "code";
inline constexpr const char* kNameProperty = "name";

// The code of the tile that shows a map code on a tile layer (Earth, Object,
// Type or Subject): "00012" for the Earth codes "00012" and "   12", the
// code itself for a Type code of the palette; nothing when no tile shows it
// (five blanks, "close", a Door code, text that is no picture).
std::optional<std::string> TileCodeFor(TileLayer layer, std::string_view code);

// Whether a code kept as a property of the Codes layer applies to its cell,
// given the code of the tile there (nothing without a tile). Beside a tile,
// the property is the tile's own code spelt otherwise, and counts only while
// it still names that tile: paint another tile and the tile wins. Without a
// tile, the property counts unless it is the spelling of a tile that has
// been taken away.
bool PropertyApplies(TileLayer layer, std::string_view property, const std::optional<std::string>& tileCode);

}  // namespace tiledmap
