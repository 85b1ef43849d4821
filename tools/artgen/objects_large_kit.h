#pragma once
// Drawing kit of the multi-cell objects: materials in three tones, lit
// shapes decided pixel by pixel (so edges stay crisp at 1×) and the building
// parts that recur: walls of bricks, stones and planks, roofs, windows,
// doors, domes, battlements, rocks and leaf crowns.
#include <QColor>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <cstdint>

namespace art::large {

// One material: shadow, base and light tone, and a highlight for shiny ones.
struct Tones {
    QColor dark, base, light, hi;
};
Tones MakeTones(QColor base);
Tones MakeTones(QColor dark, QColor base, QColor light, QColor hi);

// A fixed pseudo-random number per (x, y, seed): variation without a generator.
std::uint32_t Hash(int x, int y, int seed);

// A painter with antialiasing off, so that every shape lands on whole pixels.
void Crisp(QPainter& p);
void Px(QPainter& p, int x, int y, const QColor& c);
void Box(QPainter& p, int x, int y, int w, int h, const QColor& c);
void HLine(QPainter& p, int x0, int x1, int y, const QColor& c);
void VLine(QPainter& p, int x, int y0, int y1, const QColor& c);
void Line(QPainter& p, int x0, int y0, int x1, int y1, const QColor& c);
// A thick limb from (x0, y0) to (x1, y1), its thickness tapering from t0 to
// t1, lit on its left side (branches, roots, horns).
void Limb(QPainter& p, double x0, double y0, double x1, double y1, double t0, double t1, const Tones& t);
// A filled polygon on whole pixels.
void Poly(QPainter& p, const QPolygon& poly, const QColor& c);
// Makes the region transparent again (cut-outs, trimming a texture).
void Erase(QPainter& p, const QRegion& region);
// A block lit from the top left: light top and left edge, dark bottom and right.
void Slab(QPainter& p, const QRect& r, const Tones& t);

// Lit ellipse: each pixel takes the tone of the light falling on a sphere
// stretched into `box`. Only rows y < yEnd are drawn (domes are half balls).
void Ball(QPainter& p, const QRectF& box, const Tones& t, bool shiny, int yEnd = 1 << 20, int roughSeed = 0);
// Lit vertical cylinder (towers, columns, drums): tone by column.
void Cylinder(QPainter& p, const QRect& r, const Tones& t, bool shiny = false);
// The tone of column x of a cylinder spanning [left, left + width).
QColor CylinderTone(int x, int left, int width, const Tones& t, bool shiny = false);

// Walls.
void Bricks(QPainter& p, const QRect& r, const Tones& t, const QColor& mortar, int bw = 6, int bh = 3);
void Stones(QPainter& p, const QRect& r, const Tones& t, const QColor& joint, int seed, int bh = 5);
void Planks(QPainter& p, const QRect& r, const Tones& t, bool vertical, int width = 4);
void Logs(QPainter& p, const QRect& r, const Tones& t, int thickness = 4);
void Rivets(QPainter& p, const QRect& r, const Tones& t, int step);

// Roofs: `shape` is filled and textured inside.
void TileRoof(QPainter& p, const QPolygon& shape, const Tones& t, int rowH = 4, int tileW = 5);
void ThatchRoof(QPainter& p, const QPolygon& shape, const Tones& t, int seed);
void SlateRoof(QPainter& p, const QPolygon& shape, const Tones& t, int seed);
// Front slope of a roof whose ridge runs along the front: a trapezoid from
// the ridge (top, narrower) to the eaves (bottom, wider than the wall).
QPolygon RoofSlope(int left, int right, int ridgeY, int eavesY, int inset);

// Openings.
void Window(QPainter& p, const QRect& r, const QColor& frame, const QColor& glass, bool lit = false);
void ArchWindow(QPainter& p, const QRect& r, const QColor& frame, const QColor& glass);
void StainedWindow(QPainter& p, const QRect& r, const QColor& frame, int seed);
void Door(QPainter& p, const QRect& r, const Tones& wood, bool arched);
void DarkOpening(QPainter& p, const QRect& r, bool arched, const QColor& inside);

// Domes and spires.
void Dome(QPainter& p, const QRect& r, const Tones& t, bool shiny);  // half ball on r's bottom edge
void OnionDome(QPainter& p, int cx, int baseY, int halfW, int height, const Tones& t);
void Spire(QPainter& p, int cx, int baseY, int halfW, int height, const Tones& t);
void Cross(QPainter& p, int cx, int baseY, const QColor& c);
void Flag(QPainter& p, int x, int baseY, const QColor& pole, const QColor& cloth);

// Battlements along the top edge y of a wall from x to x + w.
void Crenels(QPainter& p, int x, int y, int w, const Tones& t, int tooth = 4, int height = 4);

// Nature.
void Rock(QPainter& p, const QRect& box, const Tones& t, int seed);
void Crown(QPainter& p, const QRect& box, const Tones& leaves, int seed);
void Trunk(QPainter& p, int cx, int top, int bottom, int halfW, const Tones& bark);
void GrassTufts(QPainter& p, const QRect& r, const Tones& t, int seed);

// Shared palette.
namespace pal {
extern const Tones kRedBrick, kYellowBrick, kGreyStone, kDarkStone, kSandStone, kWood, kDarkWood, kStraw,
    kRedTile, kBlueTile, kSlate, kGold, kIron, kBone, kLeaves, kDarkLeaves, kRockGrey, kRockBrown, kWater,
    kWhiteWall, kPlaster, kCopper;
extern const QColor kGlass, kLitGlass, kMortar, kShadow;
}  // namespace pal

}  // namespace art::large
