#pragma once
// The game's screen ids. Which screen class serves an id is decided by the
// authored UI data alone; the comments name the uses code makes of an id.
#include <cstdint>
#include <string>

#include "ui/screens/framework/UIId.h"

namespace Vitrel::UI::Data {

enum class VitrelUIId : uint8_t {
    Start = 0,  // title screen; also the id of the empty entry before the first screen
    Menu = 1,
    MainMenu = 2,  // main menu
    MenuDarkened = 3,
    Settings = 4,
    SettingsDarkened = 5,
    Pause = 6,
    HowToPlay = 7,
    Languages = 8,
    Popup = 10,  // default of the hint actions
    HowToPlay_PopupContinue = 18,
    PopupDarkBackground = 19,  // in-game help; never stacked over itself
    PlayerControls = 30,
    Credits = 40,
    Confirm = 50,
    Play = 60,  // first node of the deep-link tree
    Stories = 61,
    Loading = 70,
    GameplayMain = 80,  // the in-game screen that carries the HUD
    LockUnlockInfo = 90,  // default of the locked-item hints
    GameOverScreen = 101,
    GameOverCount = 102,  // first-generation game-over count
    Leaderboards = 110,
    LeaderboardsDarkened = 111,
    GenericScreenTest = 120,
    TapToSkip = 130,
    Results = 140,  // results, game over and continue
    UnpauseCountdown = 150,
    SelectInput = 160,  // co-op input selection
    PCGraphicsSettings = 170,
    OKPopup = 180,
    ConfirmationScreenXbox = 190,
    ConfirmationScreenPC = 200,
    RateGamePopup = 210,  // opened from the results screen
};

// The name of a named id, else its number.
std::string ToString(VitrelUIId id);

// Byte for byte, named or not.
struct UIIdConverter {
    static constexpr Mirel::UI::Data::UIId ToId(VitrelUIId id) { return Mirel::UI::Data::UIId(static_cast<uint8_t>(id)); }
    static constexpr VitrelUIId ToEnum(Mirel::UI::Data::UIId id) { return static_cast<VitrelUIId>(static_cast<uint8_t>(id)); }
};

}  // namespace Vitrel::UI::Data
