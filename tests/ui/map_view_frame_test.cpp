// The map view shows the last frame it was given, whole, at any size.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <vector>

#include "render/map_canvas.h"
#include "ui/map_view.h"

namespace poekhali {
namespace {

// What the view paints, as an image of its own size.
QImage Shown(MapView& view) {
    QImage out(view.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    view.render(&painter);
    return out;
}

Surface Frame(std::int32_t w, std::int32_t h, Rgb base) {
    Surface s(w, h);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) s.Row(y)[x] = 0xFF000000u | ((base + 977u * x + 31u * y) & 0xFFFFFFu);
    return s;
}

TEST(MapViewFrame, ShowsEachNewFrameWholeAtAnySize) {
    QWidget parent;
    MapView view(&parent);
    struct Case {
        const char* name;
        std::int32_t w, h;
        Rgb base;
    } cases[] = {
        {"first frame", kMapViewWidth, kMapViewHeight, 0x102030},
        {"next frame of the same size", kMapViewWidth, kMapViewHeight, 0x405060},
        {"a smaller frame", 100, 50, 0x708090},
        {"the view's size again", kMapViewWidth, kMapViewHeight, 0xA0B0C0},
    };
    for (const Case& c : cases) {
        const Surface surface = Frame(c.w, c.h, c.base);
        // No flags fit a surface not shown before: it is painted whole.
        const std::vector<std::uint8_t> none(static_cast<std::size_t>(c.h), 0);
        view.ShowSurface(surface, &none);
        const QImage shown = Shown(view);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{c.w - 1, 0}, std::pair{c.w / 2, c.h / 2},
                                   std::pair{0, c.h - 1}, std::pair{c.w - 1, c.h - 1}})
            EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFFu, surface.At(x, y)) << c.name << " at " << x << ", " << y;
    }
}

// The regions the view was asked to paint, as the windowing system asks.
class PaintLog : public QObject {
public:
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// A view in a window on screen, with the regions it is asked to paint logged.
struct ViewOnScreen {
    QWidget parent;
    PaintLog log;
    MapView view{&parent};
    ViewOnScreen() {
        parent.resize(600, 560);
        parent.show();
        view.installEventFilter(&log);
    }
    // The regions painted once `give` has handed the view its frame.
    template <class Give>
    std::vector<QRect> PaintsAfter(Give give) {
        log.rects.clear();
        give(view);
        QCoreApplication::processEvents();
        return log.rects;
    }
};

// A surface shown straight is painted from its own pixels: only the rows the
// caller flags are painted again, all of them when it flags none that fit.
TEST(MapViewFrame, AShownSurfaceIsPaintedFromItsPixelsWhereFlagged) {
    ViewOnScreen on;
    MapView& view = on.view;
    Surface frame = Frame(kMapViewWidth, kMapViewHeight, 0x102030);
    std::vector<std::uint8_t> none(static_cast<std::size_t>(frame.height), 0);
    const QRect whole(0, 0, kMapViewWidth, kMapViewHeight);
    const auto paintsAfter = [&](const Surface& surface, const std::vector<std::uint8_t>* rows) {
        return on.PaintsAfter([&](MapView& v) { v.ShowSurface(surface, rows); });
    };
    EXPECT_EQ(paintsAfter(frame, &none), std::vector<QRect>{whole}) << "a surface not shown before";
    EXPECT_TRUE(paintsAfter(frame, &none).empty()) << "nothing flagged";
    // The hero moved within the view: rows 200..250 changed and are flagged.
    for (int y = 200; y <= 250; ++y) frame.Row(y)[300] ^= 0x00FFFFFFu;
    std::vector<std::uint8_t> moved = none;
    for (int y = 200; y <= 250; ++y) moved[static_cast<std::size_t>(y)] = 1;
    EXPECT_EQ(paintsAfter(frame, &moved), std::vector<QRect>{QRect(0, 200, kMapViewWidth, 51)});
    for (const int y : {199, 200, 225, 250, 251})
        EXPECT_EQ(Shown(view).pixel(300, y) & 0xFFFFFFu, frame.At(300, y)) << "row " << y;
    EXPECT_EQ(paintsAfter(frame, nullptr), std::vector<QRect>{whole}) << "no flags";
    const std::vector<std::uint8_t> wrong(10, 0);
    EXPECT_EQ(paintsAfter(frame, &wrong), std::vector<QRect>{whole}) << "flags of another height";
    Surface other = Frame(kMapViewWidth, kMapViewHeight, 0x405060);
    EXPECT_EQ(paintsAfter(other, &none), std::vector<QRect>{whole}) << "another surface";
    EXPECT_EQ(Shown(view).pixel(17, 33) & 0xFFFFFFu, other.At(17, 33));
}

// Frozen, the view paints nothing: the screen keeps the last frame painted
// whole, whatever is then done to the surface or given to the view.
TEST(MapViewFrame, AFrozenViewLeavesTheScreenAsItWas) {
    ViewOnScreen on;
    QWidget& parent = on.parent;
    MapView& view = on.view;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const auto screen = [&] { return parent.screen()->grabWindow(parent.winId()).toImage(); };
    Surface surface = Frame(kMapViewWidth, kMapViewHeight, 0x102030);
    const Surface painted = surface;
    view.ShowSurface(surface, nullptr);
    QCoreApplication::processEvents();
    const QPoint at = view.pos();
    const std::pair<int, int> places[] = {{0, 0}, {559, 0}, {280, 250}, {0, 503}, {559, 503}};
    for (const auto& [x, y] : places)
        ASSERT_EQ(screen().pixel(at.x() + x, at.y() + y) & 0xFFFFFFu, painted.At(x, y)) << "shown at " << x << ", " << y;
    // A fault in mid-frame left the surface half drawn over.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < surface.width; ++x) surface.Row(y)[x] = 0xFF000000u | kMapBackground;
    view.Freeze();
    view.update();
    QCoreApplication::processEvents();
    Surface other = Frame(kMapViewWidth, kMapViewHeight, 0x405060);
    view.ShowSurface(other, nullptr);
    QCoreApplication::processEvents();
    view.repaint();
    for (const auto& [x, y] : places)
        EXPECT_EQ(screen().pixel(at.x() + x, at.y() + y) & 0xFFFFFFu, painted.At(x, y)) << "kept at " << x << ", " << y;
}

}  // namespace
}  // namespace poekhali
