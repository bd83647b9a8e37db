/*
 * Ties the content names of six title classes to their authored members, in one chain per class.
 * Content refers to the strings and the C++ side to the member pointers, so renaming a member or
 * its class can leave the string alone. Run-time state such as StartScreen's m_listening has no
 * entry.
 */
#include "ui/menus/title/TitleContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/title/AnimatedBack.h"
#include "ui/menus/title/StartScreen.h"
#include "ui/menus/title/TapToSkipScreen.h"
#include "ui/menus/title/UnpauseCountdownScreen.h"
#include "ui/menus/title/VitrelLogo.h"
#include "ui/menus/title/WhiteFiller.h"

namespace Vitrel::UI {

void RegisterTitleContentTypes() {
    static std::once_flag s_once;
    // The flag is set only when the lambda returns normally; a concurrent caller waits for that,
    // so it does not go on with half a table.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        ContentType<StartScreen>("Vitrel.UI.StartScreen")
            .Field("m_logo", &StartScreen::m_logo)
            .Field("m_startAudio", &StartScreen::m_startAudio)
            .Field("m_startMusic", &StartScreen::m_startMusic)
            .Field("m_soundStartDelay", &StartScreen::m_soundStartDelay)
            .Field("m_startAnimation", &StartScreen::m_startAnimation);
        ContentType<TapToSkipScreen>("Vitrel.UI.TapToSkipScreen")
            .Field("m_canvasGroup", &TapToSkipScreen::m_canvasGroup)
            .Field("m_hintFadeDuration", &TapToSkipScreen::m_hintFadeDuration)
            .Field("m_hintStayDuration", &TapToSkipScreen::m_hintStayDuration);
        // UnpauseCountdownScreen itself declares none of these four members; they are inherited,
        // so each pointer has a base class's member type and Field has to accept that.
        ContentType<UnpauseCountdownScreen>("Vitrel.UI.UnpauseCountdownScreen")
            .Field("m_selectionHandler", &UnpauseCountdownScreen::m_selectionHandler)
            .Field("m_leftHint", &UnpauseCountdownScreen::m_leftHint)
            .Field("m_rightHint", &UnpauseCountdownScreen::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &UnpauseCountdownScreen::m_flipInputForRTLLanguage);
        // CanPlayAwayAnimation is behaviour rather than looks: PlayAway does nothing while it is
        // false.
        ContentType<VitrelLogo>("Vitrel.UI.VitrelLogo")
            .Field("_animator", &VitrelLogo::_animator)
            .Field("_splashVitrelLogoRenderer", &VitrelLogo::_splashVitrelLogoRenderer)
            .Field("_vitrelLogoColorSpeed", &VitrelLogo::_vitrelLogoColorSpeed)
            .Field("_ambientParticlesRenderer", &VitrelLogo::_ambientParticlesRenderer)
            .Field("_particlesSpeedU", &VitrelLogo::_particlesSpeedU)
            .Field("_particlesSpeedV", &VitrelLogo::_particlesSpeedV)
            .Field("CanPlayAwayAnimation", &VitrelLogo::CanPlayAwayAnimation);
        ContentType<AnimatedBack>("Vitrel.UI.AnimatedBack").Field("_vitrelLogo", &AnimatedBack::_vitrelLogo);
        ContentType<WhiteFiller>("Vitrel.UI.WhiteFiller").Field("_image", &WhiteFiller::_image);
    });
}

}  // namespace Vitrel::UI
