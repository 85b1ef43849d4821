// The prepared forms of the map view's pictures against the raster copies
// they replace, on pictures made to hold every kind of pixel.
#include <gtest/gtest.h>

#include <tuple>

#include "render/sprites.h"
#include "core/game_error.h"
#include "support/figure_check.h"
#include "support/sprite_fixture.h"

namespace poekhali {
namespace {

using test::FigureDifference;
using test::Patterned;

// A mask and picture by the convention: a figure of `colour` in the rectangle
// (fx, fy, fw, fh), white elsewhere; `surround` is the picture's colour
// outside the figure.
struct MaskAndPicture {
    Surface mask, picture;
};
MaskAndPicture Sprite(int w, int h, int fx, int fy, int fw, int fh, Rgb colour, Rgb surround = 0xFFFFFF) {
    MaskAndPicture s{Surface(w, h, 0xFFFFFF), Surface(w, h, surround)};
    for (int y = fy; y < fy + fh; ++y)
        for (int x = fx; x < fx + fw; ++x) {
            s.mask.Row(y)[x] = 0xFF000000u;
            s.picture.Row(y)[x] = 0xFF000000u | colour;
        }
    return s;
}

TEST(SpriteFigure, GivesThePixelsOfTheTwoRasterCopiesClippedAtEveryEdge) {
    MaskAndPicture ring = Sprite(35, 36, 4, 4, 27, 28, MakeRgb(200, 30, 60));
    for (int y = 12; y < 24; ++y)
        for (int x = 12; x < 23; ++x) ring.mask.Row(y)[x] = ring.picture.Row(y)[x] = 0xFFFFFFFFu;  // a hole
    MaskAndPicture nearWhite = Sprite(35, 36, 10, 0, 15, 36, MakeRgb(0, 90, 0), MakeRgb(254, 254, 253));
    MaskAndPicture blackFigure = Sprite(70, 36, 0, 0, 70, 18, 0);
    MaskAndPicture greyMask = Sprite(35, 72, 0, 0, 35, 72, MakeRgb(9, 200, 9));
    for (int y = 0; y < 72; y += 3)
        for (int x = 0; x < 35; ++x) greyMask.mask.Row(y)[x] = 0xFF000000u | MakeRgb(x * 7, 128, 255 - x);
    const MaskAndPicture noise{Patterned(21, 17, 0x1234), Patterned(21, 17, 0xBEEF)};
    const MaskAndPicture wide = Sprite(210, 108, 30, 20, 150, 60, MakeRgb(100, 100, 250));
    const MaskAndPicture empty{Surface(), Surface()};
    struct Case {
        const char* name;
        const Surface& mask;
        const Surface& picture;
        int w, h;
    } cases[] = {
        {"a figure with a hole, pure white surround", ring.mask, ring.picture, 35, 36},
        {"a near-white surround darkens the ground", nearWhite.mask, nearWhite.picture, 35, 36},
        {"a black figure", blackFigure.mask, blackFigure.picture, 70, 36},
        {"grey mask rows", greyMask.mask, greyMask.picture, 35, 72},
        {"every pixel different", noise.mask, noise.picture, 21, 17},
        {"six cells wide", wide.mask, wide.picture, 210, 108},
        {"copied one cell large, smaller than the picture", wide.mask, wide.picture, 35, 36},
        {"copied larger than the picture", ring.mask, ring.picture, 50, 50},
        {"mask and picture of different sizes", greyMask.mask, ring.picture, 35, 72},
        {"picture larger than its mask", ring.mask, wide.picture, 210, 108},
        {"no pictures", empty.mask, empty.picture, 35, 36},
        {"an empty copy", ring.mask, ring.picture, 0, 36},
    };
    for (const Case& c : cases) {
        const SpriteFigure figure = MakeSpriteFigure(c.mask, c.picture, c.w, c.h);
        EXPECT_EQ(FigureDifference(c.mask, c.picture, c.w, c.h, figure), "") << c.name;
    }
}

// Cell-sized sprites the strip tests draw over their tiles: a figure with a
// hole, a near-white surround that mixes with the ground, a figure filling
// the cell, and two pixels in its far corner.
struct CellSprites {
    MaskAndPicture ring, nearWhite, edgeToEdge, corner;
};
CellSprites MakeCellSprites() {
    MaskAndPicture ring = Sprite(35, 36, 4, 4, 27, 28, MakeRgb(200, 30, 60));
    for (int y = 12; y < 24; ++y)
        for (int x = 12; x < 23; ++x) ring.mask.Row(y)[x] = ring.picture.Row(y)[x] = 0xFFFFFFFFu;  // a hole
    return {ring, Sprite(35, 36, 10, 0, 15, 36, MakeRgb(0, 90, 0), MakeRgb(254, 254, 253)),
            Sprite(35, 36, 0, 0, 35, 36, MakeRgb(1, 2, 3)), Sprite(35, 36, 33, 35, 2, 1, MakeRgb(90, 9, 9))};
}

TEST(CellStrip, FiguresDrawnWithTheTerrainGiveTheTilesThenTheMaskedCopies) {
    const CellSprites cell = MakeCellSprites();
    const MaskAndPicture &ring = cell.ring, &nearWhite = cell.nearWhite, &edgeToEdge = cell.edgeToEdge,
                         &corner = cell.corner;
    const MaskAndPicture noise{Patterned(21, 17, 0x1234), Patterned(21, 17, 0xBEEF)};
    const MaskAndPicture empty{Surface(), Surface()};
    const Surface tile = Patterned(35, 36, 0x4242), other = Patterned(35, 36, 0x9999);
    struct Case {
        const char* name;
        const MaskAndPicture& sprite;
    } cases[] = {
        {"a figure with a hole", ring},
        {"a near-white surround mixing with the tile", nearWhite},
        {"a figure filling the cell", edgeToEdge},
        {"two pixels in the cell's far corner", corner},
        {"every pixel different, smaller than the cell", noise},
        {"no figure at all", empty},
    };
    for (const Case& c : cases) {
        const Surface& mask = c.sprite.mask;
        const SpriteFigure figure = MakeSpriteFigure(mask, c.sprite.picture, mask.width, mask.height);
        EXPECT_EQ(test::CellStripDifference(tile, other, mask, c.sprite.picture, mask.width, mask.height, figure), "")
            << c.name;
    }
}

// A strip as long as the view's (17 cells, the last beyond the view's edge)
// drawn with every block width the processor has: each view row is written
// in blocks that straddle two cells at every place in the cell, and the
// blocks must give the pixels of the tiles then the masked copies on views
// of every width, cut at each edge, and fall back where the tiles do not fill
// their cells.
TEST(CellStrip, EveryBlockWidthGivesTheTilesThenTheMaskedCopies) {
    const CellSprites cell = MakeCellSprites();
    const MaskAndPicture &ring = cell.ring, &nearWhite = cell.nearWhite, &edgeToEdge = cell.edgeToEdge,
                         &corner = cell.corner;
    const MaskAndPicture leftColumn = Sprite(35, 36, 0, 3, 1, 30, MakeRgb(9, 90, 9));
    const MaskAndPicture noise{Patterned(35, 36, 0x1234), Patterned(35, 36, 0xBEEF)};
    const MaskAndPicture narrow{Patterned(21, 17, 0x4321), Patterned(21, 17, 0xFEED)};  // copies narrower than a cell
    const MaskAndPicture* sprites[] = {&ring, &nearWhite, &edgeToEdge, nullptr, &corner, &leftColumn, &noise};
    std::vector<SpriteFigure> figures;
    for (const MaskAndPicture* sprite : sprites)
        figures.push_back(sprite ? MakeSpriteFigure(sprite->mask, sprite->picture, 35, 36) : SpriteFigure());
    const SpriteFigure narrowFigure = MakeSpriteFigure(narrow.mask, narrow.picture, 21, 17);
    std::vector<Surface> tiles;
    for (int j = 0; j < 17; ++j) tiles.push_back(Patterned(35, 36, 0x100 + static_cast<Rgb>(j)));
    const Surface narrowTile = Patterned(34, 36, 0x77), shortTile = Patterned(35, 30, 0x78);
    // Cell j: tile j, and the sprite (j + shift) % 7 (none for 3) over it.
    const auto strip = [&](const Surface* oddTile, const SpriteFigure* oddFigure, std::size_t shift) {
        std::vector<test::StripCell> cells;
        for (std::size_t j = 0; j < tiles.size(); ++j) {
            const std::size_t s = (j + shift) % std::size(sprites);
            const MaskAndPicture* sprite = sprites[s];
            cells.push_back({&tiles[j], sprite ? &sprite->mask : nullptr, sprite ? &sprite->picture : nullptr,
                             sprite ? &figures[s] : nullptr});
        }
        if (oddTile) cells[10].tile = oddTile;  // a cell without a figure: figures need tiles that fill their cells
        if (oddFigure) cells[8] = {cells[8].tile, &narrow.mask, &narrow.picture, oddFigure};
        return cells;
    };
    struct Case {
        const char* name;
        int width, height, x, y;
        const Surface* oddTile;
        const SpriteFigure* oddFigure;
    } cases[] = {
        {"the view: 16 cells, the 17th beyond its edge", 560, 36, 0, 0, nullptr, nullptr},
        {"a view a pixel narrower", 559, 36, 0, 0, nullptr, nullptr},
        {"a view a pixel wider", 561, 36, 0, 0, nullptr, nullptr},
        {"wider than the strip", 640, 40, 3, 2, nullptr, nullptr},
        {"cut at the left edge", 560, 36, -17, 0, nullptr, nullptr},
        {"only the last cells showing", 100, 36, -540, 0, nullptr, nullptr},
        {"cut at the top edge", 560, 36, 0, -9, nullptr, nullptr},
        {"cut at the bottom edge", 560, 36, 0, 20, nullptr, nullptr},
        {"a strip as wide as a block", 16, 36, 0, 0, nullptr, nullptr},
        {"narrower than a block", 15, 36, 0, 0, nullptr, nullptr},
        {"a block past the first cell", 40, 36, -20, 0, nullptr, nullptr},
        {"a tile narrower than its cell", 560, 36, 0, 0, &narrowTile, nullptr},
        {"a tile shorter than its cell", 560, 36, 0, 0, &shortTile, nullptr},
        {"a copy narrower than its cell", 560, 36, 0, 0, nullptr, &narrowFigure},
    };
    for (const BlockWidth width : BlockWidthsHere()) {
        UseBlockWidth(width);
        for (const Case& c : cases)
            EXPECT_EQ(test::StripDifference(strip(c.oddTile, c.oddFigure, 0), 35, c.width, c.height, c.x, c.y), "")
                << c.name << ", blocks " << static_cast<int>(width);
        // The view's strip has code of its own for each place in the row:
        // every sprite at every cell of it.
        for (std::size_t shift = 1; shift < std::size(sprites); ++shift)
            EXPECT_EQ(test::StripDifference(strip(nullptr, nullptr, shift), 35, 560, 36, 0, 0), "")
                << "the view, the sprites " << shift << " cells on, blocks " << static_cast<int>(width);
    }
    UseBlockWidth(BlockWidthsHere().front());
}

TEST(SpriteFigure, KeepsOnlyTheBoxOfThePixelsThatChangeTheGround) {
    // The white surround is left out: a figure in the middle of its cell.
    const MaskAndPicture tree = Sprite(35, 36, 10, 2, 15, 30, MakeRgb(0, 120, 0));
    const SpriteFigure figure = MakeSpriteFigure(tree.mask, tree.picture, 35, 36);
    EXPECT_EQ(std::tuple(figure.boxX, figure.boxY, figure.boxWidth, figure.boxHeight), std::tuple(10, 2, 15, 30));
    EXPECT_EQ(figure.pixels.size(), 15u * 30u);
    EXPECT_TRUE(figure.mixes.empty());
    // A near-white surround mixes with the ground everywhere around the figure.
    const MaskAndPicture dull = Sprite(35, 36, 10, 2, 15, 30, MakeRgb(0, 120, 0), MakeRgb(250, 250, 250));
    const SpriteFigure mixed = MakeSpriteFigure(dull.mask, dull.picture, 35, 36);
    EXPECT_EQ(mixed.boxWidth * mixed.boxHeight, 35 * 36);
    EXPECT_EQ(mixed.mixes.size(), 35u * 36u - 15u * 30u);
}

TEST(TerrainTile, GivesThePixelsOfThePaintedPictureClippedAtEveryEdge) {
    const Surface cell = Patterned(35, 36, 0x777);
    const Surface small = Patterned(7, 9, 0x999);
    Surface transparent = Patterned(35, 36, 0x555);
    for (std::uint32_t& p : transparent.pixels) p &= 0x00FFFFFFu;  // no alpha in the file: painted opaque
    struct Case {
        const char* name;
        const Surface& picture;
        int w, h;
    } cases[] = {
        {"a cell-sized picture", cell, 35, 36},
        {"a smaller picture scaled up", small, 35, 36},
        {"a picture without alpha", transparent, 35, 36},
        {"an empty picture paints nothing", Surface(), 35, 36},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::TileDifference(c.picture, c.w, c.h, MakeTile(c.picture, c.w, c.h)), "") << c.name;
}

TEST(SpriteSets, PreparedFormsFollowThePicturesAndTheirErrors) {
    SpriteSets sets = test::FixtureSprites();
    test::SetObject(sets, 7, 70, 72, 5, 5, 40, 50, MakeRgb(1, 2, 3));
    EXPECT_EQ(sets.ObjectFigure(7).width, 70) << "a changed picture gets its new figure";
    EXPECT_EQ(sets.ObjectFigure(7).height, 72);
    EXPECT_THROW(sets.ObjectFigure(157), GameError);
    EXPECT_THROW(sets.EarthTile(-1), GameError);
    EXPECT_THROW(sets.HeroFigure(4), GameError);
    SpriteSets unprepared;
    unprepared.earth.emplace_back(35, 36);
    EXPECT_THROW(unprepared.EarthTile(0), GameError) << "sets never prepared cannot draw the map";
}

}  // namespace
}  // namespace poekhali
