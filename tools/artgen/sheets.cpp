#include "sheets.h"

namespace art {

// Not written yet.
bool WriteSheets(const QString&, const QString&) { return true; }

}  // namespace art
