#include "art.h"

namespace art {

// Not drawn yet.
QImage LargeObject(int index) {
    return Blank(ObjectSize(index));
}

}  // namespace art
