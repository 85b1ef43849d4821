#include <gtest/gtest.h>

#include "render/draw_map.h"
#include "core/game_error.h"
#include "game/load_step.h"
#include "support/map_fixture.h"
#include "support/sprite_fixture.h"

namespace poekhali {
namespace {

using test::EarthColour;
using test::MapBuilder;
using test::ObjectColour;

// A loaded game on `map`, with the view moved to (mapX, mapY) and the hero
// put outside the view unless a test wants it.
Game GameOn(MapState map, std::int32_t mapX = 0, std::int32_t mapY = 0) {
    Game game;
    LoadStep(game, std::move(map));
    game.s.MapX = mapX;
    game.s.MapY = mapY;
    game.s.HeroPixelX = -100;  // off the view: these tests look at the map
    return game;
}

Surface Draw(const Game& game, const SpriteSets& sprites) {
    MapCanvas canvas;
    DrawMap(game, sprites, canvas);
    return canvas.picMap;
}

// The pixel in the middle of view cell (row i, column j).
Rgb CellMiddle(const Surface& view, int i, int j) { return view.At(35 * j + 17, 36 * i + 18); }

TEST(DrawMap, TerrainOfEveryViewCellFromTheViewPosition) {
    MapBuilder map(30, 20);
    for (int r = 0; r <= 20; ++r)
        for (int c = 0; c <= 30; ++c) map.Set(Layer::Earth, r, c, "000" + std::to_string(10 + (r + 2 * c) % 20));
    const SpriteSets sprites = test::FixtureSprites();
    for (auto [mapX, mapY] : {std::pair{0, 0}, std::pair{3, 5}, std::pair{14, 7}}) {
        const Surface view = Draw(GameOn(map.Build(), mapX, mapY), sprites);
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 16; ++j)
                ASSERT_EQ(CellMiddle(view, i, j), EarthColour(10 + ((mapY + i) + 2 * (mapX + j)) % 20))
                    << "view (" << mapX << ", " << mapY << ") cell " << i << ", " << j;
    }
}

TEST(DrawMap, HiddenColumnSixteenIsDrawnAndColumnSeventeenIsNot) {
    const SpriteSets sprites = test::FixtureSprites();
    // A bad code in view column 16 fails although the column is never seen...
    EXPECT_THROW(Draw(GameOn(MapBuilder(20, 13).Set(Layer::Earth, 3, 16, "xx").Build()), sprites), GameError);
    EXPECT_THROW(Draw(GameOn(MapBuilder(20, 13).Set(Layer::Object, 3, 16, "Close").Build()), sprites), GameError);
    // ...while column 17 lies beyond the grid.
    EXPECT_NO_THROW(Draw(GameOn(MapBuilder(20, 13).Set(Layer::Earth, 3, 17, "xx").Build()), sprites));
    // A picture anchored in column 16 leaves the visible view untouched.
    const Surface view = Draw(GameOn(MapBuilder(20, 13).Set(Layer::Object, 3, 16, "00007").Build()), sprites);
    EXPECT_EQ(view.At(559, 3 * 36 + 18), EarthColour(1));
}

struct CoverCase {
    const char* name;
    std::vector<std::tuple<int, int, std::string>> objects;  // row, column, code
    int mapX;
    // Expected colour in the middle of view cells (row, column).
    std::vector<std::tuple<int, int, Rgb>> expected;
};

TEST(DrawMap, MultiCellObjectsAnchorClipAndCover) {
    SpriteSets sprites = test::FixtureSprites();
    test::SetSolidObject(sprites, 54, 70, 72, ObjectColour(54));     // 2 × 2
    test::SetSolidObject(sprites, 55, 105, 108, ObjectColour(55));   // 3 × 3
    test::SetSolidObject(sprites, 120, 70, 36, ObjectColour(120));   // 2 × 1
    const Rgb grass = EarthColour(1);
    const CoverCase cases[] = {
        {"2 × 2 object in view column 15 shows its left half", {{4, 15, "00054"}}, 0,
         {{4, 15, ObjectColour(54)}, {5, 15, ObjectColour(54)}, {4, 14, grass}, {6, 15, grass}}},
        {"2 × 2 object in view column 16 does not show", {{4, 16, "00054"}}, 0, {{4, 15, grass}, {5, 15, grass}}},
        {"3 × 3 object anchored left of the view is not drawn", {{4, 0, "00055"}}, 1,
         {{4, 0, grass}, {4, 1, grass}, {6, 1, grass}}},
        {"3 × 3 object anchored in the first column is drawn", {{4, 1, "00055"}}, 1,
         {{4, 0, ObjectColour(55)}, {6, 2, ObjectColour(55)}, {7, 0, grass}, {4, 3, grass}}},
        {"a later object in the same row covers an earlier one", {{2, 3, "00120"}, {2, 4, "00007"}}, 0,
         {{2, 3, ObjectColour(120)}, {2, 4, ObjectColour(7)}}},
        {"an object of a lower row covers one reaching down", {{2, 3, "00054"}, {3, 4, "00008"}}, 0,
         {{2, 3, ObjectColour(54)}, {3, 3, ObjectColour(54)}, {2, 4, ObjectColour(54)}, {3, 4, ObjectColour(8)}}},
        {"an earlier object never covers a later one", {{3, 4, "00008"}, {2, 3, "00054"}}, 0,
         {{3, 4, ObjectColour(8)}}},
        {"no terrain is drawn over a spreading object", {{2, 3, "00055"}}, 0,
         {{4, 5, ObjectColour(55)}}},
        {"close and five blanks draw terrain only", {{2, 3, "close"}, {2, 4, "     "}}, 0,
         {{2, 3, grass}, {2, 4, grass}}},
        {"object codes with blanks around the number", {{2, 3, "  7  "}, {2, 4, "00156"}}, 0,
         {{2, 3, ObjectColour(7)}, {2, 4, ObjectColour(156)}}},
    };
    for (const CoverCase& c : cases) {
        MapBuilder map(30, 20);
        for (const auto& [row, column, code] : c.objects) map.Set(Layer::Object, row, column, code);
        const Surface view = Draw(GameOn(map.Build(), c.mapX, 0), sprites);
        for (const auto& [i, j, colour] : c.expected)
            EXPECT_EQ(CellMiddle(view, i, j), colour) << c.name << ": view cell " << i << ", " << j;
    }
}

TEST(DrawMap, ObjectsKeepTheirSurroundAndCoverWithTheirFigure) {
    SpriteSets sprites = test::FixtureSprites();
    // Objects 0 and 2 share one shape (the left half of the cell), other colours.
    test::SetObject(sprites, 0, 35, 36, 0, 0, 17, 36, MakeRgb(0, 160, 0));
    test::SetObject(sprites, 2, 35, 36, 0, 0, 17, 36, MakeRgb(128, 128, 128));
    const Surface view =
        Draw(GameOn(MapBuilder(20, 13, "00003").Set(Layer::Object, 1, 1, "00000").Set(Layer::Object, 1, 2, "00002").Build()),
             sprites);
    EXPECT_EQ(view.At(35 + 5, 36 + 5), MakeRgb(0, 160, 0));
    EXPECT_EQ(view.At(35 + 30, 36 + 5), EarthColour(3)) << "the white surround leaves the ground";
    EXPECT_EQ(view.At(70 + 5, 36 + 5), MakeRgb(128, 128, 128));
    EXPECT_EQ(view.At(70 + 30, 36 + 5), EarthColour(3));
}

TEST(DrawMap, HeroAtItsPixelPositionOverObjects) {
    SpriteSets sprites = test::FixtureSprites();
    test::SetSolidObject(sprites, 142, 35, 72, ObjectColour(142));  // a tall obelisk
    Game game = GameOn(MapBuilder(20, 13).Set(Layer::Object, 5, 7, "00142").Build());
    game.s.HeroPixelX = 245;
    game.s.HeroPixelY = 216;
    for (int dir = 0; dir < 4; ++dir) {
        game.s.HeroDir = dir;
        const Surface view = Draw(game, sprites);
        EXPECT_EQ(view.At(245 + 17, 216 + 18), test::HeroColour(dir)) << "hero over the obelisk reaching into its row";
        EXPECT_EQ(view.At(245 + 2, 216 + 2), ObjectColour(142)) << "the obelisk around the hero's figure";
    }
    game.s.HeroDir = 4;
    EXPECT_THROW(Draw(game, sprites), GameError);
}

TEST(DrawMap, HeroIsClippedAtTheViewsEdge) {
    const SpriteSets sprites = test::FixtureSprites();
    Game game = GameOn(MapBuilder(20, 13).Build());
    game.s.HeroPixelX = 35 * 16 - 12;  // partly beyond the right edge
    game.s.HeroPixelY = 36 * 13;
    const Surface view = Draw(game, sprites);
    EXPECT_EQ(view.At(559, 36 * 13 + 18), test::HeroColour(0)) << "the visible part of the hero's figure";
    EXPECT_EQ(view.At(547, 36 * 13 + 18), EarthColour(1)) << "ground left of the hero's cell";
    EXPECT_EQ(view.width, 560);
}

TEST(DrawMap, FaultsNameRowColumnLayerAndText) {
    const SpriteSets sprites = test::FixtureSprites();
    struct Case {
        const char* name;
        MapState map;
        std::vector<const char*> mentions;
    };
    Case cases[] = {
        {"empty Earth code (a short line)", MapBuilder(16, 13).Set(Layer::Earth, 2, 16, "").Build(),
         {"ряд 2", "столбец 16", "Earth", "пуст"}},
        {"Earth not a number", MapBuilder(20, 13).Set(Layer::Earth, 2, 5, "grass").Build(),
         {"«grass»", "не число", "ряд 2", "столбец 5", "Earth", "строка 15"}},
        // A NUL in the code must not end the message before it says where.
        {"Earth with a NUL and a byte above ASCII",
         MapBuilder(20, 13).Set(Layer::Earth, 2, 5, std::string("0\0" "1\xFF" "2", 5)).Build(),
         {"«0\\x001\\xFF2»", "не число", "ряд 2", "столбец 5", "Earth", "строка 15"}},
        {"Earth without a picture", MapBuilder(20, 13).Set(Layer::Earth, 13, 0, "00031").Build(),
         {"«00031»", "imgEarth", "ряд 13", "столбец 0"}},
        {"negative Earth", MapBuilder(20, 13).Set(Layer::Earth, 0, 0, "   -1").Build(), {"«   -1»", "imgEarth"}},
        {"Close is not close", MapBuilder(20, 13).Set(Layer::Object, 4, 9, "Close").Build(),
         {"«Close»", "не число", "ряд 4", "столбец 9", "Object"}},
        {"Object without a picture", MapBuilder(20, 13).Set(Layer::Object, 1, 1, "00157").Build(),
         {"«00157»", "imgObjectPic", "Object"}},
        {"view row beyond MapMaxY", MapBuilder(20, 12).Build(), {"ряд 13", "0..12"}},
    };
    for (Case& c : cases) {
        try {
            Draw(GameOn(std::move(c.map)), sprites);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const GameError& e) {
            for (const char* text : c.mentions)
                EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(DrawMap, RowsTheFileNeverReachedFailWhenDrawn) {
    const SpriteSets sprites = test::FixtureSprites();
    // A file that ends after row 3: the rows it never reached are empty.
    std::vector<std::string> lines{"20", "20"};
    for (int r = 0; r < 4; ++r) {
        std::string earth, blank;
        for (int c = 0; c <= 20; ++c) earth += "00001", blank += "     ";
        lines.insert(lines.end(), {earth, blank, blank, blank, blank, blank});
    }
    lines.push_back("");
    try {
        Draw(GameOn(test::MapFromText(test::Crlf(lines))), sprites);
        FAIL() << "rows 4.. are empty";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("ряд 4"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("пуст"), std::string::npos) << e.what();
    }
}

// The map drawn cell by cell in whole passes, as the description of the view
// orders it: clear, terrain of every cell, every object, the hero.
Surface DrawnCellByCell(const Game& game, const SpriteSets& sprites, Surface start) {
    MapCanvas canvas;
    canvas.picMap = std::move(start);
    Clear(canvas.picMap, kMapBackground);
    for (int i = 0; i < kViewRows; ++i)
        for (int j = 0; j < kViewColumns; ++j)
            DrawEarthCell(game, sprites, canvas, game.s.MapX + j, game.s.MapY + i, 35 * j, 36 * i);
    for (int i = 0; i < kViewRows; ++i)
        for (int j = 0; j < kViewColumns; ++j)
            DrawObjectCell(game, sprites, canvas, game.s.MapX + j, game.s.MapY + i, 35 * j, 36 * i);
    DrawHero(game, sprites, canvas);
    return canvas.picMap;
}

TEST(DrawMap, DrawnInBandsGivesThePixelsOfWholePasses) {
    SpriteSets sprites = test::FixtureSprites();
    // Pictures of many sizes, figures that leave part of their picture to the
    // ground, a picture taller than three rows: overlaps across band borders.
    test::SetSolidObject(sprites, 54, 70, 72, ObjectColour(54));
    test::SetObject(sprites, 55, 105, 108, 10, 20, 80, 70, ObjectColour(55));
    test::SetObject(sprites, 60, 175, 180, 30, 0, 100, 175, ObjectColour(60));
    test::SetObject(sprites, 61, 210, 108, 0, 50, 210, 20, ObjectColour(61));
    test::SetObject(sprites, 62, 35, 36, 5, 5, 20, 20, ObjectColour(62));
    const char* codes[] = {"00054", "00055", "00060", "00061", "00062", "close", "     ", "00007"};
    MapBuilder map(40, 30);
    for (int r = 0; r <= 30; ++r)
        for (int c = 0; c <= 40; ++c) {
            map.Set(Layer::Earth, r, c, "000" + std::to_string(10 + (3 * r + c) % 20));
            map.Set(Layer::Object, r, c, codes[(r * 5 + c * 3) % 8]);
        }
    Game game = GameOn(map.Build());
    game.s.HeroPixelX = 245;
    game.s.HeroPixelY = 216;
    // Surfaces of the view's size, one taller than the grid, where pictures
    // of the last row reach below it, one wider than the grid and one smaller
    // than the view, cutting cells at its right and bottom edges.
    for (const Surface& start : {Surface(560, 504), Surface(560, 620), Surface(640, 530), Surface(300, 100)})
        for (auto [mapX, mapY] : {std::pair{0, 0}, std::pair{5, 9}, std::pair{24, 17}}) {
            game.s.MapX = mapX;
            game.s.MapY = mapY;
            const Surface expected = DrawnCellByCell(game, sprites, start);

            MapCanvas banded;
            banded.picMap = start;
            Clear(banded.picMap, kMapBackground);
            DrawMap(game, sprites, banded);
            MapCanvas cleared;
            cleared.picMap = Surface(start.width, start.height, MakeRgb(1, 2, 3));
            ClearAndDrawMap(game, sprites, cleared, kMapBackground);
            for (int y = 0; y < start.height; ++y)
                for (int x = 0; x < start.width; ++x) {
                    ASSERT_EQ(banded.picMap.At(x, y), expected.At(x, y))
                        << "DrawMap at (" << x << ", " << y << "), view " << mapX << ", " << mapY << ", height "
                        << start.height;
                    ASSERT_EQ(cleared.picMap.At(x, y), expected.At(x, y))
                        << "ClearAndDrawMap at (" << x << ", " << y << "), view " << mapX << ", " << mapY
                        << ", height " << start.height;
                }
        }
}

TEST(DrawMap, ClearAndDrawMapFailsLikeDrawMapOnACleanView) {
    const SpriteSets sprites = test::FixtureSprites();
    // Terrain fine up to a bad object code in the last row: nothing of the
    // map is drawn, the view is left cleared, and the error is DrawMap's.
    const Game game = GameOn(MapBuilder(20, 13).Set(Layer::Object, 13, 4, "Close").Build());
    std::string drawMapError;
    try {
        Draw(game, sprites);
    } catch (const GameError& e) {
        drawMapError = e.what();
    }
    ASSERT_FALSE(drawMapError.empty());
    MapCanvas canvas;
    Clear(canvas.picMap, MakeRgb(9, 9, 9));
    try {
        ClearAndDrawMap(game, sprites, canvas, kMapBackground);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), drawMapError);
    }
    EXPECT_EQ(canvas.picMap.At(17, 18), kMapBackground);
    EXPECT_EQ(canvas.picMap.At(559, 503), kMapBackground);
}

// A canvas that drew other views first draws each view as a fresh canvas
// does, pixel for pixel, and fails where a fresh one fails with the same
// message: the pictures it keeps from the codes it read last are taken only
// where the view's codes are the same bytes.
TEST(DrawMap, ACanvasThatDrewBeforeDrawsAndFailsAsAFreshOne) {
    const SpriteSets sprites = test::FixtureSprites();
    SpriteSets otherSprites = test::FixtureSprites();
    test::SetSolidObject(otherSprites, 3, 35, 36, MakeRgb(200, 10, 10));
    // Columns repeat every 5 cells and rows every 4: (0, 0), (5, 4) and
    // (10, 8) show the same codes.
    const auto patterned = [](const std::string& object3) {
        MapBuilder map(40, 30);
        for (int r = 0; r <= 30; ++r)
            for (int c = 0; c <= 40; ++c) {
                map.Set(Layer::Earth, r, c, "0000" + std::to_string((r % 4 + c % 5) % 10));
                map.Set(Layer::Object, r, c, (r + c) % 3 == 0 ? "00003" : (r + c) % 3 == 1 ? "     " : "close");
            }
        map.Set(Layer::Object, 20, 20, object3);
        return map;
    };
    // Lines that end before their last column: a terrain line (a fault
    // there) and an object line (nothing drawn there).
    MapBuilder earthCut = patterned("00003"), objectCut = patterned("00003");
    earthCut.Set(Layer::Earth, 25, 40, "");
    objectCut.Set(Layer::Object, 24, 40, "");
    const std::string good = patterned("00003").Text();
    const std::string badObject = patterned("00999").Text();
    const std::string earthEnds = earthCut.Text();
    const std::string objectEnds = objectCut.Text();
    struct Step {
        const char* name;
        const std::string* map;  // loaded again when it differs from the last step's
        const SpriteSets* sprites;
        std::int32_t mapX, mapY;
    };
    const Step steps[] = {
        {"first view", &good, &sprites, 0, 0},
        {"the same view", &good, &sprites, 0, 0},
        {"the same codes elsewhere", &good, &sprites, 5, 4},
        {"one column on", &good, &sprites, 6, 4},
        {"one row on", &good, &sprites, 6, 5},
        {"other sets", &good, &otherSprites, 6, 5},
        {"the first sets again", &good, &sprites, 6, 5},
        {"a bad object code in view", &badObject, &sprites, 10, 10},
        {"the bad view again", &badObject, &sprites, 10, 10},
        {"the same view once the code is fixed", &good, &sprites, 10, 10},
        {"the bad code back in the same view", &badObject, &sprites, 10, 10},
        {"a bad code just out of view", &badObject, &sprites, 3, 10},
        {"an object line ending in view", &objectEnds, &sprites, 24, 15},
        {"the same view on whole lines", &good, &sprites, 24, 15},
        {"a terrain line ending in view", &earthEnds, &sprites, 24, 15},
        {"that view again", &earthEnds, &sprites, 24, 15},
        {"rows past the map's foot", &good, &sprites, 20, 20},
        {"the first view after the faults", &good, &sprites, 0, 0},
        {"the view one cell left of the map", &good, &sprites, -1, 0},
        {"a view ending in the map's last columns", &good, &sprites, 30, 17},
    };
    const auto drawn = [](const Game& game, const SpriteSets& sets, MapCanvas& canvas, bool clear) {
        try {
            if (clear) ClearAndDrawMap(game, sets, canvas, kMapBackground);
            else DrawMap(game, sets, canvas);
            return std::string();
        } catch (const GameError& e) {
            return std::string(e.what());
        }
    };
    for (const bool clear : {true, false}) {
        Game game;
        MapCanvas kept;
        const std::string* loaded = nullptr;
        for (const Step& step : steps) {
            if (step.map != loaded) {
                LoadStep(game, test::MapFromText(*step.map));
                loaded = step.map;
            }
            game.s.MapX = step.mapX;
            game.s.MapY = step.mapY;
            game.s.HeroPixelX = -100;
            MapCanvas fresh;
            const std::string freshError = drawn(game, *step.sprites, fresh, clear);
            const std::string keptError = drawn(game, *step.sprites, kept, clear);
            ASSERT_EQ(keptError, freshError) << step.name;
            if (!freshError.empty()) continue;
            for (int y = 0; y < kMapViewHeight; ++y)
                for (int x = 0; x < kMapViewWidth; ++x)
                    ASSERT_EQ(kept.picMap.At(x, y), fresh.picMap.At(x, y))
                        << step.name << " at (" << x << ", " << y << ")" << (clear ? "" : ", DrawMap");
        }
    }
}

}  // namespace
}  // namespace poekhali
