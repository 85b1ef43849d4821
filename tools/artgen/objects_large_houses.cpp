// Dwellings and village buildings: cottages, huts, barn, smithy, chapels,
// town hall.
#include <cmath>

#include "objects_large_kit.h"
#include "objects_large_parts.h"

namespace art::large {

namespace {

using namespace pal;

// Frame colour passed to Window and Ball for the wooden window frames in the cottages, huts,
// windmill and smithy.
const QColor kFrameWood(70, 45, 25);

// Half-timbered plaster wall: posts at both ends and a beam under the eaves.
void TimberWall(QPainter& p, const QRect& r) {
    // The plaster is filled first so that the speckles, beams and posts drawn after it land on
    // top.
    Box(p, r.x(), r.y(), r.width(), r.height(), kPlaster.base);
    // Speckle rows are 5 px apart, with dots every 7 px. Each row's start shifts by (y/5)%3 so the
    // dots stagger. For example, y=12 starts 2 px further right than y=17, because 12/5%3=2 and
    // 17/5%3=0.
    for (int y = r.top() + 2; y < r.bottom(); y += 5)
        for (int x = r.left() + 1 + (y / 5) % 3; x < r.right(); x += 7) Px(p, x, y, kPlaster.light);
    // The eave beam takes the two top rows: the base tone above the dark tone.
    HLine(p, r.left(), r.right(), r.top(), kDarkWood.base);
    HLine(p, r.left(), r.right(), r.top() + 1, kDarkWood.dark);
    // The posts are 2 px wide. The right post starts at right()-1 so it covers the last two
    // columns, because QRect::right() is x+width-1. The left post is in the base tone and the
    // right one in the dark tone, which shades the right side.
    Box(p, r.left(), r.top(), 2, r.height(), kDarkWood.base);
    Box(p, r.right() - 1, r.top(), 2, r.height(), kDarkWood.dark);
    // The sill on the bottom row uses a darkened straw tone so it reads as the foot of the wall.
    HLine(p, r.left(), r.right(), r.bottom(), kStraw.dark.darker(150));
}

// Cottage: thatch slope over a timbered wall, door in the middle, two windows.
void Cottage(QPainter& p, int x0, int w, int h, int seed) {
    // For h=72 the eaves fall on row 37. The roof slope ends there, and the windows and flower
    // boxes are placed relative to it.
    const int eaves = h / 2 + 1;
    Box(p, x0 + w - 20, 1, 6, 14, kRedBrick.base);  // chimney behind the thatch
    // Bricks are laid over the same rect that Box just filled. The 8 px cap on the next line
    // sticks out 1 px on each side of the 6 px stack.
    Bricks(p, QRect(x0 + w - 20, 1, 6, 14), kRedBrick, kMortar, 3, 2);
    Box(p, x0 + w - 21, 0, 8, 2, kRedBrick.dark);
    // The wall starts 2 rows above the eaves so the roof drawn next hides its top edge. Its
    // height, h-eaves+2, makes its bottom land exactly on row h-1.
    TimberWall(p, QRect(x0 + 3, eaves - 2, w - 6, h - eaves + 2));
    // The thatch spans the full width x0..x0+w-1 from row 4 down to the eaves. It is painted after
    // the chimney and the wall, so it covers the lower part of the stack and the wall's top. The
    // seed comes from the caller, so the two cottage sprites get different straw.
    ThatchRoof(p, RoofSlope(x0, x0 + w - 1, 4, eaves, 9), kStraw, seed);
    HLine(p, x0 + 9, x0 + w - 10, 4, kStraw.hi);  // ridge catches the light
    HLine(p, x0, x0 + w - 1, eaves, kStraw.dark.darker(140));
    // The door is centred and sits on the bottom row. With w=72 and x0=0, dx=36-5=31, so the door
    // spans columns 31..41.
    const int dw = 11, dx = x0 + w / 2 - dw / 2;
    Door(p, QRect(dx, h - 21, dw, 21), kWood, false);
    // Each window is 8 px in from its side, on rows eaves+7..eaves+16. The flower boxes below use
    // the same column ranges, one row under each window.
    Window(p, QRect(x0 + 8, eaves + 7, 11, 10), kFrameWood, kGlass);
    Window(p, QRect(x0 + w - 19, eaves + 7, 11, 10), kFrameWood, kGlass);
    // Flower boxes under the windows.
    for (int x = x0 + 8; x < x0 + 19; x += 2) Px(p, x, eaves + 18, QColor(220, 60, 70));
    // Every other pixel is set, and the right box gets a different colour from the left.
    for (int x = x0 + w - 19; x < x0 + w - 8; x += 2) Px(p, x, eaves + 18, QColor(240, 210, 60));
}

void Haystack(QPainter& p, const QRect& r) {
    // The ellipse is 1.3 times taller than r, so its rect reaches 0.3·height below r.bottom(). The
    // straw strokes and the pitchfork that follow are all drawn over it.
    Ball(p, QRectF(r.x(), r.y(), r.width(), r.height() * 1.3), kStraw, false, r.bottom() + 1, 21);
    // Straw strokes sit on a 3 px grid, with the first row 4 px below the top. Only the cells
    // whose Hash(x,y,4) is divisible by 3 get a short slanted stroke.
    for (int y = r.top() + 4; y < r.bottom(); y += 3)
        for (int x = r.left() + 2; x < r.right() - 1; x += 3)
            if (Hash(x, y, 4) % 3 == 0) Line(p, x, y, x + 1, y + 2, kStraw.dark);
    // Pitchfork leaning on the stack.
    Line(p, r.left() + 4, r.bottom(), r.left() + 14, r.top() + 6, kWood.dark);
    // The three tines are 2 px apart, centred on the handle's upper end at r.left()+14. Each one
    // runs up 5 rows.
    for (int k = -1; k <= 1; ++k) Line(p, r.left() + 14 + k * 2, r.top() + 6, r.left() + 15 + k * 2, r.top() + 1, kIron.light);
}

// Gable end facing the viewer: a roof like a tent over a wall pentagon.
void GableHouse(QPainter& p, const QRect& r, int roofBottom, const Tones& roof, bool tiles, const Tones& wall,
                bool planks, int seed) {
    const int cx = r.center().x();
    // The roof is a band six points around. Its outer edge runs from the apex down to roofBottom
    // at both sides. Its inner edge drops 8 rows at the centre, and 3 rows plus 4 px inward at the
    // eaves. This leaves the gable wall showing inside it.
    const QPolygon roofShape({QPoint(cx, r.top()), QPoint(r.right(), roofBottom), QPoint(r.right() - 4, roofBottom + 3),
                              QPoint(cx, r.top() + 8), QPoint(r.left() + 4, roofBottom + 3), QPoint(r.left(), roofBottom)});
    // The body is inset 5 px on each side. It starts 2 rows above roofBottom so the roof's lower
    // edge covers the seam. Its height makes its last row exactly r.bottom().
    const QRect body(r.left() + 5, roofBottom - 2, r.width() - 10, r.bottom() - roofBottom + 3);
    if (planks) Planks(p, body, wall, true, 4);
    else Stones(p, body, wall, wall.dark.darker(130), seed);
    // The gable triangle follows the roof's inner edge: its apex is at (cx, top+8) and its base is
    // 2 rows below roofBottom. Its insets match the body.
    const QPolygon gable({QPoint(cx, r.top() + 8), QPoint(r.right() - 5, roofBottom + 2), QPoint(r.left() + 5, roofBottom + 2)});
    Poly(p, gable, planks ? wall.light : wall.base);
    if (planks) {
        // The vertical plank seams, every 4 px, are clipped to the gable so they only run across
        // it. Save/restore drops the clip before the roof is drawn.
        p.save();
        p.setClipRegion(QRegion(gable));
        for (int x = r.left(); x < r.right(); x += 4) VLine(p, x, r.top(), roofBottom + 2, wall.base);
        p.restore();
    }
    // The roof is painted after the walls and gable so it overlays their top edges.
    if (tiles) TileRoof(p, roofShape, roof, 4, 5);
    else SlateRoof(p, roofShape, roof, seed);
    // The right rake line is darkened and the left one lightened, which matches the light coming
    // from the left on the walls.
    Line(p, cx, r.top(), r.right(), roofBottom, roof.dark.darker(130));
    Line(p, cx, r.top(), r.left(), roofBottom, roof.light);
}

void BlueHut(QPainter& p, QSize s) {
    // Only the house outline scales with s. The attic window, door and side windows below use
    // fixed coordinates.
    GableHouse(p, QRect(0, 1, s.width(), s.height() - 1), 42, kBlueTile, true, kWood, true, 5);
    // Round attic window in the gable, door and a side window.
    Ball(p, QRectF(30, 22, 10, 10), MakeTones(kFrameWood), false);
    Ball(p, QRectF(31, 23, 8, 8), MakeTones(kGlass), true);
    Door(p, QRect(29, 50, 12, 22), kDarkWood, true);
    Window(p, QRect(11, 50, 10, 10), kFrameWood, kGlass);
    Window(p, QRect(49, 50, 10, 10), kFrameWood, kGlass);
    HLine(p, 5, 64, 71, kDarkWood.dark);
}

void RoundThatchHut(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    // The wall is inset 9 px on each side and runs from row 38 down to the bottom row.
    const QRect wall(9, 38, w - 18, h - 38);
    Cylinder(p, wall, kPlaster);
    // Darker plaster dots are set on a 5×6 px grid, only where Hash(x,y,8) is odd.
    for (int y = wall.top() + 4; y < wall.bottom(); y += 6)
        for (int x = wall.left() + 2; x < wall.right(); x += 5)
            if (Hash(x, y, 8) % 2) Px(p, x, y, kPlaster.dark);
    // Cone of straw whose lower rim bulges towards the viewer.
    QPolygon cone;
    // The cone starts with two apex points 4 px apart on row 1. The rim points are then added from
    // right to left to close the shape.
    cone << QPoint(w / 2 - 2, 1) << QPoint(w / 2 + 2, 1);
    // t runs from about +1 at the right edge to about -1 at the left. The rim row is 42+6(1−t²),
    // truncated. With w=70, x=68 gives t≈0.97 and row 42, while x=36 gives t≈0.03 and row 47.
    for (int x = w - 2; x >= 1; x -= 2) {
        const double t = (x - w / 2.0) / (w / 2.0 - 1);
        cone << QPoint(x, 42 + static_cast<int>(6 * (1 - t * t)));
    }
    ThatchRoof(p, cone, kStraw, 31);
    // The shaded band grows with y: half goes linearly from 0 on row 1 to w/2-1 on row 42. Only
    // the outer half of the right flank is checkered, on pixels where x+y is even. With w=70 and
    // y=22, half=17, so columns 43..52 are dithered.
    for (int y = 2; y < 44; y += 1) {
        // Shade the cone's right flank.
        const int half = (y - 1) * (w / 2 - 1) / 41;
        for (int x = w / 2 + half / 2; x <= w / 2 + half; ++x)
            if ((x + y) % 2 == 0) Px(p, x, y, kStraw.dark);
    }
    // A single dark pixel on row 0 tops the apex.
    Px(p, w / 2, 0, kStraw.dark);
    // The 12 px doorway reaches the bottom row, and a wooden threshold covers that last row.
    DarkOpening(p, QRect(w / 2 - 6, h - 20, 12, 20), true, QColor(35, 25, 20));
    Box(p, w / 2 - 6, h - 1, 12, 1, kWood.dark);
    Window(p, QRect(14, 54, 7, 7), kFrameWood, kGlass);
    Window(p, QRect(w - 21, 54, 7, 7), kFrameWood, kGlass);
}

void DomedHut(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    // A 12-row stone footing lines the bottom. The dome's rect ends on row h-13, just above it.
    Stones(p, QRect(2, h - 12, w - 4, 12), kGreyStone, kGreyStone.dark, 9, 4);
    const Tones clay = MakeTones(QColor(150, 95, 60), QColor(195, 135, 90), QColor(225, 175, 130), QColor(245, 215, 180));
    Dome(p, QRect(3, 4, w - 6, h - 16), clay, false);
    // Rings of clay bricks laid round the dome.
    for (int ring = 0; ring < 5; ++ring) {
        const int y = 16 + ring * 9;
        for (int x = 3; x < w - 3; ++x)
            if ((x + ring * 3) % 7 != 0 && Hash(x, y, 2) % 9 != 0) {
                const double nx = (x + 0.5 - w / 2.0) / ((w - 6) / 2.0);
                const double ny = (y - (h - 12.0)) / (h - 16.0);
                if (nx * nx + ny * ny < 0.92) Px(p, x, y, clay.dark);
            }
    }
    // Chimney hole at the crown, door and round windows.
    Box(p, w / 2 - 3, 4, 6, 3, QColor(60, 40, 30));
    Door(p, QRect(w / 2 - 7, h - 26, 14, 26), kWood, true);
    Ball(p, QRectF(10, 36, 9, 9), MakeTones(QColor(90, 60, 40)), false);
    Ball(p, QRectF(12, 38, 5, 5), MakeTones(kLitGlass), true);
    Ball(p, QRectF(w - 19, 36, 9, 9), MakeTones(QColor(90, 60, 40)), false);
    Ball(p, QRectF(w - 17, 38, 5, 5), MakeTones(kLitGlass), true);
}

void MushroomHut(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones stalk = MakeTones(QColor(190, 170, 140), QColor(235, 222, 195), QColor(250, 245, 230), QColor(255, 255, 250));
    // The stalk is a cylinder inset 15 px on each side, from row 34 down to the bottom.
    Cylinder(p, QRect(15, 34, w - 30, h - 34), stalk);
    const Tones cap = MakeTones(QColor(150, 25, 30), QColor(205, 45, 45), QColor(240, 95, 80), QColor(255, 170, 150));
    // Cap: a wide half ball with a gilled rim seen from below.
    Ball(p, QRectF(1, 31, w - 2, 12), MakeTones(QColor(170, 150, 120)), false, 40);
    // Each gill runs from row 36 to row 39, with its lower end pulled a quarter of the way toward
    // the centre. With w=70 and x=6, the end is at 35+(-29·3/4)=35-21=14.
    for (int x = 6; x < w - 6; x += 3) Line(p, x, 36, w / 2 + (x - w / 2) * 3 / 4, 39, QColor(140, 120, 95));
    Dome(p, QRect(1, 2, w - 2, 35), cap, true);
    // Each spot is given as {x, y, size}. It is drawn as an ellipse size px wide and size-1 tall,
    // in the stalk tones.
    const int spots[][3] = {{12, 24, 6}, {26, 12, 7}, {44, 16, 6}, {56, 27, 5}, {33, 27, 5}, {19, 10, 4}};
    for (const auto& sp : spots) Ball(p, QRectF(sp[0], sp[1], sp[2], sp[2] - 1), stalk, false);
    Door(p, QRect(w / 2 - 6, h - 22, 12, 22), kWood, true);
    Ball(p, QRectF(19, 47, 9, 9), MakeTones(kDarkWood.base), false);
    Ball(p, QRectF(21, 49, 5, 5), MakeTones(kGlass), true);
    Ball(p, QRectF(42, 47, 9, 9), MakeTones(kDarkWood.base), false);
    Ball(p, QRectF(44, 49, 5, 5), MakeTones(kGlass), true);
}

void StoneChapel(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    // The house rect starts at row 10, which leaves rows 0..9 for the belfry and cross above the
    // apex.
    GableHouse(p, QRect(0, 10, w, h - 10), 44, kSlate, false, kGreyStone, false, 17);
    // Belfry on the ridge with its bell and a cross above.
    Slab(p, QRect(w / 2 - 6, 4, 12, 12), kGreyStone);
    DarkOpening(p, QRect(w / 2 - 3, 6, 6, 8), true, QColor(30, 30, 40));
    Ball(p, QRectF(w / 2 - 2, 9, 4, 4), kGold, true);
    Spire(p, w / 2, 4, 7, 0 + 4, kSlate);
    Cross(p, w / 2, 4, QColor(220, 190, 80));
    // Rose window and arched door.
    Ball(p, QRectF(w / 2 - 6, 28, 12, 12), MakeTones(QColor(80, 80, 90)), false);
    StainedWindow(p, QRect(w / 2 - 4, 30, 8, 8), QColor(80, 80, 90), 3);
    Door(p, QRect(w / 2 - 7, h - 22, 14, 22), kDarkWood, true);
    ArchWindow(p, QRect(12, 52, 7, 12), QColor(80, 80, 90), kGlass);
    ArchWindow(p, QRect(w - 19, 52, 7, 12), QColor(80, 80, 90), kGlass);
}

void HillsideHut(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones turf = MakeTones(QColor(45, 105, 40), QColor(75, 145, 55), QColor(120, 185, 80), QColor(170, 215, 120));
    // The turf ellipse is 3 px wider than the sprite on each side. Its centre falls on row h-4, so
    // the image shows essentially its upper half, a mound.
    Ball(p, QRectF(-3, 5, w + 6, (h - 5) * 2 - 8), turf, false, h);
    // There are 40 grass tufts. x comes from Hash(i,1,9), giving 6..w-7, and y from Hash(i,2,9),
    // giving 12..41. Each tuft is a light 2-pixel stroke with a dark pixel beside it.
    for (int i = 0; i < 40; ++i) {
        const int x = 6 + static_cast<int>(Hash(i, 1, 9) % (w - 12)), y = 12 + static_cast<int>(Hash(i, 2, 9) % 30);
        VLine(p, x, y, y + 1, turf.light);
        Px(p, x + 1, y + 1, turf.dark);
    }
    // Flowers on the hill and a chimney pipe.
    for (int i = 0; i < 8; ++i)
        Px(p, 8 + static_cast<int>(Hash(i, 3, 9) % (w - 16)), 14 + static_cast<int>(Hash(i, 4, 9) % 24),
           i % 2 ? QColor(250, 230, 80) : QColor(240, 240, 250));
    Cylinder(p, QRect(48, 3, 5, 12), kIron);
    Box(p, 47, 2, 7, 2, kIron.dark);
    // Round door set in a stone frame, round window beside it.
    Ball(p, QRectF(w / 2 - 14, h - 30, 28, 28), kGreyStone, false, h, 0);
    Stones(p, QRect(w / 2 - 16, h - 4, 32, 4), kGreyStone, kGreyStone.dark, 2, 4);
    Ball(p, QRectF(w / 2 - 10, h - 26, 20, 20), MakeTones(QColor(40, 110, 60)), false, h);
    Box(p, w / 2 - 10, h - 16, 20, 16, QColor(40, 110, 60));
    // Darker plank seams run down the door every 4 px.
    for (int x = w / 2 - 8; x < w / 2 + 10; x += 4) VLine(p, x, h - 24, h - 1, QColor(25, 80, 45));
    Ball(p, QRectF(w / 2 - 2, h - 16, 4, 4), kGold, true);
    // The round window is a 12 px stone ring around 8 px lit glass, crossed by a mullion and a
    // transom through its centre, (11,50).
    Ball(p, QRectF(5, 44, 12, 12), kGreyStone, false);
    Ball(p, QRectF(7, 46, 8, 8), MakeTones(kLitGlass), true);
    VLine(p, 11, 46, 53, QColor(90, 70, 40));
    HLine(p, 7, 14, 50, QColor(90, 70, 40));
}

void Windmill(QPainter& p, QSize s) {
    const int h = s.height();
    // Tapering tower of whitewashed stone.
    QPolygon tower({QPoint(24, 24), QPoint(46, 24), QPoint(52, h - 1), QPoint(18, h - 1)});
    Poly(p, tower, kWhiteWall.base);
    p.save();
    // Clipped to the tower, each column from 17 to 53 gets a tone from CylinderTone(x, 17, 37, …).
    // Stone courses are drawn every 6 rows.
    p.setClipRegion(QRegion(tower));
    for (int x = 17; x < 54; ++x) VLine(p, x, 24, h - 1, CylinderTone(x, 17, 37, kWhiteWall));
    for (int y = 28; y < h; y += 6) HLine(p, 17, 54, y, kWhiteWall.dark);
    p.restore();
    Door(p, QRect(30, h - 15, 10, 15), kWood, true);
    Window(p, QRect(32, 42, 6, 7), kFrameWood, kGlass);
    // Cap.
    QPolygon cap({QPoint(35, 12), QPoint(48, 25), QPoint(22, 25)});
    TileRoof(p, cap, kWood, 3, 4);
    // Four sails turning on the hub: cloth on a lattice of laths.
    const QPoint hub(35, 22);
    const QPoint tips[4] = {{3, 2}, {67, 4}, {65, 45}, {5, 47}};
    const QColor cloth(240, 235, 215), clothShade(200, 192, 170);
    for (int k = 0; k < 4; ++k) {
        const QPoint tip = tips[k];
        // (px, py) is the unit perpendicular of hub→tip, scaled to 7 px. For the tip (67,4):
        // dx=32, dy=-18, len≈36.7, so px≈3.4 and py≈6.1.
        const double dx = tip.x() - hub.x(), dy = tip.y() - hub.y();
        const double len = std::hypot(dx, dy);
        const double px = -dy / len * 7, py = dx / len * 7;  // the sail's width, to one side
        // Each sail starts 20% of the way out from the hub, so the cloth stays clear of the centre
        // where the hub ball goes.
        const QPointF a(hub.x() + dx * 0.2, hub.y() + dy * 0.2), b(tip);
        const QPolygon sail({a.toPoint(), b.toPoint(), QPointF(b.x() + px, b.y() + py).toPoint(),
                             QPointF(a.x() + px, a.y() + py).toPoint()});
        Poly(p, sail, k % 2 ? clothShade : cloth);
        // Four laths cross the sail at 1/5..4/5 of its length. The outer edge and the stock along
        // hub→tip are drawn after them, so both lie over the cloth.
        for (int q = 1; q <= 4; ++q) {
            const QPointF s0(a + (b - a) * (q / 5.0));
            Line(p, static_cast<int>(s0.x()), static_cast<int>(s0.y()), static_cast<int>(s0.x() + px),
                 static_cast<int>(s0.y() + py), kWood.dark);
        }
        Line(p, static_cast<int>(a.x() + px), static_cast<int>(a.y() + py), static_cast<int>(b.x() + px),
             static_cast<int>(b.y() + py), kWood.dark);
        Line(p, hub.x(), hub.y(), tip.x(), tip.y(), kWood.base);
    }
    // The hub boss is drawn last so it covers the inner ends of all four stocks.
    Ball(p, QRectF(hub.x() - 3, hub.y() - 3, 7, 7), kIron, true);
}

void Smithy(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    // Chimney stack with a wisp of smoke.
    Stones(p, QRect(w - 30, 2, 12, 36), kGreyStone, kGreyStone.dark, 4, 4);
    Box(p, w - 31, 0, 14, 3, kDarkStone.base);
    Stones(p, QRect(3, 46, w - 6, h - 46), kGreyStone, kGreyStone.dark, 7, 5);
    // The slate slope runs from row 14 to row 48. It overlaps the wall, which starts at row 46.
    SlateRoof(p, RoofSlope(0, w - 1, 14, 48, 10), kSlate, 12);
    HLine(p, 10, w - 11, 14, kSlate.hi);
    HLine(p, 0, w - 1, 48, kSlate.dark.darker(150));
    Stones(p, QRect(w - 30, 14, 12, 20), kGreyStone, kGreyStone.dark, 4, 4);
    // Open forge: glowing coals under a dark arch.
    DarkOpening(p, QRect(10, 58, 40, h - 58), true, QColor(40, 25, 20));
    Ball(p, QRectF(16, h - 22, 28, 14), MakeTones(QColor(200, 60, 20), QColor(240, 120, 30), QColor(255, 200, 70),
                                                   QColor(255, 245, 180)), true);
    Box(p, 14, h - 10, 32, 10, kDarkStone.base);
    Stones(p, QRect(14, h - 10, 32, 10), kDarkStone, kDarkStone.dark, 5, 5);
    // Anvil on a stump in front of the right half.
    Box(p, 70, h - 14, 12, 14, kWood.base);
    Planks(p, QRect(70, h - 14, 12, 14), kWood, true, 4);
    const Tones anvil = MakeTones(QColor(20, 22, 28), QColor(45, 48, 58), QColor(80, 85, 98), QColor(190, 200, 215));
    Box(p, 63, h - 22, 26, 5, anvil.base);
    HLine(p, 63, 88, h - 22, anvil.hi);
    HLine(p, 63, 88, h - 21, anvil.light);
    Box(p, 58, h - 21, 5, 3, anvil.base);  // the horn
    Px(p, 57, h - 20, anvil.base);
    Box(p, 70, h - 17, 12, 3, anvil.dark);
    // Hammer lying on the anvil, and a horseshoe sign.
    Box(p, 74, h - 25, 10, 2, kWood.light);
    Box(p, 82, h - 27, 3, 5, kIron.dark);
    // The offsets are relative to (76,58). Index 11 is skipped, so eleven pixels are plotted. They
    // form an arch along offset row 0 with legs down to row 6.
    for (int a = 0; a < 12; ++a) {
        static const int kShoe[12][2] = {{0, 6}, {0, 4}, {0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 2}, {6, 4}, {6, 6}, {1, 6}};
        if (a == 11) continue;
        Px(p, 76 + kShoe[a][0], 58 + kShoe[a][1], kIron.light);
    }
    Window(p, QRect(64, 56, 10, 10), kFrameWood, kLitGlass, true);
    Window(p, QRect(84, 56, 10, 10), kFrameWood, kLitGlass, true);
    // Four grey puffs step right 2 px each, starting at row -2 above the chimney, so their tops
    // fall outside the image.
    for (int i = 0; i < 4; ++i) Ball(p, QRectF(w - 26 + i * 2, -2 - i * 0, 5, 4), MakeTones(QColor(150, 150, 155)), false, 2);
}

void LogHut(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones bark = MakeTones(QColor(70, 45, 25), QColor(105, 70, 40), QColor(140, 100, 60), QColor(170, 135, 95));
    const Tones heart = MakeTones(QColor(165, 120, 70), QColor(205, 160, 100), QColor(230, 195, 140), QColor(245, 225, 185));
    // The log's back, running away from the viewer above its cut end.
    Ball(p, QRectF(4, 0, w - 8, 40), bark, false, 30, 3);
    // Grooves are drawn every 5 px. Each starts on a hashed row from 4 to 7 and runs down to row
    // 24.
    for (int x = 8; x < w - 8; x += 5) Line(p, x, 4 + static_cast<int>(Hash(x, 0, 1) % 4), x + 1, 24, bark.dark);
    // Moss along the top.
    for (int x = 14; x < w - 14; ++x) {
        // Each moss strip is 4 rows tall and jittered 0..2 rows by the hash. Columns where x%3==0
        // are lighter.
        const int d = static_cast<int>(Hash(x, 3, 6) % 3);
        VLine(p, x, 1 + d, 4 + d, (x % 3) ? kLeaves.base : kLeaves.light);
    }
    // The cut end: bark rim, growth rings, door and window cut into it.
    Ball(p, QRectF(2, 12, w - 4, h - 12), bark, false, 1 << 20, 0);
    // The heartwood is inset 6 px from the bark disc on each side, leaving the rim.
    Ball(p, QRectF(8, 18, w - 16, h - 24), heart, false);
    // Ring k has radii k/5 of the heartwood's half-axes, around the same centre. Four rings fill
    // the face, each plotted at 180 points 2° apart.
    for (int ring = 1; ring <= 4; ++ring) {
        const double rx = (w - 16) / 2.0 * ring / 5.0, ry = (h - 24) / 2.0 * ring / 5.0;
        const double cx = w / 2.0, cy = 18 + (h - 24) / 2.0;
        for (int a = 0; a < 360; a += 2) {
            const double t = a * 3.14159265 / 180;
            Px(p, static_cast<int>(cx + rx * std::cos(t)), static_cast<int>(cy + ry * std::sin(t)), heart.dark);
        }
    }
    // The door is 20×38 px and reaches the bottom row. The round window is centred above it, split
    // by a vertical bar at w/2.
    Door(p, QRect(w / 2 - 10, h - 38, 20, 38), kDarkWood, true);
    Ball(p, QRectF(w / 2 - 7, 24, 14, 14), MakeTones(kDarkWood.dark), false);
    Ball(p, QRectF(w / 2 - 5, 26, 10, 10), MakeTones(kLitGlass), true);
    VLine(p, w / 2, 26, 35, kDarkWood.dark);
    // Toadstools at the foot.
    for (int i = 0; i < 2; ++i) {
        const int x = i ? w - 16 : 8;
        Box(p, x + 2, h - 6, 2, 6, QColor(240, 235, 220));
        Dome(p, QRect(x, h - 10, 7, 5), MakeTones(QColor(200, 40, 40)), true);
    }
}

void Barn(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones boards = MakeTones(QColor(110, 35, 30), QColor(150, 50, 40), QColor(185, 80, 60), QColor(210, 120, 100));
    const QColor trim(235, 230, 215);
    // Gambrel roof: steep lower flanks, gentle upper ones.
    const QPolygon roof({QPoint(w / 2, 1), QPoint(w - 18, 14), QPoint(w - 1, 48), QPoint(w - 8, 50), QPoint(w - 22, 20),
                         QPoint(w / 2, 9), QPoint(21, 20), QPoint(7, 50), QPoint(0, 48), QPoint(17, 14)});
    // The gable uses the roof's inner outline, closed across row 50.
    const QPolygon gable({QPoint(w / 2, 9), QPoint(w - 22, 20), QPoint(w - 8, 50), QPoint(7, 50), QPoint(21, 20)});
    Planks(p, QRect(7, 9, w - 14, h - 9), boards, true, 5);
    // Planks only inside the gable and the wall below it; then the roof.
    Erase(p, QRegion(QRect(0, 0, w, h)) - QRegion(gable) - QRegion(QRect(7, 50, w - 14, h)));
    TileRoof(p, roof, kRedTile, 4, 6);
    // The left outer edges are highlighted to match the light coming from the left.
    Line(p, w / 2, 1, 17, 14, kRedTile.hi);
    Line(p, 17, 14, 0, 48, kRedTile.light);
    HLine(p, 7, w - 8, 50, trim);
    VLine(p, 7, 50, h - 1, trim);
    VLine(p, w - 8, 50, h - 1, trim);
    // Hay loft door with hay, big double door with white braces.
    Box(p, w / 2 - 9, 22, 18, 16, trim);
    Box(p, w / 2 - 8, 23, 16, 14, QColor(50, 30, 20));
    Ball(p, QRectF(w / 2 - 8, 29, 16, 14), kStraw, false, 37, 5);
    // The door is 40 px wide from row 62. Its leaves are 17 px wide at offsets 2 and 21. Each leaf
    // gets a top rail, an X brace, and a trim stile just to its left; the second leaf's stile, at
    // offset 20, separates the two leaves.
    const QRect door(w / 2 - 20, 62, 40, h - 62);
    Box(p, door.x(), door.y(), door.width(), door.height(), trim);
    for (int half = 0; half < 2; ++half) {
        const QRect leaf(door.x() + 2 + half * 19, door.y() + 2, 17, door.height() - 2);
        Planks(p, leaf, boards, true, 4);
        HLine(p, leaf.left(), leaf.right(), leaf.top(), trim);
        Line(p, leaf.left(), leaf.top(), leaf.right(), leaf.bottom(), trim);
        Line(p, leaf.right(), leaf.top(), leaf.left(), leaf.bottom(), trim);
        VLine(p, leaf.left() - 1, leaf.top(), leaf.bottom(), trim);
    }
    Window(p, QRect(14, 64, 9, 9), trim, kGlass);
    Window(p, QRect(w - 23, 64, 9, 9), trim, kGlass);
}

void RedDomeChapel(QPainter& p, QSize s, bool tall) {
    const int w = s.width(), h = s.height();
    const Tones walls = kWhiteWall;
    const Tones dome = MakeTones(QColor(140, 20, 25), QColor(195, 35, 40), QColor(235, 80, 75), QColor(255, 180, 170));
    const QColor frame(120, 110, 100);
    if (tall) {
        // Tower on the left with a tall dome; the nave to its right.
        Stones(p, QRect(34, 44, w - 38, h - 44), walls, walls.dark, 23, 6);
        TileRoof(p, RoofSlope(30, w - 1, 36, 48, 4), dome, 3, 5);
        Stones(p, QRect(4, 28, 34, h - 28), walls, walls.dark, 24, 6);
        // The drum is centred on x=21 under the onion dome and cross, which use the same centre.
        Cylinder(p, QRect(8, 18, 26, 12), walls);
        OnionDome(p, 21, 20, 13, 20, dome);
        Cross(p, 21, -0 + 1 + 0, QColor(230, 190, 70));
        StainedWindow(p, QRect(14, 36, 14, 24), frame, 8);
        StainedWindow(p, QRect(48, 56, 10, 20), frame, 9);
        StainedWindow(p, QRect(80, 56, 10, 20), frame, 10);
        Door(p, QRect(14, h - 26, 14, 26), kDarkWood, true);
        // The rose window is a 16 px frame ring with a 10 px stained pane inset 3 px.
        Ball(p, QRectF(59, 86 - 0, 16, 16), MakeTones(frame), false);
        StainedWindow(p, QRect(62, 89, 10, 10), frame, 11);
        HLine(p, 34, w - 5, 44, walls.dark);
    } else {
        // Nave with a great dome on a drum in the middle.
        Stones(p, QRect(4, 50, w - 8, h - 50), walls, walls.dark, 19, 6);
        TileRoof(p, RoofSlope(0, w - 1, 40, 52, 6), dome, 3, 5);
        Cylinder(p, QRect(w / 2 - 20, 26, 40, 18), walls);
        // Four 5 px windows are set 9 px apart at w/2-16, -7, +2 and +11, all inside the drum's 40
        // px width.
        for (int i = 0; i < 4; ++i) StainedWindow(p, QRect(w / 2 - 16 + i * 9, 30, 5, 11), frame, 30 + i);
        // The dome is drawn after the drum and its windows. Its rect ends on row 26, overlapping
        // the drum's top row, and the dark band on rows 25..26 marks the seam.
        Dome(p, QRect(w / 2 - 22, 7, 44, 20), dome, true);
        Box(p, w / 2 - 22, 25, 44, 2, dome.dark);
        Cross(p, w / 2, 7, QColor(230, 190, 70));
        StainedWindow(p, QRect(12, 60, 14, 28), frame, 1);
        StainedWindow(p, QRect(w - 26, 60, 14, 28), frame, 2);
        Door(p, QRect(w / 2 - 9, h - 30, 18, 30), kDarkWood, true);
        Ball(p, QRectF(w / 2 - 7, 56, 14, 14), MakeTones(frame), false);
        StainedWindow(p, QRect(w / 2 - 5, 58, 10, 10), frame, 4);
    }
}

void TownHall(QPainter& p, QSize s) {
    const int w = s.width(), h = s.height();
    const Tones walls = MakeTones(QColor(175, 140, 70), QColor(220, 190, 120), QColor(240, 220, 165), QColor(250, 240, 210));
    // The wall block runs from row 40, with light course lines every 8 rows from row 44.
    Box(p, 2, 40, w - 4, h - 40, walls.base);
    for (int y = 44; y < h; y += 8) HLine(p, 2, w - 3, y, walls.light);
    TileRoof(p, RoofSlope(0, w - 1, 26, 42, 8), kRedTile, 4, 5);
    HLine(p, 0, w - 1, 42, kRedTile.dark.darker(140));
    // Clock tower rising from the middle of the roof.
    const int tx = w / 2 - 12;
    Slab(p, QRect(tx, 12, 24, 34), walls);
    Spire(p, w / 2, 13, 14, 12, kRedTile);
    Flag(p, w / 2, 1, kIron.dark, QColor(40, 90, 200));
    // The dark rim is 16 px across. The 14 px face inside it is centred on (w/2, 26).
    Ball(p, QRectF(w / 2 - 8, 18, 16, 16), MakeTones(QColor(90, 70, 40)), false);
    Ball(p, QRectF(w / 2 - 7, 19, 14, 14), MakeTones(QColor(215, 210, 195), QColor(245, 242, 230), QColor(255, 255, 250),
                                                     QColor(255, 255, 255)), false);
    // There are twelve hour marks 30° apart at radius 5.6 around (w/2, 26). x uses sin and y uses
    // −cos, so k=0 is on top (row 20) and k=3 is on the right. Marks with sin<−0.1 shift one extra
    // pixel left: k=9 lands at w/2−7, while k=3 lands at w/2+6.
    for (int k = 0; k < 12; ++k) {
        const double a = k * 3.14159265 / 6;
        Px(p, w / 2 + static_cast<int>(std::lround(5.6 * std::sin(a))) - (std::sin(a) < -0.1 ? 1 : 0),
           26 - static_cast<int>(std::lround(5.6 * std::cos(a))), QColor(60, 50, 40));
    }
    // Both hands start at the face centre (w/2, 26): one 4 px hand points up, one 3 px hand points
    // right.
    VLine(p, w / 2, 22, 26, QColor(30, 25, 20));
    HLine(p, w / 2, w / 2 + 3, 26, QColor(30, 25, 20));
    ArchWindow(p, QRect(w / 2 - 3, 36, 6, 8), QColor(110, 80, 40), kGlass);
    // Two floors of windows, a columned porch and steps.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            if (row == 1 && (i == 2 || i == 3)) continue;
            Window(p, QRect(7 + i * 16, 48 + row * 24, 9, 13), QColor(110, 80, 40), kGlass);
        }
    // The porch has an entablature, four columns 10 px apart and a door. Below it, each of three
    // steps is 2 rows lower and 6 px wider (3 px each side): the bottom step is 52 px wide, from
    // w/2−26.
    Box(p, w / 2 - 17, h - 36, 34, 4, walls.light);
    HLine(p, w / 2 - 17, w / 2 + 16, h - 33, walls.dark);
    for (int c = 0; c < 4; ++c) Cylinder(p, QRect(w / 2 - 16 + c * 10, h - 32, 4, 26), kWhiteWall);
    Door(p, QRect(w / 2 - 6, h - 26, 12, 20), kDarkWood, true);
    for (int st = 0; st < 3; ++st) Slab(p, QRect(w / 2 - 20 - st * 3, h - 6 + st * 2, 40 + st * 6, 2), kGreyStone);
}

}  // namespace

// The sprite index chooses the painter. Indices not listed return false, and nothing is drawn for
// them.
bool DrawHouse(int index, QPainter& p, QSize s) {
    switch (index) {
        case 59:
            // This sprite pairs a 72 px cottage with a haystack to its right, spanning columns
            // 73..104. Case 70 gives the cottage the full width instead.
            Cottage(p, 0, 72, s.height(), 59);
            Haystack(p, QRect(73, 30, 32, 42));
            return true;
        case 63: MushroomHut(p, s); return true;
        case 69: DomedHut(p, s); return true;
        case 70: Cottage(p, 0, s.width(), s.height(), 70); return true;
        case 73: Smithy(p, s); return true;
        case 74: LogHut(p, s); return true;
        case 75: Barn(p, s); return true;
        case 78: StoneChapel(p, s); return true;
        case 80: BlueHut(p, s); return true;
        // Both chapel sprites share one painter, and the flag picks between the central dome (82)
        // and the tower variant (83).
        case 82: RedDomeChapel(p, s, false); return true;
        case 83: RedDomeChapel(p, s, true); return true;
        case 84: TownHall(p, s); return true;
        case 85: RoundThatchHut(p, s); return true;
        case 94: HillsideHut(p, s); return true;
        case 95: Windmill(p, s); return true;
        default: return false;
    }
}

}  // namespace art::large
