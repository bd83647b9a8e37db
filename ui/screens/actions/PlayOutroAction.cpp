/*
 * Plays the outro cinematic with its music and reports its end to whoever listens to Stopped. Do
 * runs the preparatory action, creates the cinematic and starts a timed wait, which ends by
 * running the stop action. The report itself comes from the cinematic's destroyed handler and not
 * from the wait, so a skipped outro and a finished one reach listeners by the same path.
 */
#include "ui/screens/actions/PlayOutroAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "shell/frame/IUpdateProvider.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/StopOutroAction.h"
#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/IAnimatedBack.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

bool PlayOutroAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "PlayOutroAction";
    UIActionsContext& context = RequireContext(*this, kName);
    Mirel::Common::ICoroutineProvider& routines =
        RequireMember(context.CoroutineProvider(), kName, "coroutine provider");

    // Runs after the context and coroutine checks, so a missing service is found before the
    // preparatory action has changed anything.
    Data::RunSingleAction(_preAction, nullptr, "_preAction", kName);
    if (IAnimatedBack* back = context.AnimatedBack()) back->Hide();
    Engine::GameObject* instance = _cinematic ? _cinematic->Instantiate() : nullptr;
    Gameplay::Cinematic2* cinematic = instance ? instance->GetComponent<Gameplay::Cinematic2>() : nullptr;
    if (!cinematic) {
        Corvane::Core::Log::Error(LogID::UI(), "PlayOutroAction: the outro template carries no cinematic");
    } else {
        _cinematicInstance = Engine::Ref<Gameplay::Cinematic2>(cinematic);
        cinematic->Destroyed.Add({this, &PlayOutroAction::CinematicOnDestroyed});
    }
    _worldRoutine = routines.StartCoroutine(WaitThenStop());
    // Sound is optional: without a provider or controller the outro runs silently.
    if (_audioProvider && _audioProvider->Controller()) {
        _audioProvider->Controller()->Play(Audio::AudioId::Cinematics002, false, 1.0f);
        _audioProvider->Controller()->TurnOffLowpassOnMusic(0.2f);
    }
    return true;
}

Base::Routine PlayOutroAction::WaitThenStop() {
    co_yield Base::WaitForSeconds(kWaitSeconds);
    // Emptied before the stop action runs: if that brings the cinematic down, the destroyed
    // handler finds no routine and does not stop the one still executing.
    _worldRoutine = {};
    Data::RunSingleAction(_stopOutroAction, nullptr, "_stopOutroAction", "PlayOutroAction");
}

// The argument is passed on unchanged to Stopped, where true tells listeners not to continue.
void PlayOutroAction::CinematicOnDestroyed(bool needBreakActionPipeline) {
    if (Gameplay::Cinematic2* cinematic = _cinematicInstance.get())
        cinematic->Destroyed.Remove({this, &PlayOutroAction::CinematicOnDestroyed});
    _cinematicInstance = {};
    if (_worldRoutine) {
        if (_context && _context->CoroutineProvider()) _context->CoroutineProvider()->StopCoroutineObj(_worldRoutine);
        _worldRoutine = {};
    }
    // Invoked last, when the reference and the routine are already cleared, so a listener that
    // starts something new meets no leftovers of this run.
    Stopped.Invoke(needBreakActionPipeline);
}

// Unsubscribes so that a cinematic outliving this action does not call into a destroyed object.
PlayOutroAction::~PlayOutroAction() {
    if (Gameplay::Cinematic2* cinematic = _cinematicInstance.get())
        cinematic->Destroyed.Remove({this, &PlayOutroAction::CinematicOnDestroyed});
}

void PlayOutroAction::RegisterContentType() {
    Engine::ContentType<PlayOutroAction>("Vitrel.UI.Actions.PlayOutroAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &PlayOutroAction::_audioProvider)
        .Field("_cinematic", &PlayOutroAction::_cinematic)
        .Field("_stopOutroAction", &PlayOutroAction::_stopOutroAction)
        .Field("_preAction", &PlayOutroAction::_preAction);
}

}  // namespace Vitrel::UI::Actions
