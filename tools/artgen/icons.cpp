#include "art.h"

namespace art {

// Not drawn yet.
QImage Icon(int index) {
    return Blank(IconSize(index));
}

}  // namespace art
