#include "art.h"

namespace art {

// Not drawn yet.
QImage HeroFigure(int index) {
    (void)index;
    return Blank(QSize(kCellW, kCellH));
}

}  // namespace art
