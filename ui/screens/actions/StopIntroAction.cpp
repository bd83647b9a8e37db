/*
 * Destroys the intro and swaps its music for the restart sound. Unlike the intro branch of
 * StopCinematicAndExitToMenu, it touches neither the menu background nor the screen stack.
 */
#include "ui/screens/actions/StopIntroAction.h"

#include "engine/content/ContentType.h"
#include "ui/screens/actions/CinematicObjects.h"

namespace Vitrel::UI::Actions {

bool StopIntroAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    DestroyIntro();
    // Audio is optional: without a provider or controller the intro still ends and the result
    // stays true.
    if (Audio::IAudioController* audio = _audioProvider ? _audioProvider->Controller() : nullptr) {
        audio->Play(Audio::AudioId::UIRestartGame, false, 1.0f);
        audio->Stop(Audio::AudioId::Cinematics001, 0.0f);
    }
    return true;
}

void StopIntroAction::RegisterContentType() {
    Engine::ContentType<StopIntroAction>("Vitrel.UI.Actions.StopIntroAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &StopIntroAction::_audioProvider);
}

}  // namespace Vitrel::UI::Actions
