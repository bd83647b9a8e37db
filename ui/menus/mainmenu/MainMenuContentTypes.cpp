/*
 * Describes the two main menu classes to the content system, each under a fixed type name with its
 * authored fields tied to member pointers. Everything runs inside one call_once, so repeated or
 * concurrent calls register the types a single time.
 */
#include "ui/menus/mainmenu/MainMenuContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/mainmenu/MainMenuScreen.h"
#include "ui/menus/mainmenu/UserNameField.h"

namespace Vitrel::UI {

void RegisterMainMenuContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        ContentType<MainMenuScreen>("Vitrel.UI.MainMenuScreen")
            .Base<GenericScreen>()
            .Field("m_playButton", &MainMenuScreen::m_playButton)
            .Field("m_settingsButton", &MainMenuScreen::m_settingsButton)
            .Field("m_leaderboardsButton", &MainMenuScreen::m_leaderboardsButton)
            .Field("m_goOnlineButton", &MainMenuScreen::m_goOnlineButton)
            .Field("m_exitButton", &MainMenuScreen::m_exitButton);
        // These five fields are the same references that the copy constructor of UserNameField
        // carries over. Its running state, such as the spinner tween and the token source, is not
        // registered.
        ContentType<UserNameField>("Vitrel.UI.UserNameField")
            .Base<Engine::Selectable>()
            .Field("m_selectedState", &UserNameField::m_selectedState)
            .Field("m_inputField", &UserNameField::m_inputField)
            .Field("m_spinner", &UserNameField::m_spinner)
            .Field("m_button", &UserNameField::m_button)
            .Field("m_buttonAudio", &UserNameField::m_buttonAudio);
    });
}

}  // namespace Vitrel::UI
