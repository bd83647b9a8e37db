#pragma once
// The blink of a focused field's caret, the same for both editable fields:
// on for the first half of each period, counted from the moment the caret
// was last made visible (a key press or a move shows it at once). A friend
// of both field classes, so that it may reach their caret state.
#include <cmath>

#include "base/Routine.h"
#include "engine/runtime/Time.h"

namespace Corvane::UI {

struct InputFieldCaretBlink {
    // Whether a caret that blinks `rate` times a second is on `sinceStart`
    // seconds after it was last made visible.
    static bool On(float sinceStart, float rate) {
        const float period = 1.0f / rate;
        return std::fmod(sinceStart, period) < period / 2.0f;
    }

    // Starts the blink while the field takes input; a caret that does not
    // blink is simply shown.
    template <class F>
    static void Start(F& field) {
        if (!field.m_AllowInput) return;
        if (field.m_CaretBlinkRate > 0.0f) {
            if (!field.m_BlinkCoroutine) field.m_BlinkCoroutine = field.StartCoroutine(Run(field));
        } else {
            field.m_CaretVisible = true;
        }
    }

    // Shows the caret now and starts its period again.
    template <class F>
    static void Restart(F& field) {
        if (!field.m_AllowInput) return;
        field.m_CaretVisible = true;
        field.m_BlinkStartTime = Engine::Time::unscaledTime();
        Start(field);
    }

    // Runs while the field has focus and its caret blinks. The routine is
    // owned by the field and stops with it.
    template <class F>
    static Base::Routine Run(F& field) {
        field.m_CaretVisible = true;
        co_yield Base::NextFrame{};
        while (field.isFocused() && field.m_CaretBlinkRate > 0.0f) {
            const bool visible = On(Engine::Time::unscaledTime() - field.m_BlinkStartTime, field.m_CaretBlinkRate);
            if (field.m_CaretVisible != visible) {
                field.m_CaretVisible = visible;
                if (!field.hasSelection()) field.MarkGeometryAsDirty();
            }
            co_yield Base::NextFrame{};
        }
        field.m_BlinkCoroutine = {};
    }
};

}  // namespace Corvane::UI
