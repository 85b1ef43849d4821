// The pictures of the windows: the pack bag, the gold frames round the map
// and the status panel, the leather panels of the pack and the offer, the
// equipment figure and the five buttons.
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art.h"
#include "terrain_noise.h"

namespace art {

QString UiFileName(UiPicture which) {
    switch (which) {
        case UiPicture::Pak: return "pak.png";
        case UiPicture::FrameMap: return "frame_map.png";
        case UiPicture::FrameStatus: return "frame_status.png";
        case UiPicture::PanelPack: return "panel_pack.png";
        case UiPicture::PanelOffer: return "panel_offer.png";
        case UiPicture::Leather: return "leather.png";
        case UiPicture::Figure: return "figure.png";
        case UiPicture::ButtonThrow: return "button_throw.png";
        case UiPicture::ButtonSell: return "button_sell.png";
        case UiPicture::ButtonOk: return "button_ok.png";
        case UiPicture::ButtonInfo: return "button_info.png";
        case UiPicture::ButtonNo: return "button_no.png";
    }
    return {};
}

QSize UiSize(UiPicture which) {
    switch (which) {
        case UiPicture::Pak: return {69, 58};
        case UiPicture::FrameMap: return {574, 518};
        case UiPicture::FrameStatus: return {159, 518};
        case UiPicture::PanelPack: return {414, 320};
        case UiPicture::PanelOffer: return {372, 138};
        case UiPicture::Leather: return {380, 279};
        case UiPicture::Figure: return {145, 208};
        default: return {88, 24};
    }
}

namespace {

using noise::Mix;
using noise::Shade;
using noise::Unit;

const QColor kLeather(112, 66, 36);
const QColor kGoldLight(250, 222, 120), kGold(214, 168, 58), kGoldDark(128, 92, 26);

// Brown leather: broad mottling, fine grain and scattered pores.
QImage Leather(QSize size, std::uint32_t seed, const QColor& base) {
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    const int gx = std::max(2, w / 40), gy = std::max(2, h / 40);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double mottle = noise::Fractal(seed, x, y, w, h, gx, gy);
            const double crease = noise::Value(seed + 3, x, y, w, h, gx * 3, gy * 3) - 0.5;
            double f = 1.0 + mottle * 0.35 + (Unit(seed + 1, x, y) - 0.5) * 0.08;
            if (std::abs(crease) < 0.012) f *= 0.93;  // fine creases where the grain folds
            row[x] = Shade(base, f).rgb();
        }
    }
    // Pores: a dark pixel with a lit one above-left.
    const int pores = w * h / 60;
    for (int i = 0; i < pores; ++i) {
        const int x = 1 + static_cast<int>(Unit(seed + 2, i, 0) * (w - 2)), y = 1 + static_cast<int>(Unit(seed + 2, i, 1) * (h - 2));
        image.setPixel(x, y, Shade(QColor(image.pixel(x, y)), 0.72).rgb());
        image.setPixel(x - 1, y - 1, Shade(QColor(image.pixel(x - 1, y - 1)), 1.1).rgb());
    }
    return image;
}

// A gold line of one pixel, lit on its upper and left runs, with glints.
QColor Gold(int x, int y, bool lowerRight, std::uint32_t seed) {
    const double glint = std::sin((x + y) * 0.21) * 0.5 + 0.5;
    QColor c = Mix(lowerRight ? kGoldDark : kGold, kGoldLight, lowerRight ? glint * 0.4 : glint * 0.8);
    return Shade(c, 1.0 + (Unit(seed, x, y) - 0.5) * 0.1);
}

// Distance to the picture's nearest edge, and whether that edge is the right or bottom one.
int EdgeDistance(int x, int y, QSize s, bool* lowerRight) {
    const int l = x, t = y, r = s.width() - 1 - x, b = s.height() - 1 - y;
    const int d = std::min({l, t, r, b});
    *lowerRight = (r == d || b == d) && l != d && t != d;
    return d;
}

// The frame round the map and the status panel: a dark 7-pixel border with a
// gold double line, transparent inside.
QImage Frame(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            bool lr = false;
            const int d = EdgeDistance(x, y, size, &lr);
            if (d >= 7) continue;
            QColor c;
            switch (d) {
                case 0: c = QColor(44, 30, 12); break;
                case 1: c = Gold(x, y, lr, 11); break;
                case 2: c = QColor(30, 22, 14); break;
                case 3: c = Gold(x, y, lr, 12); break;
                case 4: c = QColor(60, 44, 20); break;
                default: c = Shade(QColor(36, 28, 22), 1.0 + (Unit(13, x, y) - 0.5) * 0.2); break;
            }
            image.setPixelColor(x, y, c);
        }
    // Small gold studs at the corners, where the two lines cross.
    for (int cy : {3, size.height() - 4})
        for (int cx : {3, size.width() - 4}) {
            image.setPixelColor(cx, cy, kGoldLight);
            image.setPixelColor(cx + (cx < 10 ? 1 : -1), cy, kGold);
            image.setPixelColor(cx, cy + (cy < 10 ? 1 : -1), kGold);
        }
    return image;
}

// A gold corner plate for the top-left corner: a bevelled square over the
// border, arrow-shaped points running along both edges and a ruby in a lozenge;
// the other corners get it mirrored.
void CornerOrnament(QPainter& p) {
    const QColor rim(80, 52, 12);
    QLinearGradient g(0, 0, 24, 24);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.55, kGold);
    g.setColorAt(1, kGoldDark);
    p.setPen(QPen(rim, 1));
    p.setBrush(g);
    // The points along the edges.
    QPainterPath points;
    points.moveTo(13, 3.5);
    points.lineTo(24, 7);
    points.lineTo(13, 10.5);
    points.closeSubpath();
    points.moveTo(3.5, 13);
    points.lineTo(7, 24);
    points.lineTo(10.5, 13);
    points.closeSubpath();
    p.drawPath(points);
    // The plate, lit on its top and left edges.
    p.drawRect(QRectF(0.5, 0.5, 14, 14));
    p.setPen(QPen(kGoldLight, 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(13.5, 1.5));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 13.5));
    p.setPen(QPen(kGoldDark, 1));
    p.drawLine(QPointF(13.5, 2), QPointF(13.5, 13.5));
    p.drawLine(QPointF(2, 13.5), QPointF(13.5, 13.5));
    // The lozenge and its ruby.
    QPainterPath lozenge;
    lozenge.moveTo(7.5, 2.5);
    lozenge.lineTo(12.5, 7.5);
    lozenge.lineTo(7.5, 12.5);
    lozenge.lineTo(2.5, 7.5);
    lozenge.closeSubpath();
    p.setPen(QPen(rim, 1));
    p.setBrush(kGold);
    p.drawPath(lozenge);
    QRadialGradient ruby(6.5, 6.5, 3.5);
    ruby.setColorAt(0, QColor(255, 120, 110));
    ruby.setColorAt(0.5, QColor(196, 20, 30));
    ruby.setColorAt(1, QColor(100, 0, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(ruby);
    p.drawEllipse(QPointF(7.5, 7.5), 2.6, 2.6);
    p.setBrush(QColor(255, 230, 230));
    p.drawRect(QRectF(6, 6, 1, 1));
}

// Leather with a red and gold border and gold corner ornaments.
QImage BorderedPanel(QSize size, std::uint32_t seed) {
    QImage image = Leather(size, seed, kLeather);
    const QColor red(150, 30, 28);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            bool lr = false;
            const int d = EdgeDistance(x, y, size, &lr);
            if (d > 13) continue;
            QColor c;
            if (d == 0) c = QColor(52, 26, 12);
            else if (d <= 2) c = Gold(x, y, lr, seed + 7);
            else if (d == 3) c = QColor(90, 20, 16);
            else if (d <= 9) {
                // The red band: textured, lit towards the outer side, with stitches.
                const double lit = (d == 4) ? (lr ? 0.8 : 1.25) : (d == 9 ? (lr ? 1.2 : 0.8) : 1.0);
                c = Shade(red, lit * (1.0 + (Unit(seed + 8, x, y) - 0.5) * 0.16));
                const int along = (d == y || d == size.height() - 1 - y) ? x : y;
                if (d == 6 && along % 6 < 3) c = QColor(226, 186, 96);
            } else if (d == 10) c = QColor(90, 20, 16);
            else if (d <= 12) c = Gold(x, y, lr, seed + 9);
            else c = QColor(52, 26, 12);
            image.setPixelColor(x, y, c);
        }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    const QTransform corners[4] = {QTransform(), QTransform(-1, 0, 0, 1, w, 0), QTransform(1, 0, 0, -1, 0, h),
                                   QTransform(-1, 0, 0, -1, w, h)};
    for (const QTransform& t : corners) {
        p.setTransform(t);
        CornerOrnament(p);
    }
    return image;
}

// The pack: a leather bag tied at the neck, with a flap and a gold buckle, on
// the black of the status panel.
QImage Bag() {
    QImage image(UiSize(UiPicture::Pak), QImage::Format_RGB32);
    image.fill(Qt::black);
    const QImage hide = Leather(image.size(), 501, QColor(150, 92, 48));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sack.
    QPainterPath sack;
    sack.moveTo(24, 16);
    sack.cubicTo(8, 24, 4, 44, 12, 52);
    sack.cubicTo(20, 58, 50, 58, 58, 52);
    sack.cubicTo(66, 44, 62, 24, 45, 16);
    sack.closeSubpath();
    QRadialGradient shade(26, 28, 40);
    shade.setColorAt(0, QColor(255, 255, 255, 60));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 140));
    p.setPen(QPen(QColor(60, 32, 14), 1.5));
    p.setBrush(QBrush(hide));
    p.drawPath(sack);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(sack);
    // The gathered neck and its cord.
    QPainterPath neck;
    neck.moveTo(25, 17);
    neck.lineTo(22, 6);
    neck.cubicTo(30, 3, 40, 3, 48, 6);
    neck.lineTo(44, 17);
    neck.closeSubpath();
    p.setPen(QPen(QColor(60, 32, 14), 1.2));
    p.setBrush(QColor(132, 80, 40));
    p.drawPath(neck);
    p.setPen(QPen(QColor(90, 54, 26), 1));
    for (int x : {28, 34, 40}) p.drawLine(QPointF(x, 7), QPointF(x + (x - 34) * 0.2, 16));
    p.setPen(QPen(QColor(220, 196, 140), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23, 16), QPointF(46, 16));
    p.drawLine(QPointF(44, 16), QPointF(52, 24));
    p.drawLine(QPointF(44, 16), QPointF(49, 27));
    // The flap with stitching and the buckle.
    QPainterPath flap;
    flap.moveTo(17, 24);
    flap.cubicTo(26, 20, 44, 20, 53, 24);
    flap.lineTo(50, 37);
    flap.cubicTo(42, 42, 28, 42, 20, 37);
    flap.closeSubpath();
    QLinearGradient flapShade(0, 20, 0, 42);
    flapShade.setColorAt(0, QColor(170, 108, 58));
    flapShade.setColorAt(1, QColor(112, 64, 30));
    p.setPen(QPen(QColor(60, 32, 14), 1.2));
    p.setBrush(flapShade);
    p.drawPath(flap);
    p.setPen(QPen(QColor(232, 200, 140), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath stitch;
    stitch.moveTo(20, 26);
    stitch.cubicTo(28, 23, 42, 23, 50, 26);
    p.drawPath(stitch);
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(30, 34, 10, 9), 2, 2);
    p.setBrush(QColor(80, 46, 20));
    p.drawRect(QRectF(33, 37, 4, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldLight);
    p.drawRect(QRectF(31, 35, 3, 1.5));
    return image;
}

// The equipment figure: a dark man seen from the front, arms held out, his
// body parts under the six slots (head, chest, the two hands, legs, feet).
QImage EquipmentFigure() {
    QImage image(UiSize(UiPicture::Figure), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    auto limb = [&](QPointF a, QPointF b, double width) {
        QPainterPathStroker s;
        s.setWidth(width);
        s.setCapStyle(Qt::RoundCap);
        s.setJoinStyle(Qt::RoundJoin);
        QPainterPath line;
        line.moveTo(a);
        line.lineTo(b);
        body.addPath(s.createStroke(line));
    };
    // Head and neck (slot 2 at 48..93, 4..49).
    body.addEllipse(QPointF(71, 25), 14, 17);
    limb({71, 38}, {71, 52}, 12);
    // Torso (slot 0 at 56..101, 56..101): shoulders to the waist.
    QPainterPath torso;
    torso.moveTo(46, 54);
    torso.cubicTo(60, 47, 84, 47, 97, 54);
    torso.lineTo(92, 82);
    torso.lineTo(90, 106);
    torso.lineTo(54, 106);
    torso.lineTo(52, 82);
    torso.closeSubpath();
    body.addPath(torso);
    // Arms: the right one (viewer's left) out to slot 1 at 4..49, 56..101,
    // the left one down and out to slot 3 at 104..141, 88..125; each hand
    // sits in the middle of its slot, where a new player will click.
    limb({50, 58}, {39, 68}, 13);
    limb({39, 68}, {30, 75}, 11);
    body.addEllipse(QPointF(26.5, 78.5), 7.5, 7.5);
    limb({94, 58}, {108, 80}, 13);
    limb({108, 80}, {119, 100}, 11);
    body.addEllipse(QPointF(122.5, 106.5), 7.5, 7.5);
    // Legs (slot 4 at 48..93, 104..149) in a stride, feet (slot 5 at 24..69,
    // 152..197) on the viewer's left and the other foot beside them.
    limb({62, 104}, {54, 146}, 17);
    limb({54, 146}, {46, 182}, 13);
    limb({82, 104}, {86, 146}, 17);
    limb({86, 146}, {90, 186}, 13);
    QPainterPath feet;
    feet.addRoundedRect(QRectF(30, 180, 24, 12), 5, 5);
    feet.addRoundedRect(QRectF(82, 184, 22, 12), 5, 5);
    body.addPath(feet);
    body = body.simplified();

    QLinearGradient g(30, 10, 120, 200);
    g.setColorAt(0, QColor(86, 92, 112));
    g.setColorAt(0.5, QColor(52, 56, 72));
    g.setColorAt(1, QColor(30, 32, 44));
    p.setPen(QPen(QColor(120, 128, 150), 1.2));
    p.setBrush(g);
    p.drawPath(body);
    // Soft light on the head, chest and thighs, from the top left.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    for (const QPointF& c : {QPointF(64, 18), QPointF(64, 66), QPointF(58, 118), QPointF(23, 75), QPointF(119, 103)}) {
        QRadialGradient light(c, 22);
        light.setColorAt(0, QColor(150, 160, 190, 90));
        light.setColorAt(1, QColor(150, 160, 190, 0));
        p.setBrush(light);
        p.drawEllipse(c, 22, 22);
    }
    p.restore();
    // A belt and a collar give the figure its shape without lighting it up.
    p.setPen(QPen(QColor(24, 26, 34), 3));
    p.drawLine(QPointF(55, 98), QPointF(89, 98));
    p.setPen(QPen(QColor(24, 26, 34), 2));
    p.drawArc(QRectF(60, 44, 22, 14), 200 * 16, 140 * 16);
    return image;
}

// A button: yellow bold lettering centred on brown leather with a light
// one-pixel border. All five share one font size and one baseline.
QImage Button(const QString& text, std::uint32_t seed) {
    const QSize size = UiSize(UiPicture::ButtonOk);
    QImage image = Leather(size, seed, QColor(104, 58, 28));
    for (int x = 1; x < size.width() - 1; ++x) {
        image.setPixelColor(x, 1, Shade(QColor(image.pixel(x, 1)), 1.25));
        image.setPixelColor(x, size.height() - 2, Shade(QColor(image.pixel(x, size.height() - 2)), 0.7));
    }
    QPainter p(&image);
    p.setPen(QColor(226, 196, 150));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    // The face is loaded from its file so that no other installed font can stand in for it.
    static const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");
    QFont font(id >= 0 ? QFontDatabase::applicationFontFamilies(id).value(0, "Liberation Sans") : QString("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    const QFontMetrics m(font);
    const int baseline = (size.height() + m.ascent() - m.descent()) / 2;
    const int x = (size.width() - m.horizontalAdvance(text)) / 2;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(40, 20, 6));
    p.drawText(x + 1, baseline + 1, text);
    p.setPen(QColor(255, 222, 64));
    p.drawText(x, baseline, text);
    return image;
}

}  // namespace

QImage Ui(UiPicture which) {
    switch (which) {
        case UiPicture::Pak: return Bag();
        case UiPicture::FrameMap:
        case UiPicture::FrameStatus: return Frame(UiSize(which));
        case UiPicture::PanelPack: return BorderedPanel(UiSize(which), 301);
        case UiPicture::PanelOffer: return BorderedPanel(UiSize(which), 302);
        case UiPicture::Leather: return Leather(UiSize(which), 303, kLeather);
        case UiPicture::Figure: return EquipmentFigure();
        case UiPicture::ButtonThrow: return Button(QString::fromUtf8("Выбросить"), 311);
        case UiPicture::ButtonSell: return Button(QString::fromUtf8("Продать"), 312);
        case UiPicture::ButtonOk: return Button("ok", 313);
        case UiPicture::ButtonInfo: return Button(QString::fromUtf8("Информация"), 314);
        case UiPicture::ButtonNo: return Button(QString::fromUtf8("Нет"), 315);
    }
    return Blank(UiSize(which));
}

}  // namespace art
