/*
 * Shows the intro cinematic and starts the first world once a timed wait is over. Do creates the
 * cinematic, listens for its end and starts the wait as a coroutine; the wait then runs the stop
 * action and the world actions in that order. The coroutine handle is shared between the wait and
 * the destroyed handler, and whether it is still set tells a skipped intro from a finished one.
 */
#include "ui/screens/actions/PlayIntroAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "shell/frame/IUpdateProvider.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/StopIntroAction.h"
#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/IAnimatedBack.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

bool PlayIntroAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "PlayIntroAction";
    UIActionsContext& context = RequireContext(*this, kName);
    // Fetched before anything visible changes, because without a coroutine provider the wait could
    // not start the world.
    Mirel::Common::ICoroutineProvider& routines =
        RequireMember(context.CoroutineProvider(), kName, "coroutine provider");

    if (IAnimatedBack* back = context.AnimatedBack()) back->Hide();
    Engine::GameObject* instance = _cinematic ? _cinematic->Instantiate() : nullptr;
    Gameplay::Cinematic* cinematic = instance ? instance->GetComponent<Gameplay::Cinematic>() : nullptr;
    if (!cinematic) {
        Corvane::Core::Log::Error(LogID::UI(), "PlayIntroAction: the intro template carries no cinematic");
    } else {
        _cinematicInstance = Engine::Ref<Gameplay::Cinematic>(cinematic);
        cinematic->Destroyed.Add({this, &PlayIntroAction::CinematicOnDestroyed});
    }
    // Started even when the template gave no cinematic, so the world still begins after the 30
    // seconds.
    _worldRoutine = routines.StartCoroutine(WaitThenPlayWorld());
    if (_audioProvider && _audioProvider->Controller())
        _audioProvider->Controller()->Play(Audio::AudioId::Cinematics001, false, 1.0f);
    return true;
}

Base::Routine PlayIntroAction::WaitThenPlayWorld() {
    co_yield Base::WaitForSeconds(kWaitSeconds);
    // Done waiting: the intro's teardown below has nothing left to stop.
    _worldRoutine = {};
    Data::RunSingleAction(_stopIntroAction, nullptr, "_stopIntroAction", "PlayIntroAction");
    Data::RunActionList(_worldPlayActions, "_worldPlayActions", "PlayIntroAction");
}

// Runs when the cinematic's object goes, whether skipped or stopped after the full wait.
void PlayIntroAction::CinematicOnDestroyed() {
    if (Gameplay::Cinematic* cinematic = _cinematicInstance.get())
        cinematic->Destroyed.Remove({this, &PlayIntroAction::CinematicOnDestroyed});
    _cinematicInstance = {};
    // Skipped at 12 seconds, the handle is still set, so the wait is stopped and no world starts.
    // After 30 seconds it is already empty, and the routine goes on to its world actions.
    if (_worldRoutine) {
        if (_context && _context->CoroutineProvider()) _context->CoroutineProvider()->StopCoroutineObj(_worldRoutine);
        _worldRoutine = {};
    }
}

// The subscription holds a plain pointer to this action, so it must go before the action does.
PlayIntroAction::~PlayIntroAction() {
    if (Gameplay::Cinematic* cinematic = _cinematicInstance.get())
        cinematic->Destroyed.Remove({this, &PlayIntroAction::CinematicOnDestroyed});
}

void PlayIntroAction::RegisterContentType() {
    Engine::ContentType<PlayIntroAction>("Vitrel.UI.Actions.PlayIntroAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &PlayIntroAction::_audioProvider)
        .Field("_cinematic", &PlayIntroAction::_cinematic)
        .Field("_stopIntroAction", &PlayIntroAction::_stopIntroAction)
        .Field("_worldPlayActions", &PlayIntroAction::_worldPlayActions);
}

}  // namespace Vitrel::UI::Actions
