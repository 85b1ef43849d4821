/*
 * Builds every widget of the game window from fixed tables. These are the four picture panels and
 * the map view inside the first, the status figure with its equipment slots and caption and value
 * labels, the pack grid with its selection outline and buttons, the offer text with its buttons,
 * and a hidden holder widget. Each panel is made at the origin. Showing a default Controls at the
 * end of construction places the panels and fills in the design captions. The keyboard focus order
 * is chained only after every control exists.
 */
#include "ui/game_layout.h"

#include "media/qt_assets.h"

namespace poekhali {

namespace {

// For example, ("picFrame", 2) gives "picFrame2", matching the widget's slot in its array.
QString Indexed(const char* name, int index) { return QString::fromLatin1(name) + QString::number(index); }

QPixmap Picture(const char* path) { return QPixmap::fromImage(LoadAsset(QString::fromLatin1(path))); }

// The size, fill colour and picture of one panel, indexed by the panel constants.
struct PanelLook {
    QSize size;
    QColor background;
    const char* picture;
};

// Each panel is exactly as big as its picture; where it stands is the
// controls model's (it moves when dragged).
const PanelLook kPanels[kPanelCount] = {
    {{574, 518}, {192, 192, 0}, "ui/frame_map.png"},
    {{159, 518}, {128, 64, 64}, "ui/frame_status.png"},
    {{414, 320}, {255, 224, 192}, "ui/panel_pack.png"},
    {{372, 138}, {128, 64, 64}, "ui/panel_offer.png"},
};

// One line of the status panel: the caption label and value label it pairs, its height and its
// colour. The first row puts lblInfo1, "Энергия:", at (8, 224) and lblInfo7, "50/50", at (80,
// 224).
struct StatusRow {
    int caption;
    int value;
    int y;
    QColor colour;
};

// From top to bottom: energy and health, then the work figures, then the
// protections, then money.
const StatusRow kStatusRows[] = {
    {1, 7, 224, {224, 224, 224}},  {0, 8, 240, {224, 224, 224}},  {6, 13, 264, {192, 192, 255}},
    {4, 10, 280, {192, 192, 255}}, {2, 9, 296, {192, 192, 255}},  {3, 11, 320, {255, 192, 128}},
    {5, 12, 336, {255, 192, 128}}, {15, 14, 360, {192, 192, 0}},
};
// The two label columns. The value labels grow rightward from x 80.
constexpr int kCaptionX = 8;
constexpr int kValueX = 80;

// Where an equipment slot sits on the figure, how its icon fits, and its frame size.
struct EquipmentPlace {
    QPoint pos;
    SlotFit fit;
    QSize size;
};

// Over the figure: 0 chest, 1 the figure's right hand, 2 head, 3 the other
// hand (scaled to its smaller frame), 4 legs, 5 feet.
const EquipmentPlace kEquipment[kEquipmentSlots] = {
    {{56, 56}, SlotFit::TakeIconSize, {45, 45}},  {{4, 56}, SlotFit::TakeIconSize, {45, 45}},
    {{48, 4}, SlotFit::TakeIconSize, {45, 45}},   {{104, 88}, SlotFit::Scale, {37, 37}},
    {{48, 104}, SlotFit::TakeIconSize, {45, 45}}, {{24, 152}, SlotFit::TakeIconSize, {45, 45}},
};

// Only x differs between pack buttons. They share kPackButtonY and kButtonSize.
struct ButtonPlace {
    int x;
    const char* picture;
};

constexpr QSize kButtonSize(89, 25);
constexpr int kPackButtonY = 248;
// Выбросить, Продать, ok, Информация; Информация stands first in the row.
const ButtonPlace kPackButtonPlaces[kPackButtons] = {
    {96, "ui/button_throw.png"}, {184, "ui/button_sell.png"}, {280, "ui/button_ok.png"}, {8, "ui/button_info.png"}};
// Index 3 is the Информация button, which is built disabled.
constexpr int kDisabledPackButton = 3;

constexpr QColor kLightText(224, 224, 224);

}  // namespace

// Used both for the window and as the base of the bold pack caption.
QFont WindowFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    return font;
}

GameLayout::GameLayout(QWidget* window) {
    window->setFont(WindowFont());
    // Each panel takes its picture's size. Its position and visibility come from the model through
    // Show.
    for (int i = 0; i < kPanelCount; ++i) {
        const PanelLook& look = kPanels[i];
        picFrame[static_cast<std::size_t>(i)] =
            new PicturePanel(window, Indexed("picFrame", i), QRect(QPoint(0, 0), look.size), look.background,
                             Picture(look.picture));
    }
    // The map view is a child of the map panel, so it moves with that panel when it is dragged.
    picMap = new MapView(picFrame[kPanelMap]);
    BuildStatus();
    BuildPack();
    BuildOffer();

    // The holder of the timers and scratch surfaces: never shown.
    picPicture = new QWidget(window);
    picPicture->setObjectName(QStringLiteral("picPicture"));
    picPicture->setGeometry(24, 16, 529, 401);
    picPicture->hide();

    SetFocusOrder();
    // Puts the design state of the model on screen right away, so every control shows its start
    // captions and places.
    Show(Controls());
}

void GameLayout::BuildStatus() {
    picStatus = new PicturePanel(picFrame[kPanelStatus], QStringLiteral("picStatus"), QRect(7, 7, 145, 505),
                                 Qt::black, Picture("ui/figure.png"));
    for (int i = 0; i < kEquipmentSlots; ++i) {
        const EquipmentPlace& place = kEquipment[i];
        imgDospehi[static_cast<std::size_t>(i)] =
            new SlotImage(picStatus, Indexed("imgDospehi", i), QRect(place.pos, place.size), place.fit, SlotFrame::Gold);
    }
    // The rows fill lblInfo 0 through 15. Index 16 is made by BuildPack.
    for (const StatusRow& row : kStatusRows) {
        lblInfo[static_cast<std::size_t>(row.caption)] =
            new CaptionLabel(picStatus, Indexed("lblInfo", row.caption), QPoint(kCaptionX, row.y), row.colour);
        lblInfo[static_cast<std::size_t>(row.value)] =
            new CaptionLabel(picStatus, Indexed("lblInfo", row.value), QPoint(kValueX, row.y), row.colour);
    }
    // The pack icon, scaled into its rectangle. Clicking it opens the pack.
    imgPak = new SlotImage(picStatus, QStringLiteral("imgPak"), QRect(32, 392, 69, 58), SlotFit::Scale);
    imgPak->SetPixmap(Picture("ui/pak.png"));
}

void GameLayout::BuildPack() {
    picPackShow = new PicturePanel(picFrame[kPanelPack], QStringLiteral("picPackShow"), QRect(16, 16, 380, 279),
                                   QColor(128, 64, 64), Picture("ui/leather.png"));
    for (int k = 0; k < kPackSlots; ++k) {
        // Uses the same function that places shpCur in the model, so the outline lands exactly on
        // a slot. A 41-pixel slot on a 40-pixel pitch overlaps its neighbour by one pixel.
        const Point at = PackSlotPosition(k);
        imgPredmet[static_cast<std::size_t>(k)] =
            new SlotImage(picPackShow, Indexed("imgPredmet", k), QRect(at.x, at.y, 41, 41), SlotFit::Scale,
                          SlotFrame::Groove);
    }
    // Created after the slots, so it lies above them and stays visible.
    shpCur = new OutlineShape(picPackShow, QStringLiteral("shpCur"), QRect(8, 32, 41, 41), QColor(192, 192, 0));

    // The pack's own caption, lblInfo16, drawn bold at the panel's top-left.
    auto* info = new CaptionLabel(picPackShow, QStringLiteral("lblInfo16"), QPoint(8, 8), kLightText);
    QFont bold = WindowFont();
    bold.setBold(true);
    info->setFont(bold);
    lblInfo[16] = info;

    // Buttons lie above the labels and images of their panel.
    for (int i = 0; i < kPackButtons; ++i) {
        const ButtonPlace& place = kPackButtonPlaces[i];
        cmdPackShow[static_cast<std::size_t>(i)] =
            new PictureButton(picPackShow, Indexed("cmdPackShow", i), QRect(QPoint(place.x, kPackButtonY), kButtonSize),
                              Picture(place.picture));
    }
    cmdPackShow[kDisabledPackButton]->setEnabled(false);
}

void GameLayout::BuildOffer() {
    QWidget* offer = picFrame[kPanelOffer];
    lblMasg = new CaptionLabel(offer, QStringLiteral("lblMasg"), QRect(24, 24, 321, 65), kLightText,
                               Qt::AlignHCenter | Qt::AlignTop, true);
    // Holds the offered item id as text; never shown.
    lblType = new CaptionLabel(offer, QStringLiteral("lblType"), QPoint(16, 16), kLightText);
    // lblType exists only to hold its text, so it is hidden at once.
    lblType->hide();
    cmdOk[0] = new PictureButton(offer, QStringLiteral("cmdOk0"), QRect(QPoint(96, 96), kButtonSize),
                                 Picture("ui/button_ok.png"));
    cmdOk[1] = new PictureButton(offer, QStringLiteral("cmdOk1"), QRect(QPoint(192, 96), kButtonSize),
                                 Picture("ui/button_no.png"));
}

void GameLayout::SetFocusOrder() {
    QWidget* const order[] = {picFrame[0],    picMap,         picFrame[1],    picStatus,      picFrame[2],
                              picPackShow,    cmdPackShow[3], cmdPackShow[2], cmdPackShow[1], cmdPackShow[0],
                              picFrame[3],    cmdOk[1],       cmdOk[0]};
    // Links each control to the next one: 13 controls give 12 links. The pack buttons run from 3
    // down to 0, and the offer buttons from cmdOk1 to cmdOk0.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

}  // namespace poekhali
