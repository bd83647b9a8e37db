/*
 * Turns clicks on whichever buttons are assigned into menu input events. Awake makes the
 * connections and a click then raises its event directly, with nothing queued or polled in
 * between.
 */
#include "ui/screens/generic/UIInput.h"

#include "base/Exceptions.h"

namespace Vitrel::UI {

// IUIInput is not in the initialiser list, so that base starts fresh in the copy and takes nothing
// over from the source.
UIInput::UIInput(const UIInput& other)
    : Cloneable(other),
      _submitButton(other._submitButton),
      _cancelButton(other._cancelButton),
      _pauseButton(other._pauseButton),
      _restartButton(other._restartButton),
      _prevVButton(other._prevVButton),
      _nextVButton(other._nextVButton),
      _prevHButton(other._prevHButton),
      _nextHButton(other._nextHButton),
      _nonactive(other._nonactive),
      m_isActive(other.m_isActive) {}

void UIInput::Awake() {
    // The click handler holds a reference to the event, not a copy, so this object must outlive
    // the connection.
    auto hook = [this](const Engine::Ref<Engine::Button>& button, Base::Event<>& event) {
        if (button) button->onClick().Add(Base::Delegate<void()>::Bound(this, [&event] { event.Invoke(); }));
    };
    hook(_restartButton, Restart);
    hook(_submitButton, Submit);
    hook(_cancelButton, Cancel);
    hook(_pauseButton, Pause);
    hook(_prevVButton, PrevV);
    hook(_nextVButton, NextV);
    hook(_prevHButton, PrevH);
    hook(_nextHButton, NextH);
    if (_nonactive) _nonactive->onClick().Add({this, &UIInput::RaiseNonactive});
}

// Listeners of NextH hear this button as well as _nextHButton.
void UIInput::RaiseNonactive() {
    PageDown.Invoke();
    PageUp.Invoke();
    TabLeft.Invoke();
    TabRight.Invoke();
    NextH.Invoke();
}

Engine::Vector2 UIInput::Direction() const { throw Base::NotImplementedException("UIInput.Direction"); }
IInputVariant* UIInput::ActiveInputVariant() const { throw Base::NotImplementedException("UIInput.ActiveInputVariant"); }
ActiveInputType UIInput::LastActiveInputType() { throw Base::NotImplementedException("UIInput.LastActiveInputType"); }

}  // namespace Vitrel::UI
