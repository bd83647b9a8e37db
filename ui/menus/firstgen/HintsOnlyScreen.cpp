/*
 * Fills the hints, picks the input and links it to the routes. The context has to be set before
 * Activate: with a null input Subscribe does nothing.
 */
#include "ui/menus/firstgen/HintsOnlyScreen.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::UI {

void HintsOnlyScreen::OnIniting(std::shared_ptr<Content> data) {
    if (!data) return;
    Components::SetUpHint(_rightHint.get(), data->RightHint());
    Components::SetUpHint(_leftHint.get(), data->LeftHint());
}

// A route already subscribed keeps the input it was given; a new one is taken up at the next
// Subscribe after an Unsubscribe.
void HintsOnlyScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    if (!context)
        _input = nullptr;
    else
        _input = m_source == InputSource::PlayerOne ? context->InputPlayerOne() : context->UIInput();
}

void HintsOnlyScreen::Activate() {
    m_route.Subscribe(_input, this, [this] { return _data.get(); });
}

Base::Routine HintsOnlyScreen::OnShowing() { co_yield Base::NextFrame{}; }

// The hints go in the frame the screen closes, before its object does.
Base::Routine HintsOnlyScreen::OnHiding() {
    if (_leftHint) _leftHint->gameObject()->SetActive(false);
    if (_rightHint) _rightHint->gameObject()->SetActive(false);
    co_yield Base::NextFrame{};
}

}  // namespace Vitrel::UI
