/*
 * Leaves a cinematic from its skip button, with _cinematicType choosing what is torn down. The
 * outro branch destroys the outro and stops its music; the intro branch also brings back the menu
 * background and clears the screen stack down to _targetUI. Both then meet at the restart sound.
 */
#include "ui/screens/actions/StopCinematicAndExitToMenu.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/actions/CinematicObjects.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/UIStackCleaning.h"
#include "ui/screens/framework/IAnimatedBack.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

bool StopCinematicAndExitToMenu::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "StopCinematicAndExitToMenu";
    // A null provider or controller only silences the action: each later use tests this pointer.
    Audio::IAudioController* audio = _audioProvider ? _audioProvider->Controller() : nullptr;
    switch (_cinematicType) {
        case CinematicType::Outro:
            // StopOutroAction passes false here; true is the variant for leaving the outro early.
            DestroyOutro(true);
            if (audio) audio->Stop(Audio::AudioId::Cinematics002, 0.0f);
            break;
        case CinematicType::Intro: {
            // Context and manager are required before DestroyIntro, so a wiring fault leaves the
            // intro as it was.
            UIActionsContext& context = RequireContext(*this, kName);
            Mirel::UI::IUIManager& manager = RequireManager(*this, kName);
            DestroyIntro();
            if (audio) audio->Stop(Audio::AudioId::Cinematics001, 0.0f);
            if (IAnimatedBack* back = context.AnimatedBack()) back->Show();
            // _targetUI must be on the stack, or CleanUIStack raises. With MainMenu, Start and
            // Results stacked and MainMenu as target, Results and Start go.
            CleanUIStack(manager, {_targetUI});
            break;
        }
        default:
            // CinematicType::None ends up here: nothing is destroyed, yet the restart sound plays
            // and the result is true.
            Corvane::Core::Log::Warning(LogID::UI(), "StopCinematicAndExitToMenu Wrong CinematicType");
            break;
    }
    if (audio) audio->Play(Audio::AudioId::UIRestartGame, false, 1.0f);
    return true;
}

void StopCinematicAndExitToMenu::RegisterContentType() {
    Engine::ContentEnum<CinematicType>("Vitrel.UI.Actions.CinematicType", {{"None", CinematicType::None},
                                                                           {"Intro", CinematicType::Intro},
                                                                           {"Outro", CinematicType::Outro}});
    Engine::ContentType<StopCinematicAndExitToMenu>("Vitrel.UI.Actions.StopCinematicAndExitToMenu")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &StopCinematicAndExitToMenu::_audioProvider)
        .Field("_targetUI", &StopCinematicAndExitToMenu::_targetUI)
        .Field("_cinematicType", &StopCinematicAndExitToMenu::_cinematicType);
}

}  // namespace Vitrel::UI::Actions
