/*
 * Joins the results of earlier tasks: the session controller is built from the bag and the UI
 * data, then the components task's actions context receives the controllers, and the tutorial,
 * sound bridge and focus listener get the bag or its audio controller. All three contexts must be
 * set before the task starts.
 */
#include "shell/startup/InitGameplayTask.h"

#include "shell/audio/AnimatorSoundBridge.h"
#include "shell/startup/StartupNeighbours.h"

namespace Vitrel {

void InitGameplayTask::SetContext(const Mirel::Initialize::TaskPtr& context) {
    if (auto services = std::dynamic_pointer_cast<CreateServicesTask>(context))
        _context = services;
    else if (auto components = std::dynamic_pointer_cast<InitComponentsTask>(context))
        _initComponentsTaskContext = components;
    else if (auto ui = std::dynamic_pointer_cast<InitUITask>(context))
        _initUITaskContext = ui;
}

Base::Routine InitGameplayTask::DoStart() {
    StartupNeighbours& neighbours = StartupNeighbours::Current();
    const std::shared_ptr<Vitrel::Services>& bag = _context->Services();
    Vitrel::Services& services = *bag;

    services.GameplaySessionController = neighbours.CreateGameplaySessionController(services, _initUITaskContext->UIData());

    IUIActionsContext& actions = *_initComponentsTaskContext->UIActionsContext();
    actions.SetGameplaySessionController(services.GameplaySessionController.get());
    actions.SetTimeController(services.TimeController.get());
    actions.SetInputManager(services.InputManager.get());
    actions.SetRumbleController(services.RumbleController.get());
    actions.SetAudioController(services.AudioController);

    ITutorialManager& tutorial = neighbours.TutorialManager();
    tutorial.SetServices(bag);
    tutorial.Activate();

    Audio::AnimatorSoundBridge::SetServices(services.AudioController);
    neighbours.SetFocusListenerServices(bag);

    if (Inited.HasHandlers()) Inited.Invoke();
    // No co_ keyword appears in this method, so its body runs at once when called; the empty
    // routine then makes InitTask::Run wait one frame before the callback.
    return {};
}

}  // namespace Vitrel
