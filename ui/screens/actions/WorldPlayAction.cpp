/*
 * Starts the configured world and mode through the session, then plays the start sound and hides
 * the menu background. Context and session are both required before the start, while the audio,
 * the background and the stop action may be missing.
 */
#include "ui/screens/actions/WorldPlayAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/session/GameplaySessionController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"
#include "ui/screens/framework/IAnimatedBack.h"

namespace Vitrel::UI::Actions {

bool WorldPlayAction::Do(const std::shared_ptr<Data::IUIItemData>& data) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "WorldPlayAction";
    UIActionsContext& context = RequireContext(*this, kName);
    Gameplay::GameplaySessionController& session = RequireSession(*this, kName);
    // The callback outlives this run: it holds the stop action and the item
    // data itself, never this asset's fields at the time it fires.
    std::shared_ptr<AbstractUIAction> stop = _stopAction;
    // The captures are shared_ptr copies, so both objects live as long as the callback does, and
    // giving _stopAction another value later does not change a world already started.
    session.StartWorld(_gameMode, _worldIndex, 0, [stop, data] {
        if (stop) stop->Do(data);
    }, false);
    if (_audioProvider && _audioProvider->Controller())
        _audioProvider->Controller()->Play(Audio::AudioId::UIStartGameFlash, false, 1.0f);
    // Reached only once StartWorld has returned; if it throws, the menu background stays visible.
    if (IAnimatedBack* back = context.AnimatedBack()) back->Hide();
    return true;
}

void WorldPlayAction::RegisterContentType() {
    Engine::ContentType<WorldPlayAction>("Vitrel.UI.Actions.WorldPlayAction")
        .Base<AbstractUIAction>()
        .Field("_stopAction", &WorldPlayAction::_stopAction)
        .Field("_gameMode", &WorldPlayAction::_gameMode)
        .Field("_audioProvider", &WorldPlayAction::_audioProvider)
        .Field("_worldIndex", &WorldPlayAction::_worldIndex);
}

}  // namespace Vitrel::UI::Actions
