// The labels of the status panel, the pack panel and the offer dialog: their
// design texts, places, colours and fonts.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>

#include "ui/game_layout.h"

namespace poekhali {
namespace {

// One status row: its index into layout_.lblInfo, its position in picStatus, its design text as
// UTF-8, and its text colour.
struct LabelRow {
    int index;
    QPoint pos;
    const char* text;
    QColor colour;
};

// Rows are coloured by group: light for energy and health, blue for experience, fatigue and speed,
// orange for immunity and armour, gold for money.
const QColor kLight(224, 224, 224), kBlue(192, 192, 255), kOrange(255, 192, 128), kGold(192, 192, 0);

// Each line pairs a caption at x = 8 with its value at x = 80 on the same y. Indices do not follow
// row order; for example, lblInfo1 at y 224 sits above lblInfo0 at y 240.
const LabelRow kStatusRows[] = {
    {1, {8, 224}, "Энергия:", kLight},    {7, {80, 224}, "50/50", kLight},
    {0, {8, 240}, "Здоровье:", kLight},   {8, {80, 240}, "50/50", kLight},
    {6, {8, 264}, "Опыт:", kBlue},        {13, {80, 264}, "0", kBlue},
    {4, {8, 280}, "Усталость:", kBlue},   {10, {80, 280}, "1", kBlue},
    {2, {8, 296}, "Скорость:", kBlue},    {9, {80, 296}, "50", kBlue},
    {3, {8, 320}, "Иммунитет:", kOrange}, {11, {80, 320}, "0", kOrange},
    {5, {8, 336}, "Броня:", kOrange},     {12, {80, 336}, "0", kOrange},
    {15, {8, 360}, "Деньги:", kGold},     {14, {80, 360}, "0", kGold},
};

// The design state, before any rule has written a value.
class LabelsTest : public ::testing::Test {
protected:
    // host_ is declared before layout_, so it exists when GameLayout is built on it, and it is
    // destroyed after it.
    QWidget host_;
    GameLayout layout_{&host_};
};

TEST_F(LabelsTest, StatusLabelsShowTheirDesignTextsInTheirRows) {
    for (const LabelRow& row : kStatusRows) {
        const CaptionLabel* label = layout_.lblInfo[static_cast<std::size_t>(row.index)];
        SCOPED_TRACE(row.index);
        EXPECT_EQ(label->objectName(), QString("lblInfo%1").arg(row.index));
        EXPECT_EQ(label->parentWidget(), layout_.picStatus);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(label->pos(), row.pos);
        EXPECT_EQ(label->height(), 13);
        // The label must be at least as wide as its text in its own font, so no text is cut off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_GT(label->width(), 0);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour);
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_EQ(label->font().family(), "Liberation Sans");
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
        EXPECT_FALSE(label->font().bold());
    }
}

TEST_F(LabelsTest, PackInformationLineIsTheOneBoldLabel) {
    const CaptionLabel* info = layout_.lblInfo[16];
    EXPECT_EQ(info->objectName(), "lblInfo16");
    EXPECT_EQ(info->parentWidget(), layout_.picPackShow);
    EXPECT_EQ(info->pos(), QPoint(8, 8));
    EXPECT_EQ(info->text(), QString::fromUtf8("Свободная ячейка"));
    EXPECT_EQ(info->palette().color(QPalette::WindowText), kLight);
    EXPECT_FALSE(info->autoFillBackground());
    EXPECT_TRUE(info->font().bold());
    EXPECT_EQ(info->font().family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(info->font().pointSizeF(), 8.25);
    // Sized to the bold text, not to the regular one.
    EXPECT_GE(info->width(), QFontMetrics(info->font()).horizontalAdvance(info->text()));
}

// QFontInfo reports the face actually matched, while QFont::family only returns the face that was
// asked for.
TEST_F(LabelsTest, TheFaceAskedForIsTheFaceDrawn) {
    // Without the font installed the labels would silently fall back to
    // another face with other widths.
    EXPECT_EQ(QFontInfo(layout_.lblInfo[1]->font()).family(), "Liberation Sans");
    EXPECT_TRUE(QFontInfo(layout_.lblInfo[16]->font()).bold());
}

TEST_F(LabelsTest, OfferTextIsCentredAndWrappedInItsFixedBox) {
    const CaptionLabel* masg = layout_.lblMasg;
    EXPECT_EQ(masg->text(), QString::fromUtf8("Текст сообщения"));
    EXPECT_EQ(masg->geometry(), QRect(24, 24, 321, 65));
    EXPECT_TRUE(masg->wordWrap());
    EXPECT_TRUE(masg->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(masg->palette().color(QPalette::WindowText), kLight);
    EXPECT_FALSE(masg->autoFillBackground());
    EXPECT_EQ(layout_.lblType->text(), "0");

    // A long question stays in the box: it wraps instead of growing.
    QWidget* dialog = layout_.picFrame[kPanelOffer];
    // A default Controls with only lblMasg set. Show applies it to the layout.
    Controls ui;
    ui.lblMasg = "Желаете получить Шлем стальной с забралом и гербом старого рода с севера?";
    layout_.Show(ui);
    // The box keeps its geometry, and heightForWidth(321) being more than one line's height shows
    // the long text wraps onto several lines.
    EXPECT_EQ(masg->geometry(), QRect(24, 24, 321, 65));
    EXPECT_GT(masg->heightForWidth(321), masg->fontMetrics().height());
    EXPECT_EQ(masg->parentWidget(), dialog);
}

}  // namespace
}  // namespace poekhali
