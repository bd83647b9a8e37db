/*
 * Connects each registered input to the private handlers through one table of event and handler
 * pairs, which subscribing and unsubscribing both walk, so the two cannot drift apart. The
 * handlers test the routing switch when an event arrives, then pass it on to the selector or a
 * callback, whichever is set.
 */
#include "ui/menus/controllers/UIInputController.h"

namespace Vitrel::UI::Controllers {

// Any derived part is already gone here, so Dispose ends up in this class's UnsubscribeInput; a
// derived class with subscriptions of its own must undo them earlier.
UIInputController::~UIInputController() { UIInputController::Dispose(); }

void UIInputController::RegisterInput(IUIInput* input) {
    if (!input) return;
    SubscribeInput(input);
    _inpust.push_back(input);
}

const std::array<UIInputController::Route, 8>& UIInputController::Routes() {
    static const std::array<Route, 8> routes{{
        {&IUIInput::Submit, &UIInputController::OnSubmit},
        {&IUIInput::Cancel, &UIInputController::OnCancel},
        {&IUIInput::Pause, &UIInputController::OnPause},
        {&IUIInput::Score, &UIInputController::OnScore},
        {&IUIInput::NextV, &UIInputController::OnNextV},
        {&IUIInput::PrevV, &UIInputController::OnPrevV},
        {&IUIInput::NextH, &UIInputController::OnNextH},
        {&IUIInput::PrevH, &UIInputController::OnPrevH},
    }};
    return routes;
}

void UIInputController::SubscribeInput(IUIInput* input) {
    for (const auto& [event, handler] : Routes()) (input->*event).Add({this, handler});
}

// The pair must equal the one given to Add: same controller, same handler.
void UIInputController::UnsubscribeInput(IUIInput* input) {
    for (const auto& [event, handler] : Routes()) (input->*event).Remove({this, handler});
}

void UIInputController::Dispose() {
    // An input registered twice is listed twice and so is unsubscribed twice.
    for (IUIInput* input : _inpust) UnsubscribeInput(input);
    _inpust.clear();
}

void UIInputController::OnSubmit() {
    if (!_canHandle) return;
    // The selector is read after the callback, so a callback that replaces or clears it decides
    // who gets this same Submit.
    if (_submit) _submit();
    if (_selector) _selector->Submit();
}

void UIInputController::OnCancel() {
    if (_canHandle && _cancel) _cancel();
}

void UIInputController::OnPause() {
    if (_canHandle && _pause) _pause();
}

void UIInputController::OnScore() {
    if (_canHandle && _score) _score();
}

void UIInputController::OnNextV() {
    if (_canHandle && _selector) _selector->Next(InputDirection::Vertical);
}

void UIInputController::OnPrevV() {
    if (_canHandle && _selector) _selector->Prev(InputDirection::Vertical);
}

void UIInputController::OnNextH() {
    if (_canHandle && _selector) _selector->Next(InputDirection::Horizontal);
}

void UIInputController::OnPrevH() {
    if (_canHandle && _selector) _selector->Prev(InputDirection::Horizontal);
}

}  // namespace Vitrel::UI::Controllers
