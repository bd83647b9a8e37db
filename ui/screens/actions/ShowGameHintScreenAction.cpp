/*
 * Shows a hint once over a paused game and runs authored action lists around it. Do either opens
 * the popup and returns, leaving the rest to CloseHint, or skips the popup and runs the after-show
 * list at once. CloseHint is reached through the listener and undoes the pause and the input mode
 * before running its lists. The progression data decides which path is taken.
 */
#include "ui/screens/actions/ShowGameHintScreenAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"

namespace Vitrel::UI::Actions {

bool ShowGameHintScreenAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "ShowGameHintScreenAction";
    UIActionsContext& context = RequireContext(*this, kName);
    // All services are resolved before the first list runs, so a missing one is met before time,
    // input or progression has been touched.
    IInputManager& input = RequireMember(context.InputManager(), kName, "input manager");
    ITimeController& time = RequireMember(context.TimeController(), kName, "time controller");
    Mirel::UI::IUIManager& manager = RequireManager(*this, kName);
    Gameplay::GameplaySessionController& session = RequireSession(*this, kName);

    // Runs even when the hint is then skipped. For a new hint the order is before, popup,
    // if-shown, after; on a later run with the same hint it is before, after.
    Data::RunActionList(_beforeShowHintActions, "_beforeShowHintActions", kName);
    Gameplay::GameplayProgression* progression = session.GameplayProgression();
    _progressionData = progression ? progression->ProgressionData : nullptr;
    // Without progression data there is nowhere to record the hint, so it is treated like one
    // already shown.
    if (!_progressionData || _progressionData->ShownHintsListContains(_hintId) ||
        Gameplay::GameModeExtensions::IsEndlessOrTimeAttack(session.GameMode())) {
        Data::RunActionList(_afterShowHintActions, "_afterShowHintActions", kName);
        return true;
    }
    // Recorded on opening, not on closing, so a hint left unanswered still counts as shown.
    _progressionData->addToShownHintsList(_hintId);
    m_listener.Listen(&input, {this, &ShowGameHintScreenAction::CloseHint});
    input.SetMode(InputMode::UI);
    time.Pause();
    manager.Push(Data::UIIdConverter::ToId(_uiId), _data);
    return true;
}

// Stops listening first, so the answer that closed this hint cannot close it again. The lists come
// last: an action there that pauses or changes the input mode is not undone by this close.
void ShowGameHintScreenAction::CloseHint() {
    m_listener.Stop();
    if (_context && _context->TimeController()) _context->TimeController()->UnPause();
    if (_context && _context->InputManager()) _context->InputManager()->SetPreviousMode();
    Data::RunActionList(_afterShowHintIfShownActions, "_afterShowHintIfShownActions", "ShowGameHintScreenAction");
    Data::RunActionList(_afterShowHintActions, "_afterShowHintActions", "ShowGameHintScreenAction");
}

void ShowGameHintScreenAction::RegisterContentType() {
    Engine::ContentType<ShowGameHintScreenAction>("Vitrel.UI.Actions.ShowGameHintScreenAction")
        .Base<AbstractUIAction>()
        .Field("_uiId", &ShowGameHintScreenAction::_uiId)
        .Field("_hintId", &ShowGameHintScreenAction::_hintId)
        .Field("_data", &ShowGameHintScreenAction::_data)
        .Field("_beforeShowHintActions", &ShowGameHintScreenAction::_beforeShowHintActions)
        .Field("_afterShowHintIfShownActions", &ShowGameHintScreenAction::_afterShowHintIfShownActions)
        .Field("_afterShowHintActions", &ShowGameHintScreenAction::_afterShowHintActions);
}

}  // namespace Vitrel::UI::Actions
