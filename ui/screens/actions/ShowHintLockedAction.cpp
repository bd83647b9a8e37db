/*
 * Fills a popup with the authored title and body, opens it under UI input and waits for an answer.
 * Do remembers an input mode for OnSubmit, which the listener calls once a player responds.
 */
#include "ui/screens/actions/ShowHintLockedAction.h"

#include "engine/content/ContentType.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/PopupTexts.h"

namespace Vitrel::UI::Actions {

bool ShowHintLockedAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "ShowHintLockedAction";
    IInputManager& input = RequireMember(RequireContext(*this, kName).InputManager(), kName, "input manager");
    Mirel::UI::IUIManager& manager = RequireManager(*this, kName);
    // The texts go into the data before Push hands that data to the screen.
    SetPopupTexts(_data, _titleText, _bodyText);
    m_listener.Listen(&input, {this, &ShowHintLockedAction::OnSubmit});
    // The mode before the current one: a menu opened over play remembers play.
    _oldInputMode = input.GetPreviousMode();
    // Must follow the read of the previous mode above; switching first would make that read
    // describe the popup's own switch.
    input.SetMode(InputMode::UI);
    manager.Push(Data::UIIdConverter::ToId(_uiId), _data);
    return true;
}

void ShowHintLockedAction::OnSubmit() {
    // Stopped before the input check, so listening ends even when the context or its input manager
    // is gone.
    m_listener.Stop();
    IInputManager* input = _context ? _context->InputManager() : nullptr;
    if (!input) return;
    if (_oldInputMode == InputMode::Game) input->SetMode(InputMode::Game);
    input->SetPreviousMode();
}

void ShowHintLockedAction::RegisterContentType() {
    Engine::ContentType<ShowHintLockedAction>("Vitrel.UI.Actions.ShowHintLockedAction")
        .Base<AbstractUIAction>()
        .Field("_uiId", &ShowHintLockedAction::_uiId)
        .Field("_data", &ShowHintLockedAction::_data)
        .Field("_titleText", &ShowHintLockedAction::_titleText)
        .Field("_bodyText", &ShowHintLockedAction::_bodyText);
}

}  // namespace Vitrel::UI::Actions
