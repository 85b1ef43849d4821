#include "objects_large_kit.h"
#include "objects_large_parts.h"

namespace art::large {

bool DrawThings(int, QPainter&, QSize) { return false; }

}  // namespace art::large
