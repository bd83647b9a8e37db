/*
 * Undoes a pause across the shared services: the paused flag, time, input mode, rumble, audio, UI
 * input and the darkening. The context's services and the manager are required before the first
 * change, so a wiring fault leaves the game paused as a whole and not half resumed. The stack's UI
 * context and the darkening are optional and are skipped when absent.
 */
#include "ui/screens/actions/UnPauseAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "input/UIContentDataHolder.h"
#include "shell/audio/IAudioController.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/IRumbleController.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/GlobalDarkenator.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

using Corvane::Core::Log;

bool UnPauseAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "UnPauseAction";
    UIActionsContext& context = RequireContext(*this, kName);
    ITimeController& time = RequireMember(context.TimeController(), kName, "time controller");
    IInputManager& input = RequireMember(context.InputManager(), kName, "input manager");
    IRumbleController& rumble = RequireMember(context.RumbleController(), kName, "rumble controller");
    Audio::IAudioController& audio = RequireMember(context.AudioController(), kName, "audio controller");
    Mirel::UI::IUIManager& manager = RequireManager(*this, kName);

    Input::UIContentDataHolder::GetInstance().IsPaused = false;
    time.UnPause();
    // Nothing is popped here, so the choice rests on the screen that is current right now. A pause
    // menu still on top takes the default branch, not the GameplayMain one.
    switch (Data::UIIdConverter::ToEnum(manager.GetCurrentUiId())) {
        case Data::VitrelUIId::GameplayMain:
            input.SetMode(InputMode::Game);
            break;
        case Data::VitrelUIId::PopupDarkBackground:
            // The popup keeps menu input; gameplay becomes the mode its
            // closing returns to.
            input.SetMode(InputMode::Game);
            // The order of the two calls matters: swapped, gameplay input would be live under the
            // popup, and closing it would return to menu input.
            input.SetMode(InputMode::UI);
            break;
        default:
            input.SetPreviousMode();
            break;
    }
    rumble.Unpause();
    audio.UnPauseAll();
    // Only a DummyUIManager is asked for a UI context; with another manager, or no context, the UI
    // input stays as it is.
    if (auto* stack = dynamic_cast<DummyUIManager*>(&manager); stack && stack->UIContext()) {
        UIContext& ui = *stack->UIContext();
        ui.SetUIInput(ui.InputPlayerOne());
    }
    if (GlobalDarkenator::Exists()) GlobalDarkenator::Instance()->Show(false);
    Log::Info(LogID::UI(), "Game unpaused");
    return true;
}

void UnPauseAction::RegisterContentType() {
    Engine::ContentType<UnPauseAction>("Vitrel.UI.Actions.UnPauseAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
