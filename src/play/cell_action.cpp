#include "play/cell_action.h"

namespace poekhali {

// Filled in with the cell actions.
bool CellAction(Game&) { return false; }

}  // namespace poekhali
