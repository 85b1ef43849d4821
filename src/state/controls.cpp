/*
 * Builds the controls model in its design state: the status captions with their starting values,
 * the offer's message, the map and status panels shown at fixed positions, every slot picture
 * empty, and the selection frame on the first pack slot.
 */
#include "state/controls.h"

#include <algorithm>

namespace poekhali {

Controls::Controls() {
    lblInfo = {"Здоровье:", "Энергия:", "Скорость:", "Иммунитет:", "Усталость:", "Броня:",
               "Опыт:",      "50/50",    "50/50",     "50",         "1",          "0",
               "0",          "0",        "0",         "Деньги:",    "Свободная ячейка"};
    lblMasg = "Текст сообщения";
    lblType = "0";
    panelVisible = {true, true, false, false};
    panelPos = {Point{16, 16}, Point{608, 16}, Point{312, 208}, Point{184, 456}};
    // Starts back to front in index order, so the offer panel is on top.
    panelOrder = {0, 1, 2, 3};
    dospehiPicture.fill(kNoPicture);
    predmetPicture.fill(kNoPicture);
    shpCur = PackSlotPosition(0);
}

void Controls::BringToFront(int panel) {
    auto it = std::find(panelOrder.begin(), panelOrder.end(), panel);
    if (it == panelOrder.end()) return;
    // Moves the panel to the end and keeps the others in order: {0,1,2,3} with panel 1 becomes
    // {0,2,3,1}. An unknown panel leaves the order as it is.
    std::rotate(it, it + 1, panelOrder.end());
}

// Nine slots per row on a 40-pixel pitch: slot 10 is column 1, row 1, so it stands at (48, 72).
Point PackSlotPosition(int slot) { return Point{8 + 40 * (slot % 9), 32 + 40 * (slot / 9)}; }

}  // namespace poekhali
