// The art generator's un-premultiplying. The colour it takes for a
// half-covered pixel at a figure's edge must be the nearest whole step to
// value × 255 / alpha on every processor; Qt's own conversion is not (it
// divides with the processor's approximate reciprocal), and the committed
// pictures then depended on the machine that drew them.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "artgen/art.h"

namespace {

// value × 255 / alpha, halves rounded up, in whole numbers.
int Nearest(int value, int alpha) { return (value * 510 + alpha) / (2 * alpha); }

TEST(ArtStraight, EveryPremultipliedColourDividesToTheNearestStep) {
    // Row = alpha, column = red; green and blue take other values of the row,
    // so a channel mixed up with another shows too.
    QImage premultiplied(256, 256, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(0);
    for (int a = 0; a < 256; ++a) {
        QRgb* row = reinterpret_cast<QRgb*>(premultiplied.scanLine(a));
        for (int v = 0; v <= a; ++v) row[v] = qRgba(v, v / 2, a - v, a);
    }
    const QImage straight = art::Straight(premultiplied);
    ASSERT_EQ(straight.format(), QImage::Format_ARGB32);
    ASSERT_EQ(straight.size(), premultiplied.size());
    QString firstWrong;
    for (int a = 0; a < 256 && firstWrong.isEmpty(); ++a) {
        const QRgb* row = reinterpret_cast<const QRgb*>(straight.constScanLine(a));
        for (int v = 0; v <= a && firstWrong.isEmpty(); ++v) {
            const QRgb want = a == 0 ? 0u : qRgba(Nearest(v, a), Nearest(v / 2, a), Nearest(a - v, a), a);
            if (row[v] != want)
                firstWrong = QString("alpha %1, red %2: got %3, want %4").arg(a).arg(v).arg(row[v], 8, 16, QChar('0')).arg(want, 8, 16, QChar('0'));
        }
    }
    EXPECT_TRUE(firstWrong.isEmpty()) << firstWrong.toStdString();
}

TEST(ArtStraight, StraightAndOpaqueImagesKeepTheirColours) {
    // An ARGB32 pixel is already straight: 200 over alpha 10 is no
    // premultiplied colour and must not be divided again.
    QImage straight(2, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(200, 100, 50, 10));
    straight.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage same = art::Straight(straight);
    EXPECT_EQ(same.format(), QImage::Format_ARGB32);
    EXPECT_EQ(same.pixel(0, 0), qRgba(200, 100, 50, 10));
    EXPECT_EQ(same.pixel(1, 0), 0u);

    QImage opaque(1, 1, QImage::Format_RGB32);
    opaque.setPixel(0, 0, qRgb(17, 130, 254));
    const QImage fromOpaque = art::Straight(opaque);
    EXPECT_EQ(fromOpaque.format(), QImage::Format_ARGB32);
    EXPECT_EQ(fromOpaque.pixel(0, 0), qRgba(17, 130, 254, 255));
}

}  // namespace
