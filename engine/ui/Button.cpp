/*
 * Raises the click event for left clicks and submits, both through Press, which ignores them while
 * the button is inactive or not interactable. A submit also shows the pressed state for a moment,
 * timed by a coroutine.
 */
#include "engine/ui/Button.h"

#include "engine/runtime/Time.h"

namespace Engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // The click may have disabled or deactivated the button.
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    StartCoroutine(OnFinishSubmit());
}

Base::Routine Button::OnFinishSubmit() {
    float fadeTime = colors().fadeDuration;
    float elapsed = 0.0f;
    // Counts unscaled time, so the pressed state ends even when the time scale is zero. A fade of
    // zero skips the wait.
    while (elapsed < fadeTime) {
        co_yield Base::NextFrame{};
        elapsed += Time::unscaledDeltaTime();
    }
    // The state is read after the wait, so a selection change made meanwhile is honoured.
    DoStateTransition(currentSelectionState(), false);
}

}  // namespace Engine
