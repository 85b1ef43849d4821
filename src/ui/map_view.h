#pragma once
// picMap: shows the composed frame whole and reports its input. It takes the
// keyboard once clicked or reached by Tab, never at the window's opening.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "render/surface.h"
#include "ui/sharp_picture.h"

namespace poekhali {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);
    // Shows `surface` as the new frame. With `rows` (a flag per row of the
    // surface), only the flagged rows may differ from the last frame given.
    void SetFrame(const Surface& surface, const std::vector<std::uint8_t>* rows = nullptr);

signals:
    void keyDown(int keyCode);         // arrows and Space, as the rules' key codes
    void typed(char32_t character);    // every character typed, for the console
    void mouseMoved(double x, double y);
    void mouseDown(int button);        // 1 left, 2 right, 4 middle
    void clicked();                    // left button pressed and released on the view

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage frame_;
    QImage enlarged_;  // the frame enlarged for a fractional desktop scale
};

}  // namespace poekhali
