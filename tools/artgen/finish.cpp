/*
 * Turns a figure drawn with partial alpha into the game's hard-edged pictures. Both entry points
 * first build a per-pixel figure set from the straightened image and pass it to OpaqueFigure, so
 * the colours and the mask agree pixel for pixel. OpaqueFigure keeps only figure pixels, at full
 * alpha, and can darken their edges. FinishSprite then splits the result into an RGB32 picture and
 * a mask, with pure white outside the figure.
 */
#include <QColor>

#include "art.h"

namespace art {

namespace {

// The figure: alpha of at least 50 %.
std::vector<bool> FigureOf(const QImage& argb) {
    std::vector<bool> figure(static_cast<std::size_t>(argb.width() * argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // 128 of 255 is the 50 % threshold: alpha 127 is surround, 128 is figure.
        for (int x = 0; x < argb.width(); ++x) figure[static_cast<std::size_t>(y * argb.width() + x)] = qAlpha(row[x]) >= 128;
    }
    return figure;
}

// Figure colours made opaque (un-premultiplied), edge pixels darkened.
QImage OpaqueFigure(const QImage& figureImage, const std::vector<bool>& figure, bool outline) {
    const QImage argb = Straight(figureImage);
    QImage out(argb.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const int w = argb.width(), h = argb.height();
    auto isFigure = [&](int x, int y) {
        // Pixels beyond the image count as surround, so a figure touching the border is outlined
        // there too.
        return x >= 0 && y >= 0 && x < w && y < h && figure[static_cast<std::size_t>(y * w + x)];
    };
    for (int y = 0; y < h; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!isFigure(x, y)) continue;
            // The alpha is dropped here; only the straight colour is kept, and alpha is set to 255
            // below.
            QColor c = QColor::fromRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            const bool edge = !isFigure(x - 1, y) || !isFigure(x + 1, y) || !isFigure(x, y - 1) || !isFigure(x, y + 1);
            // darker(260) divides the colour's value by 2.6, so a value of 200 becomes about 77.
            if (outline && edge) c = c.darker(260);
            o[x] = qRgba(c.red(), c.green(), c.blue(), 255);
        }
    }
    return out;
}

}  // namespace

Sprite FinishSprite(const QImage& figureImage, bool outline) {
    const std::vector<bool> figure = FigureOf(Straight(figureImage));
    const QImage opaque = OpaqueFigure(figureImage, figure, outline);
    Sprite sprite{QImage(opaque.size(), QImage::Format_RGB32), QImage(opaque.size(), QImage::Format_RGB32)};
    for (int y = 0; y < opaque.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        QRgb* pic = reinterpret_cast<QRgb*>(sprite.picture.scanLine(y));
        QRgb* mask = reinterpret_cast<QRgb*>(sprite.mask.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            const bool on = figure[static_cast<std::size_t>(y * opaque.width() + x)];
            // Forcing the top byte keeps RGB32 pixels opaque whatever alpha the source held.
            pic[x] = on ? (in[x] | 0xFF000000u) : 0xFFFFFFFFu;
            mask[x] = on ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    return sprite;
}

QImage FinishIcon(const QImage& figureImage, bool outline) {
    const std::vector<bool> figure = FigureOf(Straight(figureImage));
    return OpaqueFigure(figureImage, figure, outline);
}

}  // namespace art
