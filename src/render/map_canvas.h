#pragma once
// The map view's surface, picMap, composed off screen and shown whole, and
// the printer for its text. The masked copies read the sprites straight from
// their sets, so no scratch surfaces stand between.
#include <string>
#include <vector>

#include "render/frame_rows.h"
#include "render/surface.h"
#include "render/text_printer.h"

namespace poekhali {

inline constexpr std::int32_t kMapViewWidth = 560;   // 16 cells of 35
inline constexpr std::int32_t kMapViewHeight = 504;  // 14 cells of 36
inline constexpr Rgb kMapBackground = MakeRgb(0, 128, 128);

// The pictures the view's cells named when a frame last read their codes,
// with the codes' bytes as the map's lines held them then. A frame whose view
// rows hold the same bytes names the same pictures: they are taken from here
// instead of read again, code by code. Pictures are told apart by address, as
// in a frame's recipe: a canvas keeps to the sets it was first drawn with.
struct ViewPictures {
    const SpriteSets* sprites = nullptr;  // null: nothing kept
    std::string codes;
    std::string nextCodes;  // where the next frame's bytes are gathered
    std::vector<const Surface*> tiles;
    std::vector<const SpriteFigure*> figures;
};

struct MapCanvas {
    Surface picMap{kMapViewWidth, kMapViewHeight, kMapBackground};
    TextPrinter* printer = nullptr;  // may be null where no text is wanted
    // The rows of picMap that frames drawn by DrawFrame may have changed
    // since the screen was last given it. What writes picMap outside
    // DrawFrame says so with changed.Touched().
    ChangedRows changed;
    // Where a band of the map is composed when picMap already holds most of
    // its rows: those rows are composed here and not written again.
    Surface band;
    ViewPictures pictures;
};

}  // namespace poekhali
