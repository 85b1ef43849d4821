#include <QPainter>

#include "art.h"
#include "objects_large_kit.h"
#include "objects_large_parts.h"

namespace art {

QImage LargeObject(int index) {
    QImage image = Blank(ObjectSize(index));
    QPainter p(&image);
    large::Crisp(p);
    const QSize size = image.size();
    const bool drawn = large::DrawHouse(index, p, size) || large::DrawGrand(index, p, size) ||
                       large::DrawNature(index, p, size) || large::DrawThings(index, p, size);
    p.end();
    // Only the multi-cell indices are drawn here; any other index is the
    // one-cell drawer's and stays empty.
    return drawn ? image : Blank(ObjectSize(index));
}

}  // namespace art
