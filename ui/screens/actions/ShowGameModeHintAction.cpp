/*
 * Opens the popup for one game mode and gives input back when the shared dismissal event fires. Do
 * subscribes CloseHint to that event, and CloseHint or the destructor takes it off again;
 * m_waiting records whether the subscription exists.
 */
#include "ui/screens/actions/ShowGameModeHintAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/entities/PopupInGameScreenEvents.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

using Events = Gameplay::PopupInGameScreenEvents;

bool ShowGameModeHintAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "ShowGameModeHintAction";
    // The mode is compared before the input and UI managers are needed, so a mismatch leaves
    // input, event and screen stack untouched.
    if (RequireSession(*this, kName).GameMode() != m_gameMode) return false;
    IInputManager& input = RequireMember(RequireContext(*this, kName).InputManager(), kName, "input manager");
    Mirel::UI::IUIManager& manager = RequireManager(*this, kName);
    // One wait at a time: a second show does not double the restore.
    if (!m_waiting) Events::OnPopupDismissed.Add({this, &ShowGameModeHintAction::CloseHint});
    m_waiting = true;
    input.SetMode(InputMode::UI);
    manager.Push(Data::UIIdConverter::ToId(Data::VitrelUIId::PopupDarkBackground), m_data);
    return true;
}

// Any dismissal raised on the event ends the wait, as the event passes no popup to compare.
// Unsubscribing here lets the next Do subscribe afresh.
void ShowGameModeHintAction::CloseHint() {
    Events::OnPopupDismissed.Remove({this, &ShowGameModeHintAction::CloseHint});
    m_waiting = false;
    if (_context && _context->InputManager()) _context->InputManager()->SetPreviousMode();
}

// The event outlives this action and holds a raw pointer to it, so a subscription still open must
// go before the object does.
ShowGameModeHintAction::~ShowGameModeHintAction() {
    if (m_waiting) Events::OnPopupDismissed.Remove({this, &ShowGameModeHintAction::CloseHint});
}

void ShowGameModeHintAction::RegisterContentType() {
    Engine::ContentType<ShowGameModeHintAction>("Vitrel.UI.Actions.ShowGameModeHintAction")
        .Base<AbstractUIAction>()
        .Field("m_gameMode", &ShowGameModeHintAction::m_gameMode)
        .Field("m_data", &ShowGameModeHintAction::m_data);
}

}  // namespace Vitrel::UI::Actions
