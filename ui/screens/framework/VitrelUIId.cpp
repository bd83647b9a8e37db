/*
 * Turns a screen id into text through one switch: a value that has a case gives its enumerator's
 * spelling, and other values fall through to their decimal number. No input fails, so an id
 * converted from a raw byte can be passed in as it is.
 */
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Data {

std::string ToString(VitrelUIId id) {
    // There is no default case, so compilers that check switches over enums can point out an
    // enumerator that has no name here. A new id needs its own case, or it is printed as a number.
    switch (id) {
        case VitrelUIId::Start: return "Start";
        case VitrelUIId::Menu: return "Menu";
        case VitrelUIId::MainMenu: return "MainMenu";
        case VitrelUIId::MenuDarkened: return "MenuDarkened";
        case VitrelUIId::Settings: return "Settings";
        case VitrelUIId::SettingsDarkened: return "SettingsDarkened";
        case VitrelUIId::Pause: return "Pause";
        case VitrelUIId::HowToPlay: return "HowToPlay";
        case VitrelUIId::Languages: return "Languages";
        case VitrelUIId::Popup: return "Popup";
        case VitrelUIId::HowToPlay_PopupContinue: return "HowToPlay_PopupContinue";
        case VitrelUIId::PopupDarkBackground: return "PopupDarkBackground";
        case VitrelUIId::PlayerControls: return "PlayerControls";
        case VitrelUIId::Credits: return "Credits";
        case VitrelUIId::Confirm: return "Confirm";
        case VitrelUIId::Play: return "Play";
        case VitrelUIId::Stories: return "Stories";
        case VitrelUIId::Loading: return "Loading";
        case VitrelUIId::GameplayMain: return "GameplayMain";
        case VitrelUIId::LockUnlockInfo: return "LockUnlockInfo";
        case VitrelUIId::GameOverScreen: return "GameOverScreen";
        case VitrelUIId::GameOverCount: return "GameOverCount";
        case VitrelUIId::Leaderboards: return "Leaderboards";
        case VitrelUIId::LeaderboardsDarkened: return "LeaderboardsDarkened";
        case VitrelUIId::GenericScreenTest: return "GenericScreenTest";
        case VitrelUIId::TapToSkip: return "TapToSkip";
        case VitrelUIId::Results: return "Results";
        case VitrelUIId::UnpauseCountdown: return "UnpauseCountdown";
        case VitrelUIId::SelectInput: return "SelectInput";
        case VitrelUIId::PCGraphicsSettings: return "PCGraphicsSettings";
        case VitrelUIId::OKPopup: return "OKPopup";
        case VitrelUIId::ConfirmationScreenXbox: return "ConfirmationScreenXbox";
        case VitrelUIId::ConfirmationScreenPC: return "ConfirmationScreenPC";
        case VitrelUIId::RateGamePopup: return "RateGamePopup";
    }
    // Reached by bytes the enum gives no name, which UIIdConverter::ToEnum lets through: 9 becomes
    // "9". The cast is required because a scoped enum does not convert to a number by itself.
    return std::to_string(static_cast<int>(id));
}

}  // namespace Vitrel::UI::Data
