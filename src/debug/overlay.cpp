#include "debug/overlay.h"

#include <string>

#include "debug/console.h"
#include "core/checked.h"

namespace poekhali {

namespace {

constexpr Rgb kSizeColour = MakeRgb(165, 225, 255);
constexpr Rgb kPositionColour = MakeRgb(0, 225, 0);
constexpr Rgb kWhite = MakeRgb(255, 255, 255);

std::string N(std::int32_t value) { return std::to_string(value); }

void Line(TextPrinter& printer, std::int32_t x, std::int32_t y, const std::string& text) {
    printer.SetTextPos(x, y);
    printer.Print(text);
}

// Sizes and positions. The labels of the left column are all as wide, so the
// values line up in the fixed-pitch font.
void DrawSizes(const Game& game, TextPrinter& printer) {
    const GameState& s = game.s;
    const std::int32_t maxX = game.map.MapMaxX;
    const std::int32_t maxY = game.map.MapMaxY;
    // All three size lines are worked out before any is printed, so an
    // overflow on a huge map stops the frame before half of it is drawn.
    const std::string chars = N(MulI32(maxX, 5, "MapMaxX * 5"));
    const std::string pixelsX = N(MulI32(maxX, kCellWidth, "MapMaxX * 35"));
    const std::string pixelsY = N(MulI32(maxY, kCellHeight, "MapMaxY * 36"));
    const std::string centreX = N(SubI32(s.HeroX, s.MapX, "HeroX - MapX"));
    const std::string centreY = N(SubI32(s.HeroY, s.MapY, "HeroY - MapY"));

    printer.SetTextColor(kSizeColour);
    Line(printer, 8, 324, "Map (size)     : " + N(maxX) + "x" + N(maxY) + " (cell)");
    Line(printer, 8, 340, "                 " + chars + "x" + N(maxY) + " (chars)");
    Line(printer, 8, 356, "                 " + pixelsX + "x" + pixelsY + " (pixels)");
    printer.SetTextColor(kPositionColour);
    Line(printer, 8, 380, "Map (position) : X = " + N(s.MapX) + " - Y = " + N(s.MapY));
    Line(printer, 8, 396, "Map (center)   : X = " + centreX + " - Y = " + centreY);
    Line(printer, 8, 412, "Hero (position): X = " + N(s.HeroX) + " - Y = " + N(s.HeroY));
    Line(printer, 8, 428, "Hero (center)  : X = " + N(s.TargetX) + " - Y = " + N(s.TargetY));
    Line(printer, 8, 444, "Hero (center2) : X = " + N(s.ClickX) + " - Y = " + N(s.ClickY));
}

void DrawFrameRate(const Game& game, TextPrinter& printer) {
    printer.SetTextPos(480, 8);
    printer.SetTextColor(kWhite);
    printer.Print("FPS: " + N(game.s.Fps));
}

// The codes of the cell tried last, blanks kept between the brackets.
void DrawCellCodes(const Game& game, TextPrinter& printer) {
    const GameState& s = game.s;
    printer.SetTextColor(kWhite);
    Line(printer, 8, 380, "Object : [" + s.CellObject + "]");
    Line(printer, 8, 396, "Type   : [" + s.CellType + "]");
    Line(printer, 8, 412, "Door   : [" + s.CellDoor + "]");
    Line(printer, 8, 428, "Info   : [" + s.CellInfo + "]");
    Line(printer, 8, 444, "Subject: [" + s.CellSubject + "]");
}

}  // namespace

void DrawOverlay(const Game& game, TextPrinter& printer) {
    SetDebugFont(printer);
    switch (game.s.OverlayPage) {
        case 1: DrawSizes(game, printer); break;
        case 2: DrawFrameRate(game, printer); break;
        case 3: DrawCellCodes(game, printer); break;
        default: break;  // any other page draws nothing
    }
}

}  // namespace poekhali
