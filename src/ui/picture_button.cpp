#include "ui/picture_button.h"

#include <QPainter>
#include <QStyleOption>

namespace poekhali {

PictureButton::PictureButton(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& picture)
    : QAbstractButton(parent), picture_(picture) {
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect().adjusted(0, 0, -1, -1);
    // Raised: the picture at the top-left with a dark edge below and to the
    // right; pressed: the picture sinks by one pixel into that edge.
    painter.fillRect(rect(), QColor(32, 16, 8));
    if (!isEnabled() && greyed_.isNull()) {
        QStyleOption option;
        option.initFrom(this);
        greyed_ = SharpPicture(style()->generatedIconPixmap(QIcon::Disabled, picture_.pixmap(), &option));
    }
    const QPoint at = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    (isEnabled() ? picture_ : greyed_).Draw(painter, QRectF(QRect(face.topLeft() + at, face.size())), devicePixelRatioF());
    if (hasFocus()) {
        QPen pen(QColor(255, 255, 192), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(face.adjusted(3, 3, -3, -3));
    }
}

}  // namespace poekhali
