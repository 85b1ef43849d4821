#include "render/frame_rows.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace poekhali {

namespace {

void Mark(std::vector<std::uint8_t>& rows, std::int64_t top, std::int64_t bottom) {
    const std::int64_t from = std::max<std::int64_t>(top, 0);
    const std::int64_t to = std::min<std::int64_t>(bottom, static_cast<std::int64_t>(rows.size()));
    if (from < to) std::fill(rows.begin() + from, rows.begin() + to, std::uint8_t{1});
}

// The rows a figure changes with the top of its copy at view row y.
void MarkFigure(std::vector<std::uint8_t>& rows, const SpriteFigure* figure, std::int64_t y) {
    if (figure) Mark(rows, y + figure->boxY, y + figure->boxY + figure->boxHeight);
}

bool SameGrid(const FrameRecipe& a, const FrameRecipe& b) {
    return a.width == b.width && a.height == b.height && a.sprites == b.sprites && a.columns == b.columns &&
           a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight && a.tiles.size() == b.tiles.size() &&
           a.figures.size() == b.figures.size() && a.tiles.size() == a.figures.size() && a.columns > 0;
}

template <typename T>
void Append(std::string& out, const T& value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

bool HeroChanged(const FrameRecipe& before, const FrameRecipe& after) {
    return before.hero != after.hero || before.heroX != after.heroX || before.heroY != after.heroY;
}

// The rows where the terrain or the objects of the two grids may differ.
void MarkGridRows(const FrameRecipe& before, const FrameRecipe& after, std::vector<std::uint8_t>& rows) {
    const auto cells = static_cast<std::int64_t>(after.tiles.size());
    const std::int64_t gridRows = (cells + after.columns - 1) / after.columns;
    for (std::int64_t k = 0; k < cells; ++k) {
        const std::int64_t top = std::int64_t{after.cellHeight} * (k / after.columns);
        const auto i = static_cast<std::size_t>(k);
        if (before.tiles[i] != after.tiles[i]) {
            // The tiles of a band decide whether it is cleared first, and a
            // tile may be taller than its cell; the last band runs to the
            // surface's foot.
            std::int64_t bottom = top + after.cellHeight;
            for (const Surface* tile : {before.tiles[i], after.tiles[i]})
                if (tile) bottom = std::max(bottom, top + tile->height);
            if (k / after.columns == gridRows - 1) bottom = std::max<std::int64_t>(bottom, after.height);
            Mark(rows, top, bottom);
        }
        if (before.figures[i] != after.figures[i]) {
            MarkFigure(rows, before.figures[i], top);
            MarkFigure(rows, after.figures[i], top);
        }
    }
}

}  // namespace

void MarkRowsThatMayDiffer(const FrameRecipe& before, const FrameRecipe& after, std::vector<std::uint8_t>& rows) {
    if (!before.drawn || !after.drawn || !SameGrid(before, after)) {
        Mark(rows, 0, static_cast<std::int64_t>(rows.size()));
        return;
    }
    MarkGridRows(before, after, rows);
    if (HeroChanged(before, after)) {
        MarkFigure(rows, before.hero, before.heroY);
        MarkFigure(rows, after.hero, after.heroY);
    }
    const std::size_t texts = std::max(before.texts.size(), after.texts.size());
    for (std::size_t t = 0; t < texts; ++t) {
        const FrameRecipe::Text* a = t < before.texts.size() ? &before.texts[t] : nullptr;
        const FrameRecipe::Text* b = t < after.texts.size() ? &after.texts[t] : nullptr;
        if (a && b && *a == *b) continue;
        for (const FrameRecipe::Text* text : {a, b})
            if (text) Mark(rows, text->rows.top, text->rows.bottom);
    }
}

void MarkRowsToStore(const FrameRecipe& before, const FrameRecipe& after, std::vector<std::uint8_t>& rows) {
    if (!before.drawn || !SameGrid(before, after)) {
        Mark(rows, 0, static_cast<std::int64_t>(rows.size()));
        return;
    }
    MarkGridRows(before, after, rows);
    // Drawing a figure again where it already is changes nothing (each of
    // its pixels either replaces the ground or is ANDed and ORed with fixed
    // values), so a hero who stayed leaves his rows as they are. Lines are
    // blended with their ground and must be printed over fresh terrain.
    if (HeroChanged(before, after)) MarkFigure(rows, before.hero, before.heroY);
    for (const FrameRecipe::Text& text : before.texts) Mark(rows, text.rows.top, text.rows.bottom);
}

void RecipePrinter::SetFont(const std::string& face, double points, bool bold) {
    printer_.SetFont(face, points, bold);
    font_.clear();
    Append(font_, points);
    Append(font_, bold);
    font_.append(face);
    font_.push_back('\0');
}

void RecipePrinter::SetTextColor(Rgb colour) {
    printer_.SetTextColor(colour);
    colour_ = colour;
}

void RecipePrinter::SetTextPos(std::int32_t x, std::int32_t y) {
    printer_.SetTextPos(x, y);
    x_ = x;
    y_ = y;
}

void RecipePrinter::Print(std::string_view utf8) {
    printer_.Print(utf8);
    FrameRecipe::Text text{font_, printer_.LastPrintedRows()};
    Append(text.what, colour_);
    Append(text.what, x_);
    Append(text.what, y_);
    text.what.append(utf8);
    recipe_.texts.push_back(std::move(text));
}

FrameRecipe& ChangedRows::StartFrame() {
    // A frame begun and never finished left the surface half drawn: no
    // recipe describes it any more.
    if (open_) last_.drawn = false;
    open_ = true;
    next_.drawn = false;
    next_.tiles.clear();
    next_.figures.clear();
    next_.texts.clear();
    next_.hero = nullptr;
    next_.sprites = nullptr;
    next_.width = next_.height = 0;
    return next_;
}

void ChangedRows::FinishFrame() {
    next_.drawn = true;
    open_ = false;
    const auto height = static_cast<std::size_t>(std::max(next_.height, 0));
    if (rows_.size() != height) {
        rows_.assign(height, 0);
        everyRow_ = true;
    }
    if (!everyRow_) MarkRowsThatMayDiffer(last_, next_, rows_);
    std::swap(last_, next_);
}

const std::vector<std::uint8_t>* ChangedRows::RowsToCompare() const {
    return everyRow_ || open_ ? nullptr : &rows_;
}

const std::vector<std::uint8_t>* ChangedRows::RowsToStore(const FrameRecipe& next) {
    if (!last_.drawn || !SameGrid(last_, next)) return nullptr;
    store_.assign(static_cast<std::size_t>(std::max(next.height, 0)), 0);
    MarkRowsToStore(last_, next, store_);
    return &store_;
}

void ChangedRows::Shown() {
    std::fill(rows_.begin(), rows_.end(), std::uint8_t{0});
    everyRow_ = false;
}

}  // namespace poekhali
