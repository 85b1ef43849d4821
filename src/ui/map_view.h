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
    // Shows `surface` itself as the new frame: painted straight from its
    // pixels, with no copy, until the next ShowSurface. With
    // `rows`, only the flagged rows are painted again (all when null, or when
    // the surface is another one or of another size since the last call):
    // the caller vouches that the others hold what the screen shows. The
    // surface must outlive its showing and hold a whole frame whenever the
    // event loop runs; where that cannot hold (a fault in mid-frame), Freeze.
    void ShowSurface(const Surface& surface, const std::vector<std::uint8_t>* rows);
    // Paints nothing from now on: what is on screen stays as it is, the last
    // frame painted whole, whatever becomes of the surface shown.
    void Freeze();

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
    // Asks for rows first..last (none when first < 0) of a frame of that size
    // to be painted again.
    void UpdateRows(std::int32_t first, std::int32_t last, std::int32_t width, std::int32_t height);

    // The surface shown, when shown straight from its pixels; its size when
    // it was last given.
    const Surface* surface_ = nullptr;
    std::int32_t surfaceWidth_ = 0;
    std::int32_t surfaceHeight_ = 0;
    bool frozen_ = false;
    QImage enlarged_;  // the frame enlarged for a fractional desktop scale
};

}  // namespace poekhali
