#pragma once
// Every control of the game window, where it belongs, and the copying of the
// controls model onto them.
#include <QWidget>
#include <array>

#include "state/controls.h"
#include "state/game_state.h"
#include "ui/caption_label.h"
#include "ui/map_view.h"
#include "ui/outline_shape.h"
#include "ui/picture_button.h"
#include "ui/picture_panel.h"
#include "ui/slot_image.h"

namespace poekhali {

inline constexpr int kPackButtons = 4;
inline constexpr int kOfferButtons = 2;

// The window's default font: the status labels and the offer's text.
QFont WindowFont();

class GameLayout {
public:
    // Builds every control as a child of `window` and shows the design state
    // of the controls model.
    explicit GameLayout(QWidget* window);

    // Copies the model onto the controls; only controls whose value changed
    // since the last call are touched.
    void Show(const Controls& ui);

    std::array<PicturePanel*, kPanelCount> picFrame{};
    MapView* picMap = nullptr;
    PicturePanel* picStatus = nullptr;
    std::array<SlotImage*, kEquipmentSlots> imgDospehi{};
    SlotImage* imgPak = nullptr;
    std::array<CaptionLabel*, kStatusLabels> lblInfo{};
    PicturePanel* picPackShow = nullptr;
    std::array<SlotImage*, kPackSlots> imgPredmet{};
    OutlineShape* shpCur = nullptr;
    std::array<PictureButton*, kPackButtons> cmdPackShow{};
    CaptionLabel* lblMasg = nullptr;
    CaptionLabel* lblType = nullptr;
    std::array<PictureButton*, kOfferButtons> cmdOk{};
    QWidget* picPicture = nullptr;

private:
    void BuildStatus();
    void BuildPack();
    void BuildOffer();
    void SetFocusOrder();

    Controls shown_;
    bool shownOnce_ = false;
};

}  // namespace poekhali
