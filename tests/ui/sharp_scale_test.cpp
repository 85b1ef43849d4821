// Pictures on a scaled desktop. ctest runs these tests again under
// QT_SCALE_FACTOR 1.25, 1.5 and 2: at a whole factor every picture pixel must
// be a square of whole screen pixels (nearest neighbour), at a fractional one
// the picture enlarged by nearest neighbour to the next whole multiple and
// scaled down bilinearly ("sharp-bilinear"), worked out here independently of
// the widgets' own code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "render/map_canvas.h"
#include "ui/map_view.h"
#include "ui/picture_button.h"
#include "ui/picture_panel.h"
#include "ui/sharp_picture.h"
#include "ui/slot_image.h"

namespace poekhali {
namespace {

// The factor the desktop asks for, as the test was started.
double AskedFactor() {
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    return asked.isEmpty() ? 1.0 : asked.toDouble();
}

// Neighbouring pixels of very different colours, so that every edge between
// picture pixels shows how it was scaled.
QImage Pattern(QSize size, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    quint32 state = seed;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

// Per axis: for a screen pixel, the two picture pixels it blends and the
// weight of the second, as sampling the picture enlarged `k` times by nearest
// neighbour bilinearly at the screen pixel's centre does. `scale`: screen
// pixels per picture pixel.
struct Tap {
    int a, b;
    double weight;
};
Tap SharpTap(int screen, int pictureSize, double scale) {
    const int k = std::max(1, static_cast<int>(std::ceil(scale - 1e-9)));
    const double u = std::clamp((screen + 0.5) * k / scale - 0.5, 0.0, pictureSize * k - 1.0);
    const int i0 = static_cast<int>(std::floor(u));
    const int i1 = std::min(i0 + 1, pictureSize * k - 1);
    return {i0 / k, i1 / k, u - i0};
}

QImage SharpBilinear(const QImage& picture, QSize screen, double scaleX, double scaleY) {
    QImage out(screen, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
        const Tap ty = SharpTap(y, picture.height(), scaleY);
        for (int x = 0; x < screen.width(); ++x) {
            const Tap tx = SharpTap(x, picture.width(), scaleX);
            double rgb[3] = {0, 0, 0};
            const int px[2] = {tx.a, tx.b}, py[2] = {ty.a, ty.b};
            const double wx[2] = {1 - tx.weight, tx.weight}, wy[2] = {1 - ty.weight, ty.weight};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const QRgb c = picture.pixel(px[i], py[j]);
                    rgb[0] += wx[i] * wy[j] * qRed(c);
                    rgb[1] += wx[i] * wy[j] * qGreen(c);
                    rgb[2] += wx[i] * wy[j] * qBlue(c);
                }
            out.setPixel(x, y, qRgb(static_cast<int>(std::lround(rgb[0])), static_cast<int>(std::lround(rgb[1])),
                                    static_cast<int>(std::lround(rgb[2]))));
        }
    }
    return out;
}

QImage Nearest(const QImage& picture, QSize screen, double scaleX, double scaleY) {
    QImage out(screen, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            out.setPixel(x, y, picture.pixel(std::min(static_cast<int>((x + 0.5) / scaleX), picture.width() - 1),
                                             std::min(static_cast<int>((y + 0.5) / scaleY), picture.height() - 1)));
    return out;
}

struct Difference {
    int largest = 0;     // of one channel of one pixel
    double mean = 0.0;   // over every channel of every pixel
};
Difference Compare(const QImage& shown, const QImage& expected) {
    Difference d;
    double sum = 0.0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb s = shown.pixel(x, y), e = expected.pixel(x, y);
            for (const int diff : {qRed(s) - qRed(e), qGreen(s) - qGreen(e), qBlue(s) - qBlue(e)}) {
                d.largest = std::max(d.largest, std::abs(diff));
                sum += std::abs(diff);
            }
        }
    d.mean = sum / (3.0 * expected.width() * expected.height());
    return d;
}

// A widget that shows a picture, and where the picture lies in it.
struct Shown {
    std::unique_ptr<QWidget> owner;
    QWidget* widget;
    QRect area;  // logical pixels of the widget that the picture fills, from its top-left
};

struct Case {
    const char* name;
    QImage picture;
    std::function<Shown(const QImage&)> make;
};

TEST(SharpScale, EveryPictureIsNearestNeighbourAtWholeFactorsAndSharpBilinearBetween) {
    const double factor = AskedFactor();
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), factor) << "the desktop's factor did not reach the widgets";

    const Case cases[] = {
        {"the map view", Pattern({kMapViewWidth, kMapViewHeight}, 1),
         [](const QImage& picture) {
             auto owner = std::make_unique<QWidget>();
             auto* view = new MapView(owner.get());
             // The view paints straight from the surface: it must outlive the view.
             static Surface frame;
             frame = Surface(picture.width(), picture.height());
             for (int y = 0; y < picture.height(); ++y)
                 for (int x = 0; x < picture.width(); ++x) frame.Row(y)[x] = picture.pixel(x, y);
             view->ShowSurface(frame, nullptr);
             return Shown{std::move(owner), view, QRect(0, 0, kMapViewWidth, kMapViewHeight)};
         }},
        {"a panel's picture", Pattern({145, 208}, 2),
         [](const QImage& picture) {
             auto owner = std::make_unique<QWidget>();
             auto* panel = new PicturePanel(owner.get(), "picStatus", QRect(7, 7, 145, 505), Qt::black,
                                            QPixmap::fromImage(picture));
             return Shown{std::move(owner), panel, QRect(0, 0, 145, 208)};
         }},
        {"an icon of 37 x 38 in a pack slot of 41 x 41", Pattern({37, 38}, 3),
         [](const QImage& picture) {
             auto owner = std::make_unique<QWidget>();
             auto* slot = new SlotImage(owner.get(), "imgPredmet0", QRect(8, 32, 41, 41), SlotFit::Scale);
             slot->SetPixmap(QPixmap::fromImage(picture));
             return Shown{std::move(owner), slot, QRect(0, 0, 41, 41)};
         }},
        {"a button's picture", Pattern({88, 24}, 4),
         [](const QImage& picture) {
             auto owner = std::make_unique<QWidget>();
             auto* button = new PictureButton(owner.get(), "cmdOk0", QRect(96, 96, 89, 25), QPixmap::fromImage(picture));
             return Shown{std::move(owner), button, QRect(0, 0, 88, 24)};
         }},
    };
    for (const Case& c : cases) {
        const Shown shown = c.make(c.picture);
        const QImage grabbed = shown.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_DOUBLE_EQ(grabbed.devicePixelRatio(), factor) << c.name;
        // The screen pixels the picture covers whole (a panel of 145 pixels
        // ends in the middle of a screen pixel at 1.5).
        const QRect screen(QPoint(0, 0), QSize(static_cast<int>(shown.area.width() * factor),
                                               static_cast<int>(shown.area.height() * factor)));
        const QImage onScreen = grabbed.copy(screen);
        // Scales of pictures into slots of another size are fractional even
        // on a desktop at 1x or 2x.
        const double scaleX = factor * shown.area.width() / c.picture.width();
        const double scaleY = factor * shown.area.height() / c.picture.height();
        const bool wholeScale = scaleX == std::round(scaleX) && scaleY == std::round(scaleY);
        if (wholeScale) {
            const Difference d = Compare(onScreen, Nearest(c.picture, screen.size(), scaleX, scaleY));
            EXPECT_EQ(d.largest, 0) << c.name << " at factor " << factor << ": not nearest neighbour";
        } else {
            const Difference d = Compare(onScreen, SharpBilinear(c.picture, screen.size(), scaleX, scaleY));
            // Qt's bilinear filter weighs with a few bits less than doubles.
            EXPECT_LE(d.largest, 12) << c.name << " at factor " << factor;
            EXPECT_LT(d.mean, 1.0) << c.name << " at factor " << factor;
            // Plain nearest neighbour or plain bilinear would lie far off.
            const Difference nearest = Compare(onScreen, Nearest(c.picture, screen.size(), scaleX, scaleY));
            EXPECT_GT(nearest.mean, 5.0) << c.name << " at factor " << factor << ": drawn by nearest neighbour";
        }
    }
}

TEST(SharpScale, EnlargementFactorsAreTheNextWholeMultiple) {
    struct Row {
        double scaleX, scaleY;
        SharpFactor expected;
    };
    const Row rows[] = {
        {1.0, 1.0, {1, 1, true}},   {2.0, 2.0, {2, 2, true}},     {3.0, 2.0, {3, 2, true}},
        {1.5, 1.5, {2, 2, false}},  {1.25, 1.25, {2, 2, false}},  {1.75, 1.75, {2, 2, false}},
        {2.5, 2.5, {3, 3, false}},  {1.5 * 41 / 37, 1.5 * 41 / 38, {2, 2, false}},
        {41.0 / 37, 1.0, {2, 1, false}},  // a scaled slot on a 1x desktop
        {37.0 / 41, 37.0 / 41, {1, 1, false}},  // shown smaller: only scaled down
        {1.5 * 560 / 560, 1.5 * 504 / 504, {2, 2, false}},
    };
    for (const Row& r : rows) {
        const SharpFactor f = ChooseSharpFactor(r.scaleX, r.scaleY);
        EXPECT_EQ(f.x, r.expected.x) << r.scaleX << " x " << r.scaleY;
        EXPECT_EQ(f.y, r.expected.y) << r.scaleX << " x " << r.scaleY;
        EXPECT_EQ(f.whole, r.expected.whole) << r.scaleX << " x " << r.scaleY;
    }
}

}  // namespace
}  // namespace poekhali
