#pragma once
// Pixel tools for the one-cell objects. At 35 × 36 every pixel is a decision,
// so these pictures are set pixel by pixel (shapes tested at pixel centres)
// rather than painted with antialiased strokes that would blur at 1×.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <functional>
#include <vector>

namespace art::small {

// Three tones of one material plus a highlight for shiny ones.
struct Tones {
    QColor dark, base, light, shine;
};
Tones MakeTones(QColor base);
Tones MakeTones(QColor dark, QColor base, QColor light);

// Light falls from the top left. For a surface normal (nx, ny) in the picture
// plane (x right, y down, both -1..1) this is how lit it is, -1..1.
double LightOf(double nx, double ny);
// Tone for a light value: dark below -0.25, light above 0.4, base between.
QColor ToneFor(const Tones& t, double light);

class Pix {
public:
    explicit Pix(QSize size);
    QImage Take() const { return image_; }

    int W() const { return image_.width(); }
    int H() const { return image_.height(); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < W() && y < H(); }
    bool On(int x, int y) const;
    QColor At(int x, int y) const;

    void Set(int x, int y, QColor c);
    void Clear(int x, int y);
    void Rect(int x, int y, int w, int h, QColor c);
    void Line(int x0, int y0, int x1, int y1, QColor c);
    // A stroke `width` pixels wide (a disc stamped along the line).
    void Thick(double x0, double y0, double x1, double y1, double width, QColor c);
    // Every pixel whose centre is inside the polygon gets colour(x, y).
    void Poly(const QPolygonF& poly, const std::function<QColor(int, int)>& colour);
    void Poly(const QPolygonF& poly, QColor c);
    // Every pixel whose centre lies in the ellipse gets colour(nx, ny, x, y),
    // (nx, ny) being the centre's place in the ellipse (-1..1 on each axis).
    void Ellipse(double cx, double cy, double rx, double ry,
                 const std::function<QColor(double, double, int, int)>& colour);
    // A lit ball: tones from the light on its round surface.
    void Ball(double cx, double cy, double rx, double ry, const Tones& t, bool shiny = false);
    // A dark rim one pixel inside every pixel set by `inside` that borders a
    // pixel for which it is false: the seam between two parts of a figure.
    void Seam(const std::function<bool(int, int)>& inside, QColor c);

private:
    QImage image_;
};

// A fixed pseudo-random value 0..1 for a pixel and a seed: texture that is the
// same on every run.
double Hash(int x, int y, int seed);

// Parts used by several files.
// A flat heap of ground (sand, earth, rock) round a figure's foot, grainy.
void Mound(Pix& p, double cx, double cy, double rx, double ry, const Tones& t, int seed, double grain = 0.5);
void TreeTrunk(Pix& p, int x, int top, int width, QColor bark);
// A crown of overlapping leafy clumps; the clump list is (cx, cy, r).
struct Clump {
    double cx, cy, r;
};
void Crown(Pix& p, const std::vector<Clump>& clumps, const Tones& leaves, int seed);

// Drawers by group; each returns the figure for one of its indices.
QImage Tree(int index);        // 0..12, 25..27, 29..31
QImage Plant(int index);       // 13..24, 28, 52, 53, 113
QImage Crystal(int index);     // 32..51
QImage Building(int index);    // 97..112: walls and floor edges
QImage Furniture(int index);   // 114, 115, 121, 123..127, 134, 135, 155
QImage Thing(int index);       // 89, 90, 128, 130, 131, 136, 137, 139, 156
QImage Person(int index);      // 149..154

}  // namespace art::small
