#include "art.h"

namespace art {

QImage Straight(const QImage& image) {
    if (image.format() == QImage::Format_ARGB32) return image;
    // Qt's own conversion to ARGB32 divides by alpha with the processor's
    // approximate reciprocal wherever SSE4.1 is present, so the half-covered
    // pixels at a figure's edge came out one colour step apart on Intel, on AMD
    // and on processors without SSE4.1, and the committed pictures depended on
    // the machine that drew them. Here the division is Qt's exact integer one
    // (rounded to nearest), done in our own code on every processor.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) row[x] = qUnpremultiply(row[x]);
    }
    out.reinterpretAsFormat(QImage::Format_ARGB32);
    return out;
}

}  // namespace art
