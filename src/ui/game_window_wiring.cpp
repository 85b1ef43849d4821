// Clicks and keys on the game window's controls, each forwarded to its rule.
#include "debug/console.h"
#include "items/offer.h"
#include "items/pack.h"
#include "play/input.h"
#include "ui/game_window.h"

namespace poekhali {

// Each signal of the map view becomes one Handle call, so the rule runs inside the error guard and
// the controls are copied back after it.
void GameWindow::WireMapView() {
    MapView* view = layout_->picMap;
    // Key codes and typed characters arrive as separate signals, for movement keys and for the
    // console.
    connect(view, &MapView::keyDown, this, [this](int code) { Handle([this, code] { MapKeyDown(game_, code); }); });
    connect(view, &MapView::typed, this, [this](char32_t ch) { Handle([this, ch] { ConsoleKey(game_, ch); }); });
    connect(view, &MapView::mouseMoved, this,
            [this](double x, double y) { Handle([this, x, y] { MapMouseMove(game_, x, y); }); });
    connect(view, &MapView::mouseDown, this,
            [this](int button) { Handle([this, button] { MapMouseDown(game_, button); }); });
    connect(view, &MapView::clicked, this, [this] { Handle([this] { MapClick(game_); }); });
}

void GameWindow::WirePanels() {
    GameLayout& ui = *layout_;
    // Each lambda captures its own copy of i, so every slot reports its own index to
    // SelectPackSlot.
    for (int i = 0; i < kPackSlots; ++i)
        connect(ui.imgPredmet[static_cast<std::size_t>(i)], &SlotImage::clicked, this,
                [this, i] { Handle([this, i] { SelectPackSlot(game_, i); }); });
    for (int i = 0; i < kEquipmentSlots; ++i)
        connect(ui.imgDospehi[static_cast<std::size_t>(i)], &SlotImage::clicked, this,
                [this, i] { Handle([this, i] { EquipmentSlotClick(game_, i); }); });
    // A click on the pack icon on the status panel opens the pack.
    connect(ui.imgPak, &SlotImage::clicked, this, [this] { Handle([this] { OpenPack(game_); }); });
    for (int i = 0; i < kPackButtons; ++i)
        connect(ui.cmdPackShow[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { Handle([this, i] { PackButtonClick(game_, i); }); });
    for (int i = 0; i < kOfferButtons; ++i)
        connect(ui.cmdOk[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { Handle([this, i] { OfferButtonClick(game_, i); }); });
    // Clicking the bare surface of the pack or status panel brings that panel to the front of the
    // model's order.
    connect(ui.picPackShow, &PicturePanel::surfaceClicked, this,
            [this] { Handle([this] { RaisePanel(game_, kPanelPack); }); });
    connect(ui.picStatus, &PicturePanel::surfaceClicked, this,
            [this] { Handle([this] { RaisePanel(game_, kPanelStatus); }); });
}

}  // namespace poekhali
