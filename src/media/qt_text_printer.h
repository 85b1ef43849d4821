#pragma once
// The map view's text, printed with real fonts through Qt onto a surface's
// pixels.
#include <QFont>
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/text_printer.h"

namespace poekhali {

// The console and the overlay print the same lines frame after frame, so a
// line is laid out and rasterised by Qt once, kept as the ink it leaves on
// any ground (its glyphs' coverage in its colour), and blended from there in
// the next frames with Qt's own rule: the printed pixels are the ones Qt
// would print. Where that rule cannot be used (a glyph rasterised per colour
// channel, a blend that differs from Qt's on this platform), or for a line too
// long to keep, the line is printed by Qt every time. Kept lines are blended
// 8 pixels at a time where ChosenBlockWidth() is AVX-512, else 4.
class QtTextPrinter final : public TextPrinter {
public:
    // Prints onto target's pixels (0xFFRRGGBB, the QImage::Format_RGB32
    // layout). The surface must outlive the printer; it may be resized.
    // Without `keepLines` every line is printed by Qt every time.
    explicit QtTextPrinter(Surface& target, bool keepLines = true);

    // Points at 96 dpi, as the map view's surface has them.
    void SetFont(const std::string& face, double points, bool bold) override;
    void SetTextColor(Rgb colour) override;
    void SetTextPos(std::int32_t x, std::int32_t y) override;
    // Glyphs only, the top-left of the text cell at the position, clipped to
    // the surface.
    void Print(std::string_view utf8) override;
    RowBand LastPrintedRows() const override;

    // Whether lines are kept and blended: asked for, and Qt's blend checked to
    // be the one used here (known after the first line printed).
    bool KeepsLines() const { return keepLines_; }

private:
    // The ink of one printed line, relative to its text position: for every
    // row, runs of pixels that the glyphs cover, each pixel the colour times
    // its coverage, with the coverage as alpha (the ground keeps 255 less
    // it). One word a pixel: the console's lines together stay small beside
    // the view in the core's caches.
    struct Line {
        struct Run {
            std::int32_t x = 0;
            std::int32_t length = 0;
            std::uint32_t first = 0;
        };
        bool byQt = false;  // printed by Qt every time instead
        std::int32_t left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint32_t> rowFirstRun;
        std::vector<Run> runs;
        std::vector<std::uint32_t> ink;  // premultiplied colour, coverage as alpha
    };

    void WrapTarget();
    void UpdateMetrics(const QImage& device);
    void PrintByQt(const QString& text);
    Line RenderLine(const QString& text) const;
    void BlendLine(const Line& line) const;
    bool BlendMatchesQt();

    bool keepLines_;
    bool blendChecked_ = false;
    std::unordered_map<std::string, Line> lines_;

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
    RowBand printed_;
    std::string keyPrefix_;  // of the font and colour
    bool keyStale_ = true;
    std::string key_;
};

}  // namespace poekhali
