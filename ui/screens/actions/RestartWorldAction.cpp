/*
 * Sets time running again, plays the restart sound and has the gameplay session restart the world.
 * The time controller and session are required, while the sound is played only if its provider has
 * a controller.
 */
#include "ui/screens/actions/RestartWorldAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"

namespace Vitrel::UI::Actions {

bool RestartWorldAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "RestartWorldAction";
    ITimeController& time = RequireMember(RequireContext(*this, kName).TimeController(), kName, "time controller");
    Gameplay::GameplaySessionController& session = RequireSession(*this, kName);
    // Time is released only after both required services are found, so a failed lookup leaves the
    // pause as it was.
    time.UnPause();
    if (_audioControllerProvider && _audioControllerProvider->Controller())
        _audioControllerProvider->Controller()->Play(Audio::AudioId::UIRestartGame, false, 1.0f);
    // Comes last, once time runs and the sound has been asked for.
    session.RestartWorld();
    return true;
}

void RestartWorldAction::RegisterContentType() {
    Engine::ContentType<RestartWorldAction>("Vitrel.UI.Actions.RestartWorldAction")
        .Base<AbstractUIAction>()
        .Field("_audioControllerProvider", &RestartWorldAction::_audioControllerProvider);
}

}  // namespace Vitrel::UI::Actions
