/*
 * Paints a one-pixel outline round its edge in one colour, unfilled, and lets mouse events
 * through.
 */
#include "ui/outline_shape.h"

#include <QPainter>

namespace poekhali {

OutlineShape::OutlineShape(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
    : QWidget(parent), colour_(colour) {
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1));
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one so the right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace poekhali
