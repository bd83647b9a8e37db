/*
 * Registers the pause menu's type and its authored members, once however often the function is
 * called.
 */
#include "ui/menus/pause/PauseContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/pause/PauseScreen.h"

namespace Vitrel::UI {

void RegisterPauseContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // PauseScreen declares the five members from m_restartButton on; the four before them are
        // inherited. m_skipTutorialWidget is not listed because OnIniting looks it up on the skip
        // button at run time.
        Engine::ContentType<PauseScreen>("Vitrel.UI.PauseScreen")
            .Field("m_selectionHandler", &PauseScreen::m_selectionHandler)
            .Field("m_leftHint", &PauseScreen::m_leftHint)
            .Field("m_rightHint", &PauseScreen::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &PauseScreen::m_flipInputForRTLLanguage)
            .Field("m_restartButton", &PauseScreen::m_restartButton)
            .Field("m_leaderboardsButton", &PauseScreen::m_leaderboardsButton)
            .Field("m_skipTutorialButton", &PauseScreen::m_skipTutorialButton)
            .Field("m_worldHint", &PauseScreen::m_worldHint)
            .Field("m_waveHint", &PauseScreen::m_waveHint);
    });
}

}  // namespace Vitrel::UI
