#include "art.h"

namespace art {

// Not drawn yet.
QImage Terrain(int index) {
    (void)index;
    QImage image(kCellW, kCellH, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

}  // namespace art
