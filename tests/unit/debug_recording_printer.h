#pragma once
// A TextPrinter that records every printed line with the font, colour and
// position it was printed with.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "render/text_printer.h"

namespace poekhali::test {

struct PrintedLine {
    std::int32_t x = 0;
    std::int32_t y = 0;
    Rgb colour = 0;
    std::string text;
    std::string face;
    double points = 0;
    bool bold = false;
    bool operator==(const PrintedLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PrintedLine& l) {
    return out << "(" << l.x << ", " << l.y << ") #" << std::hex << l.colour << std::dec << " \"" << l.text << "\" "
               << l.face << " " << l.points << (l.bold ? " bold" : "");
}

class RecordingPrinter final : public TextPrinter {
public:
    void SetFont(const std::string& face, double points, bool bold) override {
        face_ = face;
        points_ = points;
        bold_ = bold;
    }
    void SetTextColor(Rgb colour) override { colour_ = colour; }
    void SetTextPos(std::int32_t x, std::int32_t y) override {
        x_ = x;
        y_ = y;
    }
    void Print(std::string_view utf8) override {
        lines.push_back({x_, y_, colour_, std::string(utf8), face_, points_, bold_});
    }

    std::vector<PrintedLine> lines;

private:
    std::string face_ = "(no font)";
    double points_ = 0;
    bool bold_ = false;
    Rgb colour_ = 0x123456;  // no colour a rule uses
    std::int32_t x_ = -1;
    std::int32_t y_ = -1;
};

// A line as the console and the overlay print it: Courier New, 11 pt, bold.
inline PrintedLine DebugLine(std::int32_t x, std::int32_t y, Rgb colour, std::string text) {
    return {x, y, colour, std::move(text), "Courier New", 11, true};
}

}  // namespace poekhali::test
