#pragma once
// A label on a transparent background. A self-sizing label is 13 high and as
// wide as its text, so it grows to the right from its left edge; a fixed
// label keeps its rectangle and lays its text out inside it.
#include <QColor>
#include <QLabel>
#include <string>

namespace poekhali {

inline constexpr int kLabelHeight = 13;

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    // Self-sizing, with its top-left at `pos`.
    CaptionLabel(QWidget* parent, const QString& name, const QPoint& pos, const QColor& colour);
    // Fixed rectangle, text aligned and wrapped as given.
    CaptionLabel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour,
                 Qt::Alignment alignment, bool wordWrap);

    void SetCaption(const std::string& utf8);

protected:
    // A new font changes the text's width: a self-sizing label fits again.
    void changeEvent(QEvent* event) override;

private:
    void FitToText();
    void Init(const QString& name, const QColor& colour);
    bool autoSize_;
};

}  // namespace poekhali
