/*
 * Gives the pixel size of each object picture and icon, and makes empty transparent images to draw
 * on. ObjectSize checks the index against fixed groups in order and returns the first match;
 * IsOneCellObject builds on it.
 */
#include <QPainter>
#include <initializer_list>

#include "art.h"

namespace art {

namespace {
// Linear scan of the list; an empty list always gives false.
bool In(int index, std::initializer_list<int> list) {
    for (int v : list)
        if (v == index) return true;
    return false;
}
}  // namespace

QSize ObjectSize(int i) {
    if (i == 99 || i == 100) return {36, 35};
    if (In(i, {120, 122, 129, 138, 140})) return {70, 36};
    if (i >= 142 && i <= 148) return {35, 72};
    if (In(i, {54, 61, 62, 63, 69, 70, 72, 78, 80, 85, 94, 95, 118, 119})) return {70, 72};
    if (In(i, {59, 60, 64, 96, 132, 133})) return {105, 72};
    if (i == 57) return {140, 72};
    if (i == 65) return {70, 108};
    if (In(i, {55, 68, 73, 74, 75, 79, 82, 83, 84, 86, 87})) return {105, 108};
    if (i == 76) return {140, 108};
    if (i == 141) return {210, 108};
    if (i == 58) return {35, 144};
    if (In(i, {88, 91, 92})) return {70, 144};
    if (In(i, {66, 67, 77})) return {105, 144};
    if (In(i, {56, 71, 81})) return {140, 144};
    if (i == 93) return {175, 144};
    if (i == 116 || i == 117) return {175, 180};
    // Any index not listed, negatives included, gets the default cell size.
    return {kCellW, kCellH};
}

bool IsOneCellObject(int i) {
    const QSize s = ObjectSize(i);
    // 99 and 100 are 36×35 rather than the default size, so they are named here to still count as
    // one cell.
    return (s.width() == kCellW && s.height() == kCellH) || i == 99 || i == 100;
}

// Indices 4, 5 and 6 get 37×38; every other index gets 41×41.
QSize IconSize(int index) { return (index >= 4 && index <= 6) ? QSize(37, 38) : QSize(41, 41); }

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so the fill keeps unpainted areas clear.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace art
