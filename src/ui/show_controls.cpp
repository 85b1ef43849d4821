// GameLayout::Show: the controls model copied onto the widgets. It runs after
// every handler, the 10 ms frame tick included, so it compares first and
// touches a widget only when its value changed.
#include "ui/game_layout.h"

namespace poekhali {

namespace {

template <class T, class Apply>
void IfChanged(bool all, T& shown, const T& wanted, Apply apply) {
    if (!all && shown == wanted) return;
    apply(wanted);
    shown = wanted;
}

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void GameLayout::Show(const Controls& ui) {
    const bool all = !shownOnce_;
    shownOnce_ = true;

    for (int i = 0; i < kStatusLabels; ++i)
        IfChanged(all, shown_.lblInfo[At(i)], ui.lblInfo[At(i)],
                  [&](const std::string& text) { lblInfo[At(i)]->SetCaption(text); });
    IfChanged(all, shown_.lblMasg, ui.lblMasg, [&](const std::string& text) { lblMasg->SetCaption(text); });
    IfChanged(all, shown_.lblType, ui.lblType, [&](const std::string& text) { lblType->SetCaption(text); });

    for (int i = 0; i < kPanelCount; ++i) {
        PicturePanel* panel = picFrame[At(i)];
        IfChanged(all, shown_.panelPos[At(i)], ui.panelPos[At(i)], [&](Point p) { panel->move(p.x, p.y); });
        IfChanged(all, shown_.panelVisible[At(i)], ui.panelVisible[At(i)], [&](bool on) { panel->setVisible(on); });
    }
    // Raising each panel from back to front leaves them in the model's order.
    IfChanged(all, shown_.panelOrder, ui.panelOrder, [&](const std::array<int, kPanelCount>& order) {
        for (int panel : order) picFrame.at(At(panel))->raise();
    });

    for (int i = 0; i < kEquipmentSlots; ++i)
        IfChanged(all, shown_.dospehiPicture[At(i)], ui.dospehiPicture[At(i)],
                  [&](std::int32_t index) { imgDospehi[At(i)]->SetPicture(index); });
    for (int i = 0; i < kPackSlots; ++i)
        IfChanged(all, shown_.predmetPicture[At(i)], ui.predmetPicture[At(i)],
                  [&](std::int32_t index) { imgPredmet[At(i)]->SetPicture(index); });
    IfChanged(all, shown_.shpCur, ui.shpCur, [&](Point p) { shpCur->move(p.x, p.y); });
}

}  // namespace poekhali
