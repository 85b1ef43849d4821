#pragma once
// What the game window's controls show, as the rules set it. The widgets copy
// this model after every handler; the rules never touch a widget.
#include <array>
#include <cstdint>
#include <string>

namespace poekhali {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Point&) const = default;
};

// The four panels of the game window.
inline constexpr int kPanelMap = 0;     // picFrame(0), holds picMap
inline constexpr int kPanelStatus = 1;  // picFrame(1), holds picStatus
inline constexpr int kPanelPack = 2;    // picFrame(2), holds picPackShow
inline constexpr int kPanelOffer = 3;   // picFrame(3), the offer dialog
inline constexpr int kPanelCount = 4;

// The mouse button code of a press on the map view or a panel's border; only
// this button walks the hero or drags a panel.
inline constexpr int kLeftButton = 1;

inline constexpr int kStatusLabels = 17;  // lblInfo(0..16)

// A slot picture: an imgSubject index, or kNoPicture for the empty picture.
inline constexpr std::int32_t kNoPicture = -1;

struct Controls {
    Controls();

    std::array<std::string, kStatusLabels> lblInfo;  // captions
    std::string lblMasg;
    std::string lblType;

    std::array<bool, kPanelCount> panelVisible{};
    std::array<Point, kPanelCount> panelPos{};
    // Panels from back to front; the last one lies on top.
    std::array<int, kPanelCount> panelOrder{};

    std::array<std::int32_t, 6> dospehiPicture{};   // imgDospehi(0..5)
    std::array<std::int32_t, 45> predmetPicture{};  // imgPredmet(0..44)
    Point shpCur;                                   // selection frame, in picPackShow

    bool timer1Enabled = false;
    bool timer2Enabled = true;
    bool timer3Enabled = false;

    void BringToFront(int panel);
    int FrontPanel() const { return panelOrder.back(); }
};

// Position of pack slot imgPredmet(k) on picPackShow.
Point PackSlotPosition(int slot);

}  // namespace poekhali
