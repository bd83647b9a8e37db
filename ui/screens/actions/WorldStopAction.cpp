/*
 * Takes the player from a running world back to a menu screen. Once the services are in hand, time
 * resumes, the menu background returns, the session ends, menu music starts, input goes back to
 * single player and the stack is cleared down to _targetUI.
 */
#include "ui/screens/actions/WorldStopAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/session/GameplaySessionController.h"
#include "input/PlayerInputManager.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"
#include "ui/screens/actions/UIStackCleaning.h"
#include "ui/screens/framework/IAnimatedBack.h"

namespace Vitrel::UI::Actions {

bool WorldStopAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "WorldStopAction";
    UIActionsContext& context = RequireContext(*this, kName);
    // Everything is asked for first, so a wiring fault leaves the world running.
    ITimeController& time = RequireMember(context.TimeController(), kName, "time controller");
    IInputManager& input = RequireMember(context.InputManager(), kName, "input manager");
    Mirel::UI::IUIManager& manager = RequireManager(*this, kName);
    Gameplay::GameplaySessionController& session = RequireSession(*this, kName);

    // The world may be left while paused, so time is set running before the menu takes over.
    time.UnPause();
    if (IAnimatedBack* back = context.AnimatedBack()) back->Show();
    session.EndGameplay(true);
    // Audio comes from this action's own provider, not the context; without it the world still
    // ends, silently.
    if (_audioProvider && _audioProvider->Controller()) {
        Audio::IAudioController& audio = *_audioProvider->Controller();
        audio.Play(_music, true, 1.0f);
        audio.Play(Audio::AudioId::UIRestartGame, false, 1.0f);
    }
    if (Input::PlayerInputManager::Exists()) Input::PlayerInputManager::Instance()->SingleplayerBindState();
    input.SwitchToSingle(true);
    // Comes last because it can raise: when _targetUI is not on the stack the world has already
    // ended, but no screen has been popped.
    CleanUIStack(manager, {_targetUI});
    return true;
}

void WorldStopAction::RegisterContentType() {
    Engine::ContentType<WorldStopAction>("Vitrel.UI.Actions.WorldStopAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &WorldStopAction::_audioProvider)
        .Field("_music", &WorldStopAction::_music)
        .Field("_targetUI", &WorldStopAction::_targetUI);
}

}  // namespace Vitrel::UI::Actions
