/*
 * Fills two hints from the content, lets menu input run the content's lists from activation on,
 * and on closing hides the hints before waiting one frame.
 */
#include "ui/menus/firstgen/EmptyScreenWithHints.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::UI {

void EmptyScreenWithHints::OnIniting(std::shared_ptr<Data::Content::UIContentData> data) {
    if (!data) return;
    Components::SetUpHint(_rightHint.get(), data->RightHint());
    Components::SetUpHint(_leftHint.get(), data->LeftHint());
}

void EmptyScreenWithHints::Activate() {
    // The lambda reads _data at each event, not once at activation.
    m_route.Subscribe(_input, this, [this] { return _data.get(); });
}

Base::Routine EmptyScreenWithHints::OnShowing() { co_yield Base::NextFrame{}; }

Base::Routine EmptyScreenWithHints::OnHiding() {
    if (_rightHint) _rightHint->gameObject()->SetActive(false);
    if (_leftHint) _leftHint->gameObject()->SetActive(false);
    co_yield Base::NextFrame{};
}

}  // namespace Vitrel::UI
