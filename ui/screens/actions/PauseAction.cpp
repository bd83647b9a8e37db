/*
 * Freezes the running game for a menu in one pass: it checks the shared paused flag, gathers its
 * services from the action context, sets the flag and then switches each service over. The flag
 * sits in a single holder shared by the whole program, so it outlives this action and any one
 * screen.
 */
#include "ui/screens/actions/PauseAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "input/UIContentDataHolder.h"
#include "shell/audio/IAudioController.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/IRumbleController.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/GlobalDarkenator.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

using Corvane::Core::Log;

bool PauseAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    Input::UIContentDataHolder& holder = Input::UIContentDataHolder::GetInstance();
    // Leaving before the lookups lets a repeated pause succeed even where a service is missing.
    if (holder.IsPaused) return true;
    constexpr const char* kName = "PauseAction";
    UIActionsContext& context = RequireContext(*this, kName);
    // All asked for before the flag is set, so a missing service never
    // leaves the game marked paused while it runs.
    ITimeController& time = RequireMember(context.TimeController(), kName, "time controller");
    IInputManager& input = RequireMember(context.InputManager(), kName, "input manager");
    IRumbleController& rumble = RequireMember(context.RumbleController(), kName, "rumble controller");
    Audio::IAudioController& audio = RequireMember(context.AudioController(), kName, "audio controller");

    holder.IsPaused = true;
    time.Pause();
    input.SetMode(InputMode::UI);
    rumble.Pause();
    audio.PauseAll();
    // The dimmer is optional, unlike the four services: without one the game still pauses.
    if (GlobalDarkenator::Exists()) GlobalDarkenator::Instance()->Show(true);
    Log::Info(LogID::UI(), "Game paused");
    return true;
}

void PauseAction::RegisterContentType() {
    Engine::ContentType<PauseAction>("Vitrel.UI.Actions.PauseAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
