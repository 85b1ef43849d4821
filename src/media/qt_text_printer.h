#pragma once
// The map view's text, printed with real fonts through Qt onto a surface's
// pixels.
#include <QFont>
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

#include "render/text_printer.h"

namespace poekhali {

class QtTextPrinter final : public TextPrinter {
public:
    // Prints onto target's pixels (0xFFRRGGBB, the QImage::Format_RGB32
    // layout). The surface must outlive the printer; it may be resized.
    explicit QtTextPrinter(Surface& target);

    // Points at 96 dpi, as the map view's surface has them.
    void SetFont(const std::string& face, double points, bool bold) override;
    void SetTextColor(Rgb colour) override;
    void SetTextPos(std::int32_t x, std::int32_t y) override;
    // Glyphs only, the top-left of the text cell at the position, clipped to
    // the surface.
    void Print(std::string_view utf8) override;

private:
    void WrapTarget();

    Surface& target_;
    QImage image_;  // shares target_'s pixels, never owns them
    QFont font_;
    double ascent_ = 0;  // of font_ on image_, for the top-left placement
    bool metricsStale_ = true;
    std::string face_;
    double points_ = 0;
    bool bold_ = false;
    bool fontSet_ = false;
    Rgb colour_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

}  // namespace poekhali
