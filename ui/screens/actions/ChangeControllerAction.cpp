/*
 * Pushes a notice over the current screen and puts input and time back when a player answers. Do
 * saves the input mode and the screen id, starts the listener, switches input to UI and pushes the
 * notice. OnSubmit, called on Submit or Cancel from either player, uses the two saved values to
 * decide whether time resumes and which mode to set.
 */
#include "ui/screens/actions/ChangeControllerAction.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

using Corvane::Core::Log;
using Data::VitrelUIId;

const char* InputModeName(InputMode mode) {
    switch (mode) {
        case InputMode::Disabled: return "Disabled";
        case InputMode::UI: return "UI";
        case InputMode::Game: return "Game";
    }
    return "Unknown";
}

bool ChangeControllerAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    constexpr const char* kName = "ChangeControllerAction";
    UIActionsContext& context = RequireContext(*this, kName);
    IInputManager& input = RequireMember(context.InputManager(), kName, "input manager");
    ITimeController& time = RequireMember(context.TimeController(), kName, "time controller");
    Mirel::UI::IUIManager& manager = RequireManager(*this, kName);
    // Mode and screen are read before the authored list below runs, so whatever that list changes
    // does not alter the values saved for the answer.
    const InputMode mode = input.GetMode();
    const VitrelUIId current = Data::UIIdConverter::ToEnum(manager.GetCurrentUiId());
    Log::Info(LogID::UI(), "ChangeControllerAction Do InputMode {0}", InputModeName(mode));
    Log::Info(LogID::UI(), "ChangeControllerAction Do VitrelUIId {0}", Data::ToString(current));
    // A notice that is already the current screen is not pushed again. A second run would save the
    // notice's own id and the UI mode over the values OnSubmit needs.
    if (current == _uiId || !IsEnabledOnPlatform()) return false;

    Data::RunActionList(_beforeShowHintActions, "_beforeShowHintActions", kName);
    LastInputMode = mode;
    LastVitrelUIId = current;
    m_listener.Listen(&input, {this, &ChangeControllerAction::OnSubmit});
    input.SetMode(InputMode::UI);
    manager.Push(Data::UIIdConverter::ToId(_uiId), _data);
    // Over Start or GameplayMain time stops and _afterShowHintActions is skipped. Over another
    // screen, such as Pause, time keeps its state and that list runs straight after the push.
    if (LastVitrelUIId == VitrelUIId::Start || LastVitrelUIId == VitrelUIId::GameplayMain) {
        time.Pause();
        return true;
    }
    Data::RunActionList(_afterShowHintActions, "_afterShowHintActions", kName);
    return true;
}

void ChangeControllerAction::OnSubmit() {
    // Ends the listening first, so one answer resumes time once and the other player's later
    // answer does nothing.
    m_listener.Stop();
    Log::Info(LogID::UI(), "ChangeControllerAction OnDestroy InputMode {0}", InputModeName(LastInputMode));
    Log::Info(LogID::UI(), "ChangeControllerAction OnDestroy VitrelUIId {0}", Data::ToString(LastVitrelUIId));
    if (!_context) return;
    // The same two screens as in Do, so time is resumed just where this action paused it.
    if (LastVitrelUIId == VitrelUIId::GameplayMain || LastVitrelUIId == VitrelUIId::Start)
        if (ITimeController* time = _context->TimeController()) time->UnPause();
    // Over Pause the mode becomes UI whatever was saved. Over GameplayMain with Game saved, Game
    // comes back.
    if (IInputManager* input = _context->InputManager())
        input->SetMode(LastVitrelUIId == VitrelUIId::Pause ? InputMode::UI : LastInputMode);
}

void ChangeControllerAction::RegisterContentType() {
    Engine::ContentType<ChangeControllerAction>("Vitrel.UI.Actions.ChangeControllerAction")
        .Base<AbstractUIAction>()
        .Field("_uiId", &ChangeControllerAction::_uiId)
        .Field("_hintId", &ChangeControllerAction::_hintId)
        .Field("_data", &ChangeControllerAction::_data)
        .Field("_beforeShowHintActions", &ChangeControllerAction::_beforeShowHintActions)
        .Field("_afterShowHintIfShownActions", &ChangeControllerAction::_afterShowHintIfShownActions)
        .Field("_afterShowHintActions", &ChangeControllerAction::_afterShowHintActions);
}

}  // namespace Vitrel::UI::Actions
