#include "play/cell_action.h"

namespace poekhali {

namespace {
constexpr std::string_view kBlankCode = "     ";

std::string CodeAt(const Game& game, Layer layer) {
    // LineOrEmpty: a position outside the map reads as empty, never outside a layer.
    return std::string(CellCode(game.map.LineOrEmpty(layer, game.s.HeroY), game.s.HeroX));
}
}  // namespace

bool CellAction(Game& game) {
    GameState& s = game.s;
    s.CellObject = CodeAt(game, Layer::Object);
    s.CellType = CodeAt(game, Layer::Type);
    s.CellDoor = CodeAt(game, Layer::Door);
    s.CellInfo = CodeAt(game, Layer::Info);
    s.CellSubject = CodeAt(game, Layer::Subject);
    return s.CellObject == kBlankCode;
}

}  // namespace poekhali
