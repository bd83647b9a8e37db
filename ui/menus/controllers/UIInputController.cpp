#include "ui/menus/controllers/UIInputController.h"

namespace Vitrel::UI::Controllers {

UIInputController::~UIInputController() { UIInputController::Dispose(); }

void UIInputController::RegisterInput(IUIInput* input) {
    if (!input) return;
    SubscribeInput(input);
    _inpust.push_back(input);
}

void UIInputController::SubscribeInput(IUIInput* input) {
    input->Submit.Add({this, &UIInputController::OnSubmit});
    input->Cancel.Add({this, &UIInputController::OnCancel});
    input->Pause.Add({this, &UIInputController::OnPause});
    input->Score.Add({this, &UIInputController::OnScore});
    input->NextV.Add({this, &UIInputController::OnNextV});
    input->PrevV.Add({this, &UIInputController::OnPrevV});
    input->NextH.Add({this, &UIInputController::OnNextH});
    input->PrevH.Add({this, &UIInputController::OnPrevH});
}

void UIInputController::UnsubscribeInput(IUIInput* input) {
    input->Submit.Remove({this, &UIInputController::OnSubmit});
    input->Cancel.Remove({this, &UIInputController::OnCancel});
    input->Pause.Remove({this, &UIInputController::OnPause});
    input->Score.Remove({this, &UIInputController::OnScore});
    input->NextV.Remove({this, &UIInputController::OnNextV});
    input->PrevV.Remove({this, &UIInputController::OnPrevV});
    input->NextH.Remove({this, &UIInputController::OnNextH});
    input->PrevH.Remove({this, &UIInputController::OnPrevH});
}

void UIInputController::Dispose() {
    for (IUIInput* input : _inpust) UnsubscribeInput(input);
    _inpust.clear();
}

void UIInputController::OnSubmit() {
    if (!_canHandle) return;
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
