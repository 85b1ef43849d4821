#include "objects_large_kit.h"
#include "objects_large_parts.h"

namespace art::large {

bool DrawNature(int, QPainter&, QSize) { return false; }

}  // namespace art::large
