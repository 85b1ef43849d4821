#pragma once
// Shared brushes of the item icons. Every icon is painted at its final size
// (41 × 41, the crests 37 × 38) with light from the top left; the finishing
// pass adds the dark one-pixel outline, so nothing here draws its own.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

namespace art::icon_kit {

// Three tones and a highlight of one material.
struct Mat {
    QColor dark, base, light, shine;
};

// A material from its base colour; the other tones keep its hue.
Mat MatOf(QColor base);
// The same material with every tone scaled in lightness (a darker alloy).
Mat Dimmed(const Mat& m, int factor);

// The materials that items are made of.
const Mat& Wood();
const Mat& PaleWood();
const Mat& Stone();
const Mat& Steel();
const Mat& Silver();
const Mat& Bronze();
const Mat& Gold();
const Mat& Dragon();
const Mat& Bone();
const Mat& Leather();
const Mat& DarkLeather();
const Mat& Iron();
const Mat& Glass();

// A transparent icon with an antialiased painter on it; Take() ends the
// painting and gives the picture.
struct Canvas {
    explicit Canvas(QSize size = QSize(41, 41));
    QImage Take();

    QImage image;
    QPainter p;
};

QPainterPath Poly(std::initializer_list<QPointF> points);
QPainterPath Oval(qreal cx, qreal cy, qreal rx, qreal ry);
QPainterPath Box(qreal x, qreal y, qreal w, qreal h, qreal radius = 0);
// A thick straight bar from a to b, `width` across, with square ends.
QPainterPath Bar(QPointF a, QPointF b, qreal width);

void Fill(QPainter& p, const QPainterPath& path, const QColor& c);
// Base fill, the bottom-right rim in the dark tone and the top-left rim in
// the light tone: the bevel that makes a flat shape read as a solid one.
void Bevel(QPainter& p, const QPainterPath& path, const Mat& m, qreal rim = 1.5);
// A round body: a radial gradient from the light tone at the upper left to
// the dark tone at the lower right.
void Round(QPainter& p, const QPainterPath& path, const Mat& m);
// A straight stroke of one colour.
void Stroke(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width = 1.0);
// A hard highlight pixel cluster (a small plus) at x, y.
void Glint(QPainter& p, int x, int y, const QColor& c);
// One pixel, unblended.
void Dot(QPainter& p, int x, int y, const QColor& c);

// A faceted gem of the given colour, centred on cx, cy, `r` across half.
void Gem(QPainter& p, qreal cx, qreal cy, qreal r, const QColor& colour);
// A five-pointed star round cx, cy, point up.
QPainterPath Star(qreal cx, qreal cy, qreal outer, qreal inner);
// Dragon scales: rows of small arcs over the clip `path`.
void Scales(QPainter& p, const QPainterPath& path, const Mat& m, qreal step = 4.0);

// `painted` cut to the figure of `reference` (alpha of at least 50 %): opaque
// inside it, transparent outside. Pixels of the figure that `painted` left
// empty take the colour of their left or upper neighbour.
QImage OneSilhouette(const QImage& painted, const QImage& reference);

// A tiny deterministic generator for speckle and grains (fixed seed per icon).
class Speckle {
public:
    explicit Speckle(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    unsigned Next();
    // In [0, n).
    int Below(int n) { return static_cast<int>(Next() % static_cast<unsigned>(n)); }

private:
    unsigned state_;
};

// Drawers by kind, each for its range of icon indices.
QImage Flask(int index);       // 0..3
QImage Crest(int index);       // 4..6
QImage Crystal(int index);     // 7..11
QImage Key(int index);         // 12..14
QImage Skull(int index);       // 15..18
QImage Timber(int index);      // 19..23
QImage Heap(int index);        // 24..30
QImage Ore(int index);         // 31..35
QImage Shield(int index);      // 36..41
QImage Headgear(int index);    // 42..48
QImage BodyArmour(int index);  // 49..54
QImage Garment(int index);     // 55..59
QImage Jewel(int index);       // 60..67, 72, 73
QImage Relic(int index);       // 68..71, 74, 75
QImage Weapon(int index);      // 76..80

}  // namespace art::icon_kit
