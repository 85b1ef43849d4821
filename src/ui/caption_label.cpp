/*
 * A QLabel set up for the game's panels, with plain text, no margin or indent, a coloured caption
 * and no filled background. A self-sizing label sets its width again whenever its caption or font
 * changes, at the fixed kLabelHeight. A fixed label lays its text out inside the rectangle it was
 * given.
 */
#include "ui/caption_label.h"

#include <QEvent>

namespace poekhali {

CaptionLabel::CaptionLabel(QWidget* parent, const QString& name, const QPoint& pos, const QColor& colour)
    : QLabel(parent), autoSize_(true) {
    Init(name, colour);
    move(pos);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitToText();
}

CaptionLabel::CaptionLabel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour,
                           Qt::Alignment alignment, bool wordWrap)
    : QLabel(parent), autoSize_(false) {
    Init(name, colour);
    setGeometry(geometry);
    setAlignment(alignment);
    setWordWrap(wordWrap);
}

void CaptionLabel::Init(const QString& name, const QColor& colour) {
    setObjectName(name);
    // Item names are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void CaptionLabel::SetCaption(const std::string& utf8) {
    setText(QString::fromStdString(utf8));
    if (autoSize_) FitToText();
}

void CaptionLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToText();
}

void CaptionLabel::FitToText() {
    // The width is the text's pixel advance in the current font, so an empty caption gives a label
    // zero pixels wide.
    if (autoSize_) resize(fontMetrics().horizontalAdvance(text()), kLabelHeight);
}

}  // namespace poekhali
