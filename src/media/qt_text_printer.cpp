#include "media/qt_text_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace poekhali {

namespace {

// 96 dots per inch, in the dots per metre a QImage keeps.
constexpr int kDotsPerMetre96 = 3780;

// A control character has no glyph of its own, and Qt's layout would act on
// some of them (tabs, line breaks); each one is shown as one empty box so the
// text stays on its line and the fixed-pitch columns keep their places.
constexpr char16_t kControlBox = u'\u25A1';

QString Printable(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (QChar& ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFFFD) ch = QChar(kControlBox);
    }
    return text;
}

}  // namespace

QtTextPrinter::QtTextPrinter(Surface& target) : target_(target) {
    SetFont("Courier New", 11, true);
}

void QtTextPrinter::SetFont(const std::string& face, double points, bool bold) {
    // The same font is asked for on every frame; build it only when it changes.
    if (fontSet_ && face == face_ && points == points_ && bold == bold_) return;
    face_ = face;
    points_ = points;
    bold_ = bold;
    fontSet_ = true;
    font_ = QFont(QString::fromStdString(face));
    font_.setStyleHint(QFont::TypeWriter);
    font_.setPointSizeF(points > 0 ? points : 1);
    font_.setBold(bold);
    metricsStale_ = true;
}

void QtTextPrinter::SetTextColor(Rgb colour) { colour_ = colour & 0xFFFFFFu; }

void QtTextPrinter::SetTextPos(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
}

void QtTextPrinter::WrapTarget() {
    auto* bits = reinterpret_cast<uchar*>(target_.pixels.data());
    if (!image_.isNull() && image_.constBits() == bits && image_.width() == target_.width &&
        image_.height() == target_.height)
        return;
    if (target_.width <= 0 || target_.height <= 0 ||
        target_.pixels.size() < static_cast<std::size_t>(target_.width) * static_cast<std::size_t>(target_.height)) {
        image_ = QImage();
        return;
    }
    image_ = QImage(bits, target_.width, target_.height, static_cast<qsizetype>(target_.width) * 4,
                    QImage::Format_RGB32);
    image_.setDotsPerMeterX(kDotsPerMetre96);
    image_.setDotsPerMeterY(kDotsPerMetre96);
    metricsStale_ = true;
}

void QtTextPrinter::Print(std::string_view utf8) {
    if (utf8.empty()) return;
    WrapTarget();
    if (image_.isNull()) return;
    if (metricsStale_) {
        ascent_ = QFontMetricsF(font_, &image_).ascent();
        metricsStale_ = false;
    }
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(colour_));
    painter.drawText(QPointF(x_, y_ + ascent_), Printable(utf8));
}

}  // namespace poekhali
