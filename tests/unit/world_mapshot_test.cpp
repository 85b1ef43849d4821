#include <gtest/gtest.h>

#include "map_shot.h"
#include "render/draw_map.h"
#include "core/game_error.h"
#include "support/map_fixture.h"
#include "support/sprite_fixture.h"

namespace poekhali {
namespace {

using mapshot::Region;
using test::MapBuilder;

Game GameOn(const MapBuilder& map) {
    Game game;
    game.map = map.Build();
    game.s.HeroPixelX = -100;  // the view's hero stays out of the comparison
    return game;
}

// A view-sized map with terrain varying by cell, a 2 × 2 object reaching
// over the visible edge and one-cell objects covering parts of it.
MapBuilder Fixture() {
    MapBuilder map(20, 15);
    for (int r = 0; r <= 15; ++r)
        for (int c = 0; c <= 20; ++c) map.Set(Layer::Earth, r, c, "000" + std::to_string(10 + (r + 2 * c) % 20));
    map.Set(Layer::Object, 3, 15, "00054").Set(Layer::Object, 4, 16, "00006").Set(Layer::Object, 1, 2, "close");
    map.Set(Layer::Object, 8, 4, "00054").Set(Layer::Object, 9, 3, "00007");
    return map;
}

TEST(MapShot, FirstScreenIsWhatTheMapViewDraws) {
    SpriteSets sprites = test::FixtureSprites();
    test::SetObject(sprites, 54, 70, 72, 5, 5, 60, 60, test::ObjectColour(54));
    const Game game = GameOn(Fixture());
    MapCanvas canvas;
    DrawMap(game, sprites, canvas);
    const Surface shot = mapshot::Shot(game, sprites, {0, 0, 17, 14});
    ASSERT_EQ(shot.width, 17 * 35);
    ASSERT_EQ(shot.height, 14 * 36);
    for (int y = 0; y < canvas.picMap.height; ++y)
        for (int x = 0; x < canvas.picMap.width; ++x)
            ASSERT_EQ(shot.At(x, y), canvas.picMap.At(x, y)) << "pixel " << x << ", " << y;
}

TEST(MapShot, RegionDrawsOnlyObjectsAnchoredInsideIt) {
    SpriteSets sprites = test::FixtureSprites();
    test::SetSolidObject(sprites, 54, 70, 72, test::ObjectColour(54));
    const Game game = GameOn(Fixture());
    // The 2 × 2 object anchored at column 4, row 8 reaches into column 5: a
    // region from column 5 leaves it out, as the view does past its left edge.
    const Surface from5 = mapshot::Shot(game, sprites, {5, 8, 3, 2});
    EXPECT_EQ(from5.At(17, 18), test::EarthColour(10 + (8 + 2 * 5) % 20));
    const Surface from4 = mapshot::Shot(game, sprites, {4, 8, 3, 2});
    EXPECT_EQ(from4.At(35 + 17, 36 + 18), test::ObjectColour(54));
    // Nothing past the region is drawn either: the region is its own surface.
    EXPECT_EQ(from4.width, 3 * 35);
    EXPECT_EQ(from4.height, 2 * 36);
}

TEST(MapShot, RegionOutsideTheMapOrABadCodeIsTheGamesError) {
    const SpriteSets sprites = test::FixtureSprites();
    const Game game = GameOn(Fixture());
    for (const Region& region : {Region{0, 0, 22, 1}, Region{20, 15, 1, 2}, Region{-1, 0, 2, 2}, Region{0, 0, 0, 3}})
        EXPECT_THROW(mapshot::Shot(game, sprites, region), GameError) << region.column << "," << region.row;
    const Game bad = GameOn(Fixture().Set(Layer::Earth, 15, 20, "00031"));
    EXPECT_THROW(mapshot::Shot(bad, sprites, mapshot::WholeMap(bad)), GameError);
    EXPECT_NO_THROW(mapshot::Shot(bad, sprites, {0, 0, 20, 15}));
    // A size line that announces two billion columns is refused, not allocated.
    std::string text = Fixture().Text();
    text.replace(text.find("\r\n20\r\n"), 6, "\r\n2147483647\r\n");
    Game huge;
    huge.map = test::MapFromText(text);
    EXPECT_THROW(mapshot::Shot(huge, sprites, mapshot::WholeMap(huge)), GameError);
    // Two billion rows as well: the picture's size in pixels passes i64 when
    // reckoned as a plain product, and must still be refused as too large.
    Game hugest;
    hugest.map = test::MapFromText("2147483647" + text.substr(text.find("\r\n")));
    try {
        mapshot::Shot(hugest, sprites, mapshot::WholeMap(hugest));
        ADD_FAILURE() << "a picture of 2^31 × 2^31 cells was drawn";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("слишком велика"), std::string::npos) << e.what();
    }
}

TEST(MapShot, ParsesRegionsInCells) {
    struct Case {
        const char* text;
        std::optional<Region> region;
    } cases[] = {
        {"0,0,16,14", Region{0, 0, 16, 14}}, {"30, 5,2,1", Region{30, 5, 2, 1}}, {"1,2,3", std::nullopt},
        {"1,2,3,4,5", std::nullopt},         {"-1,0,2,2", std::nullopt},        {"0,0,0,2", std::nullopt},
        {"a,0,2,2", std::nullopt},           {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto region = mapshot::ParseRegion(c.text);
        ASSERT_EQ(region.has_value(), c.region.has_value()) << c.text;
        if (!region) continue;
        EXPECT_EQ(region->column, c.region->column) << c.text;
        EXPECT_EQ(region->row, c.region->row) << c.text;
        EXPECT_EQ(region->width, c.region->width) << c.text;
        EXPECT_EQ(region->height, c.region->height) << c.text;
    }
}

}  // namespace
}  // namespace poekhali
