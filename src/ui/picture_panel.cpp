#include "ui/picture_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "state/controls.h"

namespace poekhali {

int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return kLeftButton;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

PicturePanel::PicturePanel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& background,
                           const QPixmap& picture)
    : QWidget(parent), background_(background), picture_(picture) {
    setObjectName(name);
    setGeometry(geometry);
    // Reached by Tab; a click on a panel leaves the keyboard where it was, so
    // opening the pack does not take the arrow keys from the map.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    picture_.Draw(painter, QRectF(QPointF(0, 0), picture_.size()), devicePixelRatioF());
}

QPoint PicturePanel::WindowPos(const QMouseEvent* event) const {
    return window()->mapFromGlobal(event->globalPosition().toPoint());
}

void PicturePanel::mousePressEvent(QMouseEvent* event) {
    // A press that a held control passed on (a label, a slot) is not on the
    // panel's own surface: the panel's parent must not see it either.
    if (childAt(event->position().toPoint()) != nullptr) {
        event->ignore();
        return;
    }
    event->accept();
    pressedOnSurface_ = true;
    emit surfacePressed(ButtonCode(event->button()), WindowPos(event));
}

void PicturePanel::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedOnSurface_) {
        event->ignore();
        return;
    }
    emit surfaceMoved(WindowPos(event));
}

void PicturePanel::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedOnSurface_) {
        event->ignore();
        return;
    }
    if (event->buttons() == Qt::NoButton) pressedOnSurface_ = false;
    emit surfaceReleased(ButtonCode(event->button()));
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit surfaceClicked();
}

}  // namespace poekhali
