// The controls model copied onto the widgets: captions, panels, slot
// pictures with each slot's fit, the selection frame and the timers.
#include <QPainter>

#include "widget_fixture.h"

namespace poekhali {
namespace {

using test::GameWindowTest;

TEST_F(GameWindowTest, ValueLabelGrowsToTheRightFromItsLeftEdge) {
    auto* money = Find<CaptionLabel>("lblInfo14");
    Ui().lblInfo[14] = "0";
    Sync();
    const int narrow = money->width();

    Ui().lblInfo[14] = "1234567";
    Sync();
    EXPECT_EQ(money->text(), "1234567");
    EXPECT_EQ(money->pos(), QPoint(80, 360));
    EXPECT_EQ(money->height(), 13);
    EXPECT_GT(money->width(), narrow);
    EXPECT_GE(money->width(), money->fontMetrics().horizontalAdvance("1234567"));

    Ui().lblInfo[14] = "0";
    Sync();
    EXPECT_EQ(money->width(), narrow);
    EXPECT_EQ(money->pos(), QPoint(80, 360));
}

TEST_F(GameWindowTest, PanelsFollowTheModel) {
    ShowWindow();
    Ui().panelVisible[kPanelPack] = true;
    Ui().panelPos[kPanelOffer] = Point{10, 20};
    Ui().panelVisible[kPanelOffer] = true;
    Ui().panelOrder = {3, 1, 2, 0};
    Sync();
    EXPECT_TRUE(Find("picFrame2")->isVisible());
    EXPECT_TRUE(Find("picFrame3")->isVisible());
    EXPECT_EQ(Find("picFrame3")->pos(), QPoint(10, 20));

    // Where the pack panel and the map frame overlap, the one in front is hit.
    const QPoint overlap(400, 300);
    EXPECT_TRUE(Find("picFrame0")->isAncestorOf(window_.childAt(overlap)));
    Ui().BringToFront(kPanelPack);
    Sync();
    EXPECT_TRUE(Find("picFrame2")->isAncestorOf(window_.childAt(overlap)));

    Ui().panelVisible[kPanelPack] = false;
    Sync();
    EXPECT_FALSE(Find("picFrame2")->isVisible());
    EXPECT_TRUE(Find("picFrame0")->isAncestorOf(window_.childAt(overlap)));
}

TEST_F(GameWindowTest, CaptionsSelectionFrameAndTimersFollowTheModel) {
    Ui().lblMasg = "Желаете получить Кирка?";
    Ui().lblType = "3";
    Ui().lblInfo[16] = "Кирка";
    Ui().shpCur = PackSlotPosition(44);
    Ui().timer3Enabled = true;
    Ui().timer2Enabled = false;
    Sync();
    EXPECT_EQ(Find<QLabel>("lblMasg")->text(), QString::fromUtf8("Желаете получить Кирка?"));
    EXPECT_EQ(Find<QLabel>("lblType")->text(), "3");
    EXPECT_EQ(Find<QLabel>("lblInfo16")->text(), QString::fromUtf8("Кирка"));
    EXPECT_EQ(Find("shpCur")->geometry(), QRect(328, 192, 41, 41));
    EXPECT_TRUE(window_.Timer3().isActive());
    EXPECT_FALSE(window_.Timer2().isActive());
}

// The frame tick shows the model a hundred times a second: a control whose
// value has not changed is left alone.
TEST_F(GameWindowTest, UnchangedValuesAreNotWrittenAgain) {
    auto* energy = Find<CaptionLabel>("lblInfo7");
    energy->setText("untouched");
    Sync();
    EXPECT_EQ(energy->text(), "untouched");
    Ui().lblInfo[7] = "49,5/50";
    Sync();
    EXPECT_EQ(energy->text(), "49,5/50");
}

TEST_F(GameWindowTest, SlotPicturesFollowTheModelWithEachSlotsFit) {
    // Icon 0 is 41 × 41, icon 4 is 37 × 38.
    Ui().dospehiPicture = {0, 4, kNoPicture, 0, kNoPicture, kNoPicture};
    Ui().predmetPicture[0] = 4;
    Ui().predmetPicture[44] = 0;
    Sync();
    auto* chest = Find<SlotImage>("imgDospehi0");
    EXPECT_EQ(chest->Picture(), 0);
    EXPECT_EQ(chest->geometry(), QRect(56, 56, 41, 41));
    EXPECT_EQ(Find("imgDospehi1")->geometry(), QRect(4, 56, 37, 38));
    EXPECT_EQ(Find("imgDospehi2")->geometry(), QRect(48, 4, 45, 45));  // never showed an icon
    EXPECT_EQ(Find("imgDospehi3")->geometry(), QRect(104, 88, 37, 37));
    EXPECT_EQ(Find<SlotImage>("imgPredmet0")->Picture(), 4);
    EXPECT_EQ(Find("imgPredmet0")->size(), QSize(41, 41));
    EXPECT_EQ(Find<SlotImage>("imgPredmet44")->Picture(), 0);
    EXPECT_EQ(Find<SlotImage>("imgPredmet1")->Picture(), kNoPicture);

    // Taken off again: no picture, and the slot keeps the size it took.
    Ui().dospehiPicture[0] = kNoPicture;
    Sync();
    EXPECT_EQ(chest->Picture(), kNoPicture);
    EXPECT_EQ(chest->size(), QSize(41, 41));
}

QPixmap Opaque(QSize size) {
    QPixmap picture(size);
    picture.fill(QColor(255, 0, 0));
    return picture;
}

// What a slot draws, on a known ground.
QImage Drawn(QWidget* slot) {
    QImage image(slot->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    slot->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST_F(GameWindowTest, ScalingSlotsFillTheirWholeSquare) {
    struct Case {
        const char* slot;
        QSize icon;
        QSize shown;
    };
    const Case kCases[] = {
        {"imgPredmet7", {37, 38}, {41, 41}},  // small crest icons scaled up
        {"imgDospehi3", {41, 41}, {37, 37}},  // the second hand scales down
        {"imgDospehi3", {37, 38}, {37, 37}},
        {"imgDospehi4", {37, 38}, {37, 38}},  // takes the icon's own size
    };
    for (const Case& c : kCases) {
        auto* slot = Find<SlotImage>(c.slot);
        slot->SetPixmap(Opaque(c.icon));
        EXPECT_EQ(slot->size(), c.shown) << c.slot;
        const QImage drawn = Drawn(slot);
        for (QPoint corner : {QPoint(0, 0), QPoint(c.shown.width() - 1, c.shown.height() - 1)})
            EXPECT_EQ(drawn.pixelColor(corner), QColor(255, 0, 0)) << c.slot << " at " << corner.x();
    }
}

TEST_F(GameWindowTest, AnEmptySlotLetsThePanelShowThrough) {
    auto* slot = Find<SlotImage>("imgPredmet3");
    Ui().predmetPicture[3] = 5;
    Sync();
    slot->SetPixmap(Opaque({41, 41}));  // as an icon that covers its square would
    Ui().predmetPicture[3] = kNoPicture;
    Sync();
    EXPECT_EQ(Drawn(slot).pixelColor(20, 20), QColor(Qt::black));
}

TEST_F(GameWindowTest, SelectionFrameIsAOnePixelOutline) {
    QWidget* frame = Find("shpCur");
    const QImage drawn = Drawn(frame);
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(192, 192, 0));
    EXPECT_EQ(drawn.pixelColor(40, 40), QColor(192, 192, 0));
    EXPECT_EQ(drawn.pixelColor(20, 0), QColor(192, 192, 0));
    EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(20, 20), QColor(Qt::black));
}

// An icon with a transparent surround, as every item icon has: red in its middle only.
QPixmap Centred(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.fillRect(QRect(QPoint(), size).adjusted(8, 8, -8, -8), QColor(255, 0, 0));
    return picture;
}

// The four runs of a slot's one-pixel frame: top and left lit, bottom and right shaded.
void ExpectFrame(const QImage& drawn, SlotFrameColours c, const char* slot) {
    const int r = drawn.width() - 1, b = drawn.height() - 1;
    for (int x = 0; x <= r; ++x) EXPECT_EQ(drawn.pixelColor(x, 0), c.lit) << slot << " top at " << x;
    for (int y = 0; y <= b; ++y) EXPECT_EQ(drawn.pixelColor(0, y), c.lit) << slot << " left at " << y;
    for (int x = 1; x <= r; ++x) EXPECT_EQ(drawn.pixelColor(x, b), c.shaded) << slot << " bottom at " << x;
    for (int y = 1; y < b; ++y) EXPECT_EQ(drawn.pixelColor(r, y), c.shaded) << slot << " right at " << y;
}

TEST_F(GameWindowTest, EquipmentSlotsShowTheirGoldFrameEmptyAndWorn) {
    const SlotFrameColours gold = FrameColours(SlotFrame::Gold);
    EXPECT_NE(gold.lit, gold.shaded);
    for (int i = 0; i < kEquipmentSlots; ++i) {
        const QByteArray name = "imgDospehi" + QByteArray::number(i);
        auto* slot = Find<SlotImage>(name.constData());
        // Empty: the frame on the figure, the figure's ground inside it.
        QImage drawn = Drawn(slot);
        ExpectFrame(drawn, gold, name.constData());
        EXPECT_EQ(drawn.pixelColor(slot->width() / 2, slot->height() / 2), QColor(Qt::black)) << name.constData();
        // Worn: the frame follows the slot's new size and stays round the icon.
        slot->SetPixmap(Centred({41, 41}));
        drawn = Drawn(slot);
        ExpectFrame(drawn, gold, name.constData());
        EXPECT_EQ(drawn.pixelColor(slot->width() / 2, slot->height() / 2), QColor(255, 0, 0)) << name.constData();
    }
}

TEST_F(GameWindowTest, PackSlotsShowAGrooveAndTheSelectionFrameStaysAboveIt) {
    const SlotFrameColours groove = FrameColours(SlotFrame::Groove);
    for (const char* name : {"imgPredmet0", "imgPredmet44"}) ExpectFrame(Drawn(Find(name)), groove, name);
    // Slot 10 (row 1, column 1) shares its left run with slot 9 and its top run
    // with slot 1; the selection frame drawn over it keeps its own colour.
    Ui().shpCur = PackSlotPosition(10);
    Sync();
    const QImage pack = Drawn(Find("picPackShow"));
    const Point at = PackSlotPosition(10);
    for (QPoint p : {QPoint(at.x, at.y), QPoint(at.x + 20, at.y), QPoint(at.x, at.y + 40), QPoint(at.x + 40, at.y + 40)})
        EXPECT_EQ(pack.pixelColor(p), QColor(192, 192, 0)) << p.x() << "," << p.y();
    // The neighbour's frame is the groove.
    const Point next = PackSlotPosition(12);
    EXPECT_EQ(pack.pixelColor(next.x + 20, next.y), groove.lit);
}

TEST_F(GameWindowTest, ThePackIconDrawsNoFrame) {
    const QImage drawn = Drawn(Find("imgPak"));
    for (QPoint p : {QPoint(0, 0), QPoint(68, 57), QPoint(34, 0)}) EXPECT_EQ(drawn.pixelColor(p), QColor(Qt::black)) << p.x();
}

}  // namespace
}  // namespace poekhali
