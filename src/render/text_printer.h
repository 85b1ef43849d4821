#pragma once
// Text on the map view: the surface's font, text colour, text position and
// print operations. The window layer prints with real fonts; tests record.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "render/surface.h"

namespace poekhali {

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    virtual void SetFont(const std::string& face, double points, bool bold) = 0;
    virtual void SetTextColor(Rgb colour) = 0;
    virtual void SetTextPos(std::int32_t x, std::int32_t y) = 0;
    // Draws glyphs only, with the top-left of the text at the text position;
    // the background is left untouched and the text is cut at the surface's edge.
    virtual void Print(std::string_view utf8) = 0;
    // The surface's rows that the last Print may have changed; a printer that
    // cannot tell answers every row.
    virtual RowBand LastPrintedRows() const {
        return RowBand{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
};

}  // namespace poekhali
