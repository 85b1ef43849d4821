// Feeds arbitrary bytes to the game as its map file, then plays on whatever
// loaded: frames drawn at several view positions and a few hundred steps
// toward targets taken from the input. Every input must either work or end
// in the game's own error with a message; anything else (a crash, a
// sanitizer report, another exception type, a broken invariant, a cell code
// read from outside its layer) stops the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "debug/console.h"
#include "items/offer.h"
#include "items/pack.h"
#include "play/hero_step.h"
#include "play/input.h"
#include "render/draw_map.h"
#include "render/map_canvas.h"
#include "game/frame.h"
#include "core/game_error.h"
#include "game/load_step.h"
#include "support/record_invariants.h"
#include "support/sprite_fixture.h"
#include "world/number.h"

namespace poekhali {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "map_fuzzer: %s %s\n", what, detail.c_str());
    std::abort();
}

// The game's error must say what went wrong.
void CheckError(const GameError& error) {
    if (std::string(error.what()).empty()) Fail("GameError with an empty message");
}

// The console and the overlay print the map's own bytes; where the text
// goes does not matter here, only that printing it never fails.
class NullPrinter final : public TextPrinter {
public:
    void SetFont(const std::string&, double, bool) override {}
    void SetTextColor(Rgb) override {}
    void SetTextPos(std::int32_t, std::int32_t) override {}
    void Print(std::string_view) override {}
};

// Control bytes taken from the input, from its end backwards, so that the
// map's own head stays the map.
class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() {
        if (size_ == 0) return 0;
        const std::uint8_t b = data_[size_ - 1 - (pos_ % size_)];
        ++pos_;
        return b;
    }
    std::uint32_t Next16() { return static_cast<std::uint32_t>(Next()) << 8 | Next(); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

std::int32_t ViewLimit(std::int32_t max, std::int32_t span) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(max) - span));
}

void CheckRecord(const Game& game, const std::string& when) {
    if (const std::string broken = test::BrokenInvariant(game); !broken.empty()) Fail(broken.c_str(), when);
}

bool Inside(const MapState& map, std::int32_t x, std::int32_t y) {
    return x >= 0 && x <= map.MapMaxX && y >= 0 && y <= map.MapMaxY;
}

// The cell a step tick worked last, worked out from the record before it: the
// vertical try if there was one inside the map, else the horizontal one.
bool LastWorkedCell(const MapState& map, const GameState& b, const GameState& after, std::int32_t& x,
                    std::int32_t& y) {
    if (b.BlockedDir != -1) return false;
    bool worked = false;
    std::int32_t hx = b.HeroX;
    if (b.HeroX != b.TargetX) {
        const std::int32_t tx = b.HeroX < b.TargetX ? b.HeroX + 1 : b.HeroX - 1;
        if (Inside(map, tx, b.HeroY)) {
            worked = true;
            x = tx;
            y = b.HeroY;
        }
        hx = after.HeroX;
    }
    if (b.HeroY != b.TargetY) {
        const std::int32_t ty = b.HeroY < b.TargetY ? b.HeroY + 1 : b.HeroY - 1;
        if (Inside(map, hx, ty)) {
            worked = true;
            x = hx;
            y = ty;
        }
    }
    return worked;
}

// The codes a cell action stored must be exactly the cell's codes in its own
// layer lines: nothing from a neighbouring line or from beyond the file.
void CheckCellCodes(const Game& game, std::int32_t x, std::int32_t y) {
    const GameState& s = game.s;
    const std::string* stored[] = {&s.CellObject, &s.CellType, &s.CellDoor, &s.CellInfo, &s.CellSubject};
    const Layer layers[] = {Layer::Object, Layer::Type, Layer::Door, Layer::Info, Layer::Subject};
    for (int k = 0; k < 5; ++k)
        if (*stored[k] != CellCode(game.map.LineOrEmpty(layers[k], y), x))
            Fail("cell code differs from the layer's", std::string(LayerName(layers[k])) + " row " +
                                                          std::to_string(y) + " column " + std::to_string(x));
}

// A frame that drew must show, in the top-left pixel of every visible cell,
// exactly what that cell's own Earth and Object codes name (the fixture's
// pictures are one cell and solid, and the hero's figure never reaches a
// cell's corner): terrain or object taken from any other bytes shows here.
void CheckFrame(const Game& game, const Surface& view) {
    for (std::int32_t i = 0; i < kViewRows; ++i)
        for (std::int32_t j = 0; j < 16; ++j) {
            const std::int32_t row = game.s.MapY + i, column = game.s.MapX + j;
            const std::string_view object = CellCode(game.map.LineOrEmpty(Layer::Object, row), column);
            Rgb want;
            if (const auto n = ParseNumber(object); n && object != kCloseCode)
                want = test::ObjectColour(*n);
            else if (const auto earth = ParseNumber(CellCode(game.map.LineOrEmpty(Layer::Earth, row), column)))
                want = test::EarthColour(*earth);
            else
                Fail("a frame drew a cell whose Earth code is no number", std::to_string(row));
            if (view.At(35 * j, 36 * i) != want)
                Fail("frame shows another cell's picture", "row " + std::to_string(row) + " column " +
                                                               std::to_string(column));
        }
}

// Draws one frame; a frame that ends in the game's error is checked for its
// message, one that drew is checked against the layers.
void DrawChecked(Game& game, const SpriteSets& sprites, MapCanvas& canvas) {
    try {
        DrawFrame(game, sprites, canvas);
    } catch (const GameError& e) {
        CheckError(e);
        throw;
    }
    CheckFrame(game, canvas.picMap);
}

void DrawAt(Game& game, const SpriteSets& sprites, MapCanvas& canvas, std::int32_t mapX, std::int32_t mapY) {
    // The hero stays where it is drawn: only the map under it moves.
    const std::int32_t keepX = game.s.MapX, keepY = game.s.MapY;
    game.s.MapX = mapX;
    game.s.MapY = mapY;
    try {
        DrawChecked(game, sprites, canvas);
    } catch (const GameError&) {
        // checked in DrawChecked; the next position is drawn all the same
    }
    game.s.MapX = keepX;
    game.s.MapY = keepY;
}

void Type(Game& game, const char* text) {
    for (const char* p = text; *p; ++p) ConsoleKey(game, static_cast<unsigned char>(*p));
    ConsoleKey(game, kConsoleEnter);
}

void Play(Game& game, InputBytes& in, const SpriteSets& sprites) {
    MapCanvas canvas;
    NullPrinter printer;
    canvas.printer = &printer;
    const std::int32_t limitX = ViewLimit(game.map.MapMaxX, 16), limitY = ViewLimit(game.map.MapMaxY, 13);

    // Frames at the corners and the middle of the view's range, and two from
    // the input; the console and overlay print the cell codes on top.
    if (in.Next() & 1) {
        ConsoleKey(game, kConsoleEnter);
        Type(game, "gm on");
    }
    const std::int32_t positions[][2] = {{0, 0},
                                         {limitX, limitY},
                                         {limitX / 2, limitY / 2},
                                         {0, limitY},
                                         {static_cast<std::int32_t>(in.Next16() % (limitX + 1u)),
                                          static_cast<std::int32_t>(in.Next16() % (limitY + 1u))}};
    for (const auto& p : positions) DrawAt(game, sprites, canvas, p[0], p[1]);

    CheckRecord(game, "after load");
    for (int tick = 0; tick < 300; ++tick) {
        const std::uint8_t op = in.Next();
        switch (op % 9) {
            case 0:
                MapKeyDown(game, kKeyLeft + in.Next() % 4);
                break;
            case 1:
                MapMouseMove(game, in.Next16() % 580, in.Next16() % 520);
                MapMouseDown(game, kLeftButton);
                MapClick(game);
                break;
            case 2:
                if (game.ui.panelVisible[kPanelOffer]) OfferButtonClick(game, in.Next() & 1);
                break;
            case 3:
                MapKeyDown(game, kKeySpace);
                break;
            case 4:
                // An item accepted into the pack, as an offer's accept button
                // puts it there: tools among them, so that gathering is reached.
                OfferItem(game, in.Next() % 81, kOfferAccept);
                break;
            case 5:
                // The pack opened, a slot chosen and exchanged with an
                // equipment slot (the hands are 0 and 1 as often as the rest).
                OpenPack(game);
                SelectPackSlot(game, in.Next() % 45);
                EquipmentSlotClick(game, in.Next() % 6);
                break;
            default:
                break;
        }
        const GameState before = game.s;
        HeroStep(game);
        std::int32_t x = 0, y = 0;
        if (LastWorkedCell(game.map, before, game.s, x, y)) CheckCellCodes(game, x, y);
        CheckRecord(game, "after step " + std::to_string(tick));
        if (tick % 25 == 0) {
            DrawChecked(game, sprites, canvas);
            CheckRecord(game, "after frame " + std::to_string(tick));
        }
    }
}

}  // namespace
}  // namespace poekhali

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace poekhali;
    static const SpriteSets sprites = test::FixtureSprites();
    Game game;
    game.timeOfDay = [] { return 43200.5f; };
    try {
        LoadStep(game, LoadMapFromBytes(std::vector<char>(data, data + size), "test2.txt"));
    } catch (const GameError& e) {
        CheckError(e);
        return 0;
    }
    InputBytes in(data, size);
    try {
        Play(game, in, sprites);
    } catch (const GameError& e) {
        CheckError(e);
    }
    return 0;
}
