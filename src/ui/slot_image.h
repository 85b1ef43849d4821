#pragma once
// An image control for one pack or equipment slot. How a picture fits the
// slot is the slot's own: equipment slots take the icon's size, the pack's
// slots and the second hand scale every icon to their fixed size. A slot may
// draw a thin frame round itself, beneath its picture, so that a new player
// sees where to click even while it is empty.
#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "ui/sharp_picture.h"

namespace poekhali {

enum class SlotFit {
    TakeIconSize,  // the control becomes as big as the picture it shows
    Scale,         // the control keeps its size; the picture is scaled into it
};

enum class SlotFrame {
    None,    // the picture alone (the pack icon)
    Gold,    // a gold line lit on its top and left runs, like the panels' frames
    Groove,  // a dark line pressed into the leather: the pack's grid
};

// The colours of a frame's top and left runs and of its bottom and right runs.
struct SlotFrameColours {
    QColor lit, shaded;
};
SlotFrameColours FrameColours(SlotFrame frame);

class SlotImage : public QWidget {
    Q_OBJECT
public:
    SlotImage(QWidget* parent, const QString& name, const QRect& geometry, SlotFit fit,
              SlotFrame frame = SlotFrame::None);

    // An imgSubject index, or kNoPicture for the empty picture (the panel
    // beneath shows through).
    void SetPicture(std::int32_t index);
    std::int32_t Picture() const { return index_; }
    // Shows a picture that is no item icon (the pack icon, a test's own).
    void SetPixmap(const QPixmap& picture);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SlotFit fit_;
    SlotFrame frame_;
    std::int32_t index_;
    SharpPicture picture_;
    bool pressed_ = false;
};

}  // namespace poekhali
