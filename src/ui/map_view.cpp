#include "ui/map_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "play/input.h"
#include "render/map_canvas.h"
#include "ui/picture_panel.h"

namespace poekhali {

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picMap"));
    setGeometry(7, 7, kMapViewWidth, kMapViewHeight);
    // A click gives it the keyboard, and so does Tab from the map frame: it
    // stands second in the window's focus order.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::ShowSurface(const Surface& surface, const std::vector<std::uint8_t>* rows) {
    if (frozen_) return;
    const bool another = surface_ != &surface || surfaceWidth_ != surface.width || surfaceHeight_ != surface.height;
    surface_ = &surface;
    surfaceWidth_ = surface.width;
    surfaceHeight_ = surface.height;
    if (another || !rows || rows->size() != static_cast<std::size_t>(std::max(surface.height, 0))) {
        update();
        return;
    }
    std::int32_t first = -1, last = -1;
    for (std::int32_t y = 0; y < surface.height; ++y)
        if ((*rows)[static_cast<std::size_t>(y)]) {
            if (first < 0) first = y;
            last = y;
        }
    UpdateRows(first, last, surface.width, surface.height);
}

void MapView::Freeze() {
    frozen_ = true;
    surface_ = nullptr;
}

void MapView::UpdateRows(std::int32_t first, std::int32_t last, std::int32_t width, std::int32_t height) {
    if (first < 0) return;
    // On a desktop at a fractional scale a screen row at the edge of the
    // changed rows blends them with the row beyond: repaint that row too.
    const int margin = ChooseSharpFactor(devicePixelRatioF(), devicePixelRatioF()).whole ? 0 : 1;
    first = std::max(0, first - margin);
    last = std::min(height - 1, last + margin);
    update(QRect(0, first, width, last - first + 1));
}

void MapView::paintEvent(QPaintEvent*) {
    // Frozen, the view leaves the screen as it is: it is opaque, so what was
    // painted there last stays.
    if (frozen_) return;
    QPainter painter(this);
    if (surface_ && surface_->width > 0 && surface_->height > 0 &&
        surface_->pixels.size() >= static_cast<std::size_t>(surface_->width) * static_cast<std::size_t>(surface_->height)) {
        const QImage shown(reinterpret_cast<const uchar*>(surface_->pixels.data()), surface_->width, surface_->height,
                           static_cast<qsizetype>(surface_->width) * 4, QImage::Format_RGB32);
        DrawSharp(painter, QRectF(shown.rect()), shown, devicePixelRatioF(), enlarged_);
    } else {
        painter.fillRect(rect(), QColor(0, 128, 128));
    }
}

void MapView::keyPressEvent(QKeyEvent* event) {
    int code = 0;
    switch (event->key()) {
        case Qt::Key_Left: code = kKeyLeft; break;
        case Qt::Key_Up: code = kKeyUp; break;
        case Qt::Key_Right: code = kKeyRight; break;
        case Qt::Key_Down: code = kKeyDown; break;
        case Qt::Key_Space: code = kKeySpace; break;
        default: break;
    }
    if (code != 0) emit keyDown(code);
    // The Delete key types no character for the console, however the
    // windowing system spells it (X11 hands over a DEL, 127).
    if (event->key() != Qt::Key_Delete)
        for (const char32_t ch : event->text().toStdU32String()) emit typed(ch);
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit mouseMoved(p.x(), p.y());
}

void MapView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown(ButtonCode(event->button()));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace poekhali
