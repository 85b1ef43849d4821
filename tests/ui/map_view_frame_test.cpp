// The map view shows the last frame it was given, whole, at any size.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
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

TEST(MapViewFrame, ShowsEachNewFrameWholeAndKeepsItAfterTheSurfaceChanges) {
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
        Surface surface = Frame(c.w, c.h, c.base);
        view.SetFrame(surface);
        Clear(surface, 0x000000);  // the view shows its own copy
        const QImage shown = Shown(view);
        const Surface expected = Frame(c.w, c.h, c.base);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{c.w - 1, 0}, std::pair{c.w / 2, c.h / 2},
                                   std::pair{0, c.h - 1}, std::pair{c.w - 1, c.h - 1}})
            EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFFu, expected.At(x, y)) << c.name << " at " << x << ", " << y;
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

TEST(MapViewFrame, AFrameLikeTheOneShownIsNotPaintedAgainAndAChangeOnlyWhereItIs) {
    QWidget parent;
    parent.resize(600, 560);
    MapView view(&parent);
    parent.show();
    PaintLog log;
    view.installEventFilter(&log);
    const auto paintsAfter = [&](const Surface& frame) {
        log.rects.clear();
        view.SetFrame(frame);
        QCoreApplication::processEvents();
        return log.rects;
    };
    Surface frame = Frame(kMapViewWidth, kMapViewHeight, 0x102030);
    ASSERT_FALSE(paintsAfter(frame).empty()) << "the first frame is shown";
    EXPECT_TRUE(paintsAfter(frame).empty()) << "the same frame again";
    // The hero moved within the view: rows 200..250 changed.
    for (int y = 200; y <= 250; ++y) frame.Row(y)[300] ^= 0x00FFFFFFu;
    const std::vector<QRect> changed = paintsAfter(frame);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], QRect(0, 200, kMapViewWidth, 51));
    EXPECT_EQ(Shown(view).pixel(300, 225) & 0xFFFFFFu, frame.At(300, 225));
    EXPECT_EQ(Shown(view).pixel(300, 199) & 0xFFFFFFu, frame.At(300, 199));
}

}  // namespace
}  // namespace poekhali
