/*
 * Shared drawing kit for the item icons. A material (Mat) is four tones, dark, base, light and
 * shine; named materials are function-local statics built on first use and returned by reference.
 * Path builders (Star, Poly, Oval, Box, Bar) make shapes, and the painting helpers shade those
 * shapes with a material's tones. Canvas owns the image and a painter with antialiasing on and no
 * pen: draw through the helpers, then call Take once. OneSilhouette then redraws a finished icon
 * inside another icon's outline.
 */
#include "icons_kit.h"

#include "art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art::icon_kit {

// darker(150) scales the colour's value to 100/150, so a value of 150 becomes 100; the two lighter
// tones raise it by 35% and 75%.
Mat MatOf(QColor base) {
    return {base.darker(150), base, base.lighter(135), base.lighter(175)};
}

// Every tone is darkened by the same factor, so the tones keep their order from dark to shine.
Mat Dimmed(const Mat& m, int factor) {
    return {m.dark.darker(factor), m.base.darker(factor), m.light.darker(factor), m.shine.darker(factor)};
}

const Mat& Wood() { static const Mat m{QColor(96, 58, 30), QColor(142, 92, 50), QColor(184, 132, 80), QColor(214, 170, 116)}; return m; }
const Mat& PaleWood() { static const Mat m{QColor(150, 112, 62), QColor(196, 156, 98), QColor(226, 194, 138), QColor(244, 222, 178)}; return m; }
const Mat& Stone() { static const Mat m{QColor(84, 82, 80), QColor(124, 120, 114), QColor(164, 160, 152), QColor(196, 192, 184)}; return m; }
const Mat& Steel() { static const Mat m{QColor(84, 94, 110), QColor(130, 142, 160), QColor(176, 188, 204), QColor(236, 242, 250)}; return m; }
const Mat& Silver() { static const Mat m{QColor(138, 142, 156), QColor(190, 194, 206), QColor(226, 230, 238), QColor(255, 255, 255)}; return m; }
const Mat& Bronze() { static const Mat m{QColor(122, 66, 30), QColor(176, 106, 52), QColor(214, 150, 88), QColor(246, 206, 150)}; return m; }
const Mat& Gold() { static const Mat m{QColor(170, 112, 18), QColor(226, 170, 34), QColor(250, 214, 84), QColor(255, 248, 190)}; return m; }
const Mat& Dragon() { static const Mat m{QColor(26, 88, 54), QColor(48, 140, 82), QColor(104, 190, 110), QColor(200, 240, 160)}; return m; }
const Mat& Bone() { static const Mat m{QColor(166, 150, 118), QColor(216, 204, 174), QColor(240, 234, 214), QColor(255, 255, 246)}; return m; }
const Mat& Leather() { static const Mat m{QColor(124, 78, 38), QColor(182, 124, 66), QColor(216, 164, 102), QColor(242, 206, 152)}; return m; }
const Mat& DarkLeather() { static const Mat m{QColor(58, 36, 22), QColor(90, 58, 36), QColor(126, 86, 56), QColor(164, 122, 86)}; return m; }
const Mat& Iron() { static const Mat m{QColor(54, 56, 62), QColor(88, 92, 100), QColor(126, 130, 140), QColor(184, 190, 200)}; return m; }
const Mat& Glass() { static const Mat m{QColor(150, 176, 190), QColor(196, 220, 230), QColor(226, 242, 248), QColor(255, 255, 255)}; return m; }

// The painter is handed &image in the initializer list, so image has to be constructed first,
// which means it must be declared before p. With no pen set, shapes are filled only; code that
// wants outlines sets its own pen.
Canvas::Canvas(QSize size) : image(Blank(size)), p(&image) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
}

// Ending the painter finishes all drawing on the image. Helpers called on p after this point paint
// nothing.
QImage Canvas::Take() {
    p.end();
    return image;
}

// Ten corners 36° apart, with even k on the outer radius and odd k on the inner one. Starting at
// -π/2 puts the first outer point straight above the centre, because y grows downwards.
QPainterPath Star(qreal cx, qreal cy, qreal outer, qreal inner) {
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        const qreal a = -M_PI / 2 + k * M_PI / 5, r = (k % 2) ? inner : outer;
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        if (k == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath Oval(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath Box(qreal x, qreal y, qreal w, qreal h, qreal radius) {
    QPainterPath path;
    if (radius > 0) path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else path.addRect(QRectF(x, y, w, h));
    return path;
}

// n is the unit normal to a→b scaled to half the width. For a(13,24), b(5,16) and width 5, d =
// (-8,-8), len ≈ 11.31 and n ≈ (1.77,-1.77). A zero-length bar returns an empty path, which also
// keeps the division away from zero.
QPainterPath Bar(QPointF a, QPointF b, qreal width) {
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    if (len <= 0) return {};
    const QPointF n(-d.y() / len * width / 2, d.x() / len * width / 2);
    return Poly({a + n, b + n, b - n, a - n});
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& c) { p.fillPath(path, c); }

// The part of the path not covered by its copy shifted up-left is the lower-right rim, which gets
// the dark tone. The copy shifted down-right leaves the upper-left rim, which gets the light tone,
// so light falls from the top left.
void Bevel(QPainter& p, const QPainterPath& path, const Mat& m, qreal rim) {
    p.fillPath(path, m.base);
    p.fillPath(path.subtracted(path.translated(-rim, -rim)), m.dark);
    p.fillPath(path.subtracted(path.translated(rim, rim)), m.light);
}

void Round(QPainter& p, const QPainterPath& path, const Mat& m) {
    const QRectF r = path.boundingRect();
    // For a 10×10 box at the origin, the gradient is centred at (3.5, 3.2) with radius 7.5.
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.32, std::max(r.width(), r.height()) * 0.75);
    g.setColorAt(0.0, m.light);
    g.setColorAt(0.45, m.base);
    g.setColorAt(1.0, m.dark);
    p.fillPath(path, g);
}

void Stroke(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width) {
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.restore();
}

void Dot(QPainter& p, int x, int y, const QColor& c) {
    p.save();
    // Antialiasing is switched off so the fill covers exactly the one pixel at (x, y) in full
    // colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(x, y, 1, 1, c);
    p.restore();
}

void Glint(QPainter& p, int x, int y, const QColor& c) {
    Dot(p, x, y, c);
    Dot(p, x - 1, y, c);
    Dot(p, x + 1, y, c);
    Dot(p, x, y - 1, c);
    Dot(p, x, y + 1, c);
}

void Gem(QPainter& p, qreal cx, qreal cy, qreal r, const QColor& colour) {
    const Mat m = MatOf(colour);
    // Side view of a cut stone: a flat table, the crown and the pointed pavilion.
    const qreal top = cy - r * 0.55, girdle = cy - r * 0.1, tip = cy + r;
    // For r = 3.4 and cy = 29.5: top ≈ 27.63, girdle ≈ 29.16, tip = 32.9. Each later fill paints
    // over the ones before it.
    const QPainterPath crown = Poly({{cx - r * 0.5, top}, {cx + r * 0.5, top}, {cx + r, girdle}, {cx - r, girdle}});
    const QPainterPath pavilion = Poly({{cx - r, girdle}, {cx + r, girdle}, {cx, tip}});
    Fill(p, crown, m.light);
    Fill(p, pavilion, m.base);
    Fill(p, Poly({{cx, girdle}, {cx + r, girdle}, {cx, tip}}), m.dark);
    Fill(p, Poly({{cx - r * 0.5, top}, {cx - r * 0.1, top}, {cx - r * 0.45, girdle}, {cx - r, girdle}}), m.shine);
    Fill(p, Poly({{cx - r * 0.35, girdle}, {cx, girdle}, {cx, tip}}), m.light);
}

void Scales(QPainter& p, const QPainterPath& path, const Mat& m, qreal step) {
    p.save();
    p.setClipPath(path);
    const QRectF r = path.boundingRect();
    int row = 0;
    // Rows are step·0.75 apart, and odd rows are shifted half a step. The loop starts one step
    // outside the bounds so the clipped edges are covered. Later rows paint over earlier ones, so
    // lower scales overlap the ones above.
    for (qreal y = r.top() - step; y < r.bottom() + step; y += step * 0.75, ++row) {
        const qreal shift = (row % 2) ? step / 2 : 0;
        for (qreal x = r.left() - step + shift; x < r.right() + step; x += step) {
            QPainterPath scale;
            scale.addEllipse(QPointF(x, y), step * 0.62, step * 0.62);
            p.fillPath(scale, m.dark);
            QPainterPath inner;
            inner.addEllipse(QPointF(x - 0.4, y - 0.6), step * 0.46, step * 0.46);
            p.fillPath(inner, m.base);
            QPainterPath lit;
            lit.addEllipse(QPointF(x - 0.9, y - 1.0), step * 0.22, step * 0.22);
            p.fillPath(lit, m.light);
        }
    }
    p.restore();
}

QImage OneSilhouette(const QImage& painted, const QImage& reference) {
    const QImage in = Straight(painted);
    const QImage ref = Straight(reference);
    QImage out(in.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            // Only pixels where the reference is at least half opaque are kept, and each kept
            // pixel is made fully opaque, so the outline comes out with hard edges.
            if (qAlpha(ref.pixel(x, y)) < 128) continue;
            QRgb c = in.pixel(x, y);
            // A pixel the painted icon left empty borrows from its left neighbour if that
            // neighbour was written, otherwise from the pixel above. On the top row with no left
            // neighbour it becomes opaque black.
            if (qAlpha(c) == 0) c = (x > 0 && qAlpha(out.pixel(x - 1, y))) ? out.pixel(x - 1, y) : (y > 0 ? out.pixel(x, y - 1) : c);
            out.setPixel(x, y, c | 0xFF000000u);
        }
    }
    return out;
}

unsigned Speckle::Next() {
    // An xorshift generator with shifts 13, 17 and 5. A state of zero stays zero forever.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

}  // namespace art::icon_kit
