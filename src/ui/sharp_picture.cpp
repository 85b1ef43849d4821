/*
 * Draws pixel art at any screen scale. ChooseSharpFactor calls a scale whole or picks the whole
 * factors just above it. A whole scale is drawn directly, one below 1 on both axes is scaled down
 * smoothly, and any other is first enlarged by nearest neighbour through EnlargeNearest and then
 * scaled down smoothly. DrawSharp keeps that enlargement in the caller's buffer, SharpPicture in
 * its own.
 */
#include "ui/sharp_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace poekhali {

namespace {

// Scales computed from sizes and a ratio such as 1.5 carry rounding noise.
constexpr double kSlack = 1e-6;

// Whole within kSlack and above it: 2.0000001 counts as 2, while 0 or a negative scale never does.
bool IsWhole(double scale) { return scale > kSlack && std::abs(scale - std::round(scale)) < kSlack; }

// The next whole factor up: 1.5 gives 2, 2.25 gives 3, and any scale at or under 1 gives 1.
int Enlargement(double scale) { return std::max(1, static_cast<int>(std::ceil(scale - kSlack))); }

// Smoothing is switched off after the draw, so later draws on this painter are not smoothed.
void DrawSmooth(QPainter& painter, const QRectF& target, const QImage& image) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace

SharpFactor ChooseSharpFactor(double scaleX, double scaleY) {
    if (IsWhole(scaleX) && IsWhole(scaleY))
        return {static_cast<int>(std::round(scaleX)), static_cast<int>(std::round(scaleY)), true};
    // A picture shown smaller than its own size is only scaled down.
    return {Enlargement(scaleX), Enlargement(scaleY), false};
}

void EnlargeNearest(const QImage& picture, int kx, int ky, QImage& out) {
    // Pixels are copied as 32-bit words, so a picture of another depth is converted first.
    const QImage source = picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width(), h = source.height();
    const QSize size(w * kx, h * ky);
    if (out.size() != size || out.format() != source.format()) out = QImage(size, source.format());
    const std::size_t rowBytes = static_cast<std::size_t>(size.width()) * 4;
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(out.scanLine(y * ky));
        for (int x = 0; x < w; ++x) std::fill_n(first + x * kx, kx, in[x]);
        // Each source row is widened once into the first of its ky output rows, then copied to the
        // others.
        for (int j = 1; j < ky; ++j) std::memcpy(out.scanLine(y * ky + j), first, rowBytes);
    }
}

void DrawSharp(QPainter& painter, const QRectF& target, const QImage& picture, double devicePixelRatio,
               QImage& scratch) {
    if (picture.isNull()) return;
    const SharpFactor f = ChooseSharpFactor(devicePixelRatio * target.width() / picture.width(),
                                            devicePixelRatio * target.height() / picture.height());
    if (f.whole) {
        // One screen pixel per picture pixel is a plain copy, the usual case.
        if (devicePixelRatio == 1.0 && f.x == 1 && f.y == 1) painter.drawImage(target.topLeft(), picture);
        else painter.drawImage(target, picture);
        return;
    }
    // Both scales below 1, the picture shown smaller: scaled down smoothly with no enlargement.
    if (f.x == 1 && f.y == 1) {
        DrawSmooth(painter, target, picture);
        return;
    }
    EnlargeNearest(picture, f.x, f.y, scratch);
    DrawSmooth(painter, target, scratch);
}

SharpPicture::SharpPicture(const QPixmap& picture) : picture_(picture) {}

void SharpPicture::Draw(QPainter& painter, const QRectF& target, double devicePixelRatio) const {
    if (picture_.isNull()) return;
    const SharpFactor f = ChooseSharpFactor(devicePixelRatio * target.width() / picture_.width(),
                                            devicePixelRatio * target.height() / picture_.height());
    if (f.whole) {
        painter.drawPixmap(target, picture_, QRectF(picture_.rect()));
        return;
    }
    if (f.x == 1 && f.y == 1) {
        DrawSmooth(painter, target, picture_.toImage());
        return;
    }
    // Remade only when the factors change; a 1.5 scale gives 2 × 2, kept across repaints.
    if (enlarged_.isNull() || madeFor_.x != f.x || madeFor_.y != f.y) {
        EnlargeNearest(picture_.toImage(), f.x, f.y, enlarged_);
        madeFor_ = f;
    }
    DrawSmooth(painter, target, enlarged_);
}

}  // namespace poekhali
