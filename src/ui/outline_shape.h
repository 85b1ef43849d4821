#pragma once
// shpCur: a square outline with no fill. It lies over the slot images, so it
// stays visible on a slot with a picture, and lets clicks through to them.
#include <QColor>
#include <QWidget>

namespace poekhali {

class OutlineShape : public QWidget {
    Q_OBJECT
public:
    OutlineShape(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour);
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace poekhali
