#pragma once
// Which rows of the map view may differ from the frame last shown. Every
// frame is drawn whole; what each row's pixels come from is noted on the way
// (the tiles and figures of the cells, the hero, the printed lines), and
// two frames drawn from the same things in a row have the same pixels there.
// So the window compares and copies only the rows whose things changed,
// instead of reading a megabyte of pixels twice at every tick to find that
// nothing did.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "render/sprite_figure.h"
#include "render/surface.h"
#include "render/text_printer.h"

namespace poekhali {

struct SpriteSets;

// What a frame of the view was drawn from. Pictures are told apart by their
// addresses: sets prepared again in place between two frames would not be
// noticed, so a canvas keeps to the sets it was first drawn with (the window
// loads its sets once).
struct FrameRecipe {
    std::int32_t width = 0;
    std::int32_t height = 0;
    const SpriteSets* sprites = nullptr;
    // Cell by cell, row by row: the terrain tile and the object's figure
    // (null where none is drawn), at their places in the grid.
    std::vector<const Surface*> tiles;
    std::vector<const SpriteFigure*> figures;
    std::int32_t columns = 0;
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    const SpriteFigure* hero = nullptr;
    std::int32_t heroX = 0;
    std::int32_t heroY = 0;
    // The printed lines in order: everything that decides their pixels, and
    // the rows they may change.
    struct Text {
        std::string what;
        RowBand rows;
        bool operator==(const Text& o) const {
            return what == o.what && rows.top == o.rows.top && rows.bottom == o.rows.bottom;
        }
    };
    std::vector<Text> texts;
    bool drawn = false;  // the frame was finished
};

// Sets to 1 the flag of every row of [0, rows.size()) whose pixels may differ
// between a frame drawn from `before` and one drawn from `after`.
void MarkRowsThatMayDiffer(const FrameRecipe& before, const FrameRecipe& after, std::vector<std::uint8_t>& rows);

// Sets to 1 the flag of every row of [0, rows.size()) where a surface that
// holds the frame drawn from `before` must be given the map of a frame drawn
// from `after`: the rows whose cells' pictures differ, the rows that
// `before`'s lines were drawn over, and those of `before`'s hero if he moved
// or turned (the hero and the lines are drawn again each frame, over the
// terrain). Every other row already holds the map that `after` draws there,
// or that map with the same hero over it. Only the grid and the hero of
// `after` are read: its lines are not printed yet when this is asked.
void MarkRowsToStore(const FrameRecipe& before, const FrameRecipe& after, std::vector<std::uint8_t>& rows);

// Prints through another printer and notes each line in a recipe.
class RecipePrinter final : public TextPrinter {
public:
    RecipePrinter(TextPrinter& printer, FrameRecipe& recipe) : printer_(printer), recipe_(recipe) {}
    void SetFont(const std::string& face, double points, bool bold) override;
    void SetTextColor(Rgb colour) override;
    void SetTextPos(std::int32_t x, std::int32_t y) override;
    void Print(std::string_view utf8) override;
    RowBand LastPrintedRows() const override { return printer_.LastPrintedRows(); }

private:
    TextPrinter& printer_;
    FrameRecipe& recipe_;
    std::string font_;
    Rgb colour_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

// The rows of a view surface that may differ from the frame last shown.
class ChangedRows {
public:
    // The recipe of the frame about to be drawn, empty.
    FrameRecipe& StartFrame();
    // The frame was drawn whole: its rows that differ from the last frame
    // drawn join those still to be shown.
    void FinishFrame();
    // The flags of the rows to compare with the frame on screen, one per
    // row; null when every row must be (no frame shown yet, a frame left
    // half drawn by a fault, or a surface of another size).
    const std::vector<std::uint8_t>* RowsToCompare() const;
    // The surface as it stands was shown.
    void Shown();
    // Once the grid and the hero of the frame begun are in `next`: the flags
    // of the rows whose map must be written to the surface, one per row; null
    // when every row must be (the surface holds no finished frame, or one of
    // another grid). In the other rows the surface already holds the map
    // this frame draws, so the map is composed there but not written again.
    const std::vector<std::uint8_t>* RowsToStore(const FrameRecipe& next);
    // The surface was written outside a frame: the next frame writes and
    // compares every row.
    void Touched() { last_.drawn = false; }

private:
    FrameRecipe last_;  // of the surface's pixels, when last_.drawn
    FrameRecipe next_;
    bool open_ = false;
    bool everyRow_ = true;
    std::vector<std::uint8_t> rows_;
    std::vector<std::uint8_t> store_;
};

}  // namespace poekhali
