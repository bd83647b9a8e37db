/*
 * Undoes a pause in two phases: the context and its four services are looked up first, each lookup
 * throwing on a null, and only then are the shared pause flag, time, input, rumble and audio
 * changed.
 */
#include "ui/screens/actions/ExitToMainMenuAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "input/UIContentDataHolder.h"
#include "shell/audio/IAudioController.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/IRumbleController.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

using Corvane::Core::Log;

bool ExitToMainMenuAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "ExitToMainMenuAction";
    UIActionsContext& context = RequireContext(*this, kName);
    // Every service is asked for before anything changes, so a missing one
    // leaves the game as paused as it was.
    ITimeController& time = RequireMember(context.TimeController(), kName, "time controller");
    IInputManager& input = RequireMember(context.InputManager(), kName, "input manager");
    IRumbleController& rumble = RequireMember(context.RumbleController(), kName, "rumble controller");
    Audio::IAudioController& audio = RequireMember(context.AudioController(), kName, "audio controller");

    // The flag belongs to a shared holder, not to the context, so it has no lookup among those
    // above and is cleared only after they have all succeeded.
    Input::UIContentDataHolder::GetInstance().IsPaused = false;
    time.UnPause();
    // Input goes to the UI mode even though time runs again, so the player is left controlling
    // menus.
    input.SetMode(InputMode::UI);
    rumble.Unpause();
    audio.UnPauseAll();
    Log::Info(LogID::UI(), "ExitToMainMenuAction Game unpaused");
    return true;
}

void ExitToMainMenuAction::RegisterContentType() {
    Engine::ContentType<ExitToMainMenuAction>("Vitrel.UI.Actions.ExitToMainMenuAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
