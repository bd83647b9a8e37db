#include "ui/menus/firstgen/GameOverCountUI.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::UI {

void GameOverCountUI::OnIniting(std::shared_ptr<Data::Content::UIContentData> data) {
    if (!data) return;
    Components::SetUpHint(_rightHint.get(), data->RightHint());
    Components::SetUpHint(_leftHint.get(), data->LeftHint());
}

void GameOverCountUI::Activate() { Route(true); }

void GameOverCountUI::Route(bool add) {
    if (add && (_routed || !_input)) return;
    IUIInput* input = add ? _input : _routed;
    if (!input) return;
    if (add) {
        input->Submit.Add({this, &GameOverCountUI::OnSubmit});
        input->Cancel.Add({this, &GameOverCountUI::OnCancel});
        input->Restart.Add({this, &GameOverCountUI::OnRestart});
        input->Pause.Add({this, &GameOverCountUI::OnPause});
        _routed = input;
    } else {
        input->Submit.Remove({this, &GameOverCountUI::OnSubmit});
        input->Cancel.Remove({this, &GameOverCountUI::OnCancel});
        input->Restart.Remove({this, &GameOverCountUI::OnRestart});
        input->Pause.Remove({this, &GameOverCountUI::OnPause});
        _routed = nullptr;
    }
}

void GameOverCountUI::OnSubmit() {
    if (_data) _data->Submit();
}

void GameOverCountUI::OnCancel() {
    if (_data) _data->Cancel();
}

void GameOverCountUI::OnRestart() {
    if (_data) _data->Restart();
}

void GameOverCountUI::OnPause() {
    if (_data) _data->Pause();
}

Base::Routine GameOverCountUI::OnShowing() { co_yield Base::NextFrame{}; }

// The hints go in the frame the screen closes, before its object does.
Base::Routine GameOverCountUI::OnHiding() {
    if (_leftHint) _leftHint->gameObject()->SetActive(false);
    if (_rightHint) _rightHint->gameObject()->SetActive(false);
    co_yield Base::NextFrame{};
}

}  // namespace Vitrel::UI
