#pragma once
// A picture box: a background colour with a picture at its top-left, holding
// other controls. It reports only what happens on its own surface; presses
// on the controls it holds are theirs, never the panel's.
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "ui/sharp_picture.h"

namespace poekhali {

// Button codes as the rules take them: 1 left, 2 right, 4 middle.
int ButtonCode(Qt::MouseButton button);

class PicturePanel : public QWidget {
    Q_OBJECT
public:
    PicturePanel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& background,
                 const QPixmap& picture = QPixmap());

signals:
    // Pointer positions are in the game window's coordinates, so they stay
    // meaningful while the panel itself moves under the pointer.
    void surfacePressed(int button, QPoint windowPos);
    void surfaceMoved(QPoint windowPos);
    void surfaceReleased(int button);
    // Left button pressed and released on the panel's own surface.
    void surfaceClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint WindowPos(const QMouseEvent* event) const;

    QColor background_;
    SharpPicture picture_;
    bool pressedOnSurface_ = false;
};

}  // namespace poekhali
