#pragma once
// The art generator: every picture of the game, drawn with QPainter at its
// final size. Each drawer paints a figure on a transparent image; the
// finishing pass turns it into the game's picture and mask.
#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// Sizes fixed by the game.
inline constexpr int kCellW = 35;
inline constexpr int kCellH = 36;
inline constexpr int kTerrainCount = 31;
inline constexpr int kObjectCount = 157;
inline constexpr int kHeroCount = 4;
inline constexpr int kIconCount = 81;

// Size of object picture `index` (0..156).
QSize ObjectSize(int index);
// True for the pictures of one cell (including the turned 36 × 35 walls).
bool IsOneCellObject(int index);
// Size of item icon `index`: 41 × 41, except 4, 5 and 6 at 37 × 38.
QSize IconSize(int index);

// An empty transparent ARGB32 image to draw a figure on.
QImage Blank(QSize size);
// `image` as ARGB32 with straight (not premultiplied) colours, divided out the
// same way on every processor; use it instead of converting to ARGB32.
QImage Straight(const QImage& image);

// --- drawers, one file each; every one returns an image of the exact size ---
QImage Terrain(int index);         // terrain.cpp: opaque, fills the cell
QImage SmallObject(int index);     // objects_small.cpp: the one-cell objects
QImage LargeObject(int index);     // objects_large.cpp: the multi-cell objects
QImage HeroFigure(int direction);  // hero.cpp: 0 front, 1 back, 2 right, 3 left
QImage Icon(int index);            // icons.cpp: item icons, transparent surround

// The single pictures of the windows.
enum class UiPicture { Pak, FrameMap, FrameStatus, PanelPack, PanelOffer, Leather, Figure,
                       ButtonThrow, ButtonSell, ButtonOk, ButtonInfo, ButtonNo };
QImage Ui(UiPicture which);        // ui.cpp
QString UiFileName(UiPicture which);
QSize UiSize(UiPicture which);

// The game's icon for the desktop menu and the window, in every size a
// desktop asks for.
inline constexpr int kGameIconSizes[] = {16, 32, 48, 64, 128, 256};
QImage GameIcon(int size);         // game_icon.cpp: square, transparent corners

// --- finishing (finish.cpp) ---
struct Sprite {
    QImage picture;  // RGB32: the figure's colours, pure white outside it
    QImage mask;     // RGB32: pure black on the figure, pure white outside it
};
// A pixel belongs to the figure when its alpha is at least 50 %. Figure pixels
// are made fully opaque; with `outline`, figure pixels that touch the surround
// (4-neighbourhood) take a dark shade of their own colour.
Sprite FinishSprite(const QImage& figure, bool outline = true);
// The same for icons: ARGB32 with alpha 0 or 255 only.
QImage FinishIcon(const QImage& figure, bool outline = true);

}  // namespace art
