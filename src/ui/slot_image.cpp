/*
 * Shows one slot's picture, optionally over a two-tone frame, and emits clicked for a left press
 * and release inside it. SetPicture turns an icon index into a pixmap, or none for kNoPicture;
 * SetPixmap stores it, resizes the control to it when the fit takes the icon's size, and repaints.
 */
#include "ui/slot_image.h"

#include <QMouseEvent>
#include <QPainter>

#include "media/qt_assets.h"
#include "state/controls.h"

namespace poekhali {

// Gold is lit above and shaded below; Groove uses one dark colour for all four runs; None gives
// default colours, and paintEvent draws no frame for it.
SlotFrameColours FrameColours(SlotFrame frame) {
    switch (frame) {
        case SlotFrame::Gold: return {QColor(214, 168, 58), QColor(128, 92, 26)};
        case SlotFrame::Groove: return {QColor(58, 30, 14), QColor(58, 30, 14)};
        case SlotFrame::None: break;
    }
    return {};
}

SlotImage::SlotImage(QWidget* parent, const QString& name, const QRect& geometry, SlotFit fit, SlotFrame frame)
    : QWidget(parent), fit_(fit), frame_(frame), index_(kNoPicture) {
    setObjectName(name);
    setGeometry(geometry);
}

void SlotImage::SetPicture(std::int32_t index) {
    SetPixmap(index == kNoPicture ? QPixmap() : SubjectIcon(index));
    index_ = index;
}

void SlotImage::SetPixmap(const QPixmap& picture) {
    picture_ = SharpPicture(picture);
    // The empty picture has no size: the slot keeps the size it had.
    if (fit_ == SlotFit::TakeIconSize && !picture_.isNull()) resize(picture_.size());
    update();
}

void SlotImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frame_ != SlotFrame::None) {
        // Beneath the picture: an icon that reaches its edge keeps every pixel.
        const SlotFrameColours c = FrameColours(frame_);
        // For a 40 × 40 slot, r = b = 39: the top and left runs are lit, the bottom from x 1 and
        // the right over y 1 to 38 shaded, so no pixel is painted twice.
        const int r = width() - 1, b = height() - 1;
        painter.fillRect(0, 0, width(), 1, c.lit);
        painter.fillRect(0, 1, 1, b, c.lit);
        painter.fillRect(1, b, r, 1, c.shaded);
        painter.fillRect(r, 1, 1, b - 1, c.shaded);
    }
    if (picture_.isNull()) return;
    const QRectF target = fit_ == SlotFit::Scale ? QRectF(rect()) : QRectF(QPointF(0, 0), picture_.size());
    picture_.Draw(painter, target, devicePixelRatioF());
}

void SlotImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void SlotImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

}  // namespace poekhali
