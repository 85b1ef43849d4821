#pragma once
// Every picture of the game is pixel art, drawn for one screen pixel per
// picture pixel. On a desktop scaled by a whole factor each picture pixel
// becomes a square of whole screen pixels (nearest neighbour). At a
// fractional factor (1.25, 1.5, 1.75) nearest neighbour alone would make some
// picture pixels one screen pixel wide and their neighbours two, so there a
// picture is first enlarged by nearest neighbour to the next whole multiple
// of its size on screen and then scaled down smoothly: every picture pixel
// keeps one size, with a soft edge one screen pixel wide.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace poekhali {

// How a picture reaches the screen: `whole` when it is drawn at whole
// screen pixels per picture pixel along both axes (nearest neighbour does),
// otherwise the factors of the nearest-neighbour enlargement made first.
struct SharpFactor {
    int x = 1;
    int y = 1;
    bool whole = true;
};

// `scaleX`, `scaleY`: screen pixels per picture pixel along each axis.
SharpFactor ChooseSharpFactor(double scaleX, double scaleY);

// `picture` enlarged `kx` × `ky` times by nearest neighbour into `out`,
// which keeps its memory when its size and format already fit.
void EnlargeNearest(const QImage& picture, int kx, int ky, QImage& out);

// Draws `picture` into `target` (logical pixels of a device with
// `devicePixelRatio` screen pixels per logical pixel). `scratch` holds the
// enlargement between calls, so a picture that changes every frame does
// not allocate it again each time.
void DrawSharp(QPainter& painter, const QRectF& target, const QImage& picture, double devicePixelRatio,
               QImage& scratch);

// A picture that does not change once set (a panel, a button, a slot's
// icon): its enlargement is made once for the factor the screen needs.
class SharpPicture {
public:
    SharpPicture() = default;
    explicit SharpPicture(const QPixmap& picture);

    bool isNull() const { return picture_.isNull(); }
    QSize size() const { return picture_.size(); }
    const QPixmap& pixmap() const { return picture_; }

    void Draw(QPainter& painter, const QRectF& target, double devicePixelRatio) const;

private:
    QPixmap picture_;
    mutable QImage enlarged_;  // the enlargement for the last factor drawn
    mutable SharpFactor madeFor_;
};

}  // namespace poekhali
