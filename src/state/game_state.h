#pragma once
// The game state record: the one record the game window owns. Fields stand in
// their declared order with their types; every field starts at 0, false or
// empty, and the load step and ResetHero give the others their start values.
#include <array>
#include <cstdint>
#include <string>

#include "state/item_record.h"

namespace poekhali {

// A flag is a 16-bit boolean: true is stored as -1, false as 0, and tests
// compare against -1.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

// Direction codes, shared by HeroDir, BlockedDir and the hero pictures.
inline constexpr std::int32_t kDirDown = 0;
inline constexpr std::int32_t kDirUp = 1;
inline constexpr std::int32_t kDirRight = 2;
inline constexpr std::int32_t kDirLeft = 3;

inline constexpr int kEquipmentSlots = 6;
inline constexpr int kPackSlots = 45;
inline constexpr int kHistoryLines = 20;

struct GameState {
    std::int32_t MapX = 0;
    std::int32_t MapY = 0;
    std::int32_t HeroX = 0;
    std::int32_t HeroY = 0;
    std::int32_t HeroPixelX = 0;
    std::int32_t HeroPixelY = 0;
    std::int32_t HeroDir = 0;
    std::int32_t TargetX = 0;
    std::int32_t TargetY = 0;
    std::int32_t ClickX = 0;
    std::int32_t ClickY = 0;
    std::int32_t BlockedDir = 0;
    double Energy = 0;
    double EnergyMax = 0;
    double Health = 0;
    double HealthMax = 0;
    double Experience = 0;
    std::int32_t WorkCount = 0;
    double Fatigue = 0;
    double Speed = 0;
    double Immunity = 0;
    double Armor = 0;
    std::int32_t Money = 0;
    std::array<std::int32_t, kEquipmentSlots> Equipment{};
    std::array<std::int32_t, kPackSlots> Pack{};
    std::int32_t SelectedSlot = 0;
    std::string CellObject;
    std::string CellType;
    std::string CellDoor;
    std::string CellInfo;
    std::string CellSubject;
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;
    Flag ConsoleOn = kFalse;
    std::array<std::string, kHistoryLines> ConsoleHistory{};
    std::string ConsoleText;
    std::int32_t HistoryIndex = 0;
    Flag OverlayOn = kFalse;
    std::int32_t OverlayPage = 0;
    std::int32_t FrameCount = 0;
    std::int32_t Fps = 0;
    ItemCatalogue Catalogue{};
};

}  // namespace poekhali
