#pragma once
// A button that shows a picture and no caption. Disabled, it draws its
// picture greyed and cannot be pressed.
#include <QAbstractButton>
#include <QPixmap>

#include "ui/sharp_picture.h"

namespace poekhali {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SharpPicture picture_;
    SharpPicture greyed_;  // made when the button is first drawn disabled
};

}  // namespace poekhali
