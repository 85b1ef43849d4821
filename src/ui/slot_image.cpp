#include "ui/slot_image.h"

#include <QMouseEvent>
#include <QPainter>

#include "media/qt_assets.h"
#include "state/controls.h"

namespace poekhali {

SlotImage::SlotImage(QWidget* parent, const QString& name, const QRect& geometry, SlotFit fit)
    : QWidget(parent), fit_(fit), index_(kNoPicture) {
    setObjectName(name);
    setGeometry(geometry);
}

void SlotImage::SetPicture(std::int32_t index) {
    SetPixmap(index == kNoPicture ? QPixmap() : SubjectIcon(index));
    index_ = index;
}

void SlotImage::SetPixmap(const QPixmap& picture) {
    picture_ = picture;
    // The empty picture has no size: the slot keeps the size it had.
    if (fit_ == SlotFit::TakeIconSize && !picture_.isNull()) resize(picture_.size());
    update();
}

void SlotImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (fit_ == SlotFit::Scale) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    } else {
        painter.drawPixmap(0, 0, picture_);
    }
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
