#include "ui/menus/firstgen/GameOverCountUI.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::UI {

void GameOverCountUI::OnIniting(std::shared_ptr<Data::Content::UIContentData> data) {
    if (!data) return;
    Components::SetUpHint(_rightHint.get(), data->RightHint());
    Components::SetUpHint(_leftHint.get(), data->LeftHint());
}

void GameOverCountUI::Activate() {
    m_route.Subscribe(_input, this, [this] { return _data.get(); });
}

Base::Routine GameOverCountUI::OnShowing() { co_yield Base::NextFrame{}; }

// The hints go in the frame the screen closes, before its object does.
Base::Routine GameOverCountUI::OnHiding() {
    if (_leftHint) _leftHint->gameObject()->SetActive(false);
    if (_rightHint) _rightHint->gameObject()->SetActive(false);
    co_yield Base::NextFrame{};
}

}  // namespace Vitrel::UI
