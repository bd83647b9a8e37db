/*
 * Animates the fade offset of a SmartTextFadeFX to show or hide its text over time. ShowFade and
 * HideFade stop the running routine, set the start offset and launch FadeRoutine, which moves the
 * offset once per frame; StopFade jumps straight to an end state. m_runningRoutine holds the
 * current routine, which clears it when it finishes.
 */
#include "ui/framework/text/SmartTextFadeController.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "ui/framework/text/SmartTextFadeFX.h"

namespace Corvane::UI {

float SmartTextFadeController::Now() const { return m_useTimeScale ? Engine::Time::time() : Engine::Time::unscaledTime(); }

void SmartTextFadeController::StopRunning() {
    if (m_runningRoutine) StopCoroutine(m_runningRoutine);
    m_runningRoutine = {};
}

void SmartTextFadeController::StepTo(float offset) {
    SmartTextFadeFX* fx = m_fadeFX.get();
    if (!fx) return;
    fx->SetFadeOffset(offset);
    fx->Refresh();
}

void SmartTextFadeController::ShowFade() {
    StopRunning();
    SmartTextFadeFX* fx = m_fadeFX.get();
    if (!fx) return;
    fx->SetFadeOffset(0.0f);
    m_runningRoutine = StartCoroutine(FadeRoutine(m_showTimingMode, m_showTiming, fx->FullyVisibleOffset()));
}

void SmartTextFadeController::HideFade() {
    StopRunning();
    SmartTextFadeFX* fx = m_fadeFX.get();
    if (!fx) return;
    fx->SetFadeOffset(fx->FullyVisibleOffset());
    // Hiding runs on from the fully visible offset to 1, where FadeRoutine puts the text back to
    // 0.
    m_runningRoutine = StartCoroutine(FadeRoutine(m_hideTimingMode, m_hideTiming, 1.0f));
}

void SmartTextFadeController::StopFade(bool showAllText) {
    StopRunning();
    SmartTextFadeFX* fx = m_fadeFX.get();
    if (!fx) return;
    fx->SetFadeOffset(showAllText ? fx->FullyVisibleOffset() : 0.0f);
    fx->Refresh();
}

Base::Routine SmartTextFadeController::FadeRoutine(TimingMode timingMode, float timing, float targetFadeOffset) {
    co_yield Base::WaitForEndOfFrame{};
    SmartTextFadeFX* fx = m_fadeFX.get();
    if (!fx) {
        m_runningRoutine = {};
        co_return;
    }
    // A fully faded-out text goes back to the start, hidden and ready to show.
    const float finalOffset = targetFadeOffset >= 1.0f ? 0.0f : targetFadeOffset;
    const float start = Now();
    // In the rate mode the count sets the length: 40 characters at a timing of 20 take 2 seconds.
    const int count = fx->CharacterCount();
    // No characters, no time or no rate: complete at once, without
    // dividing by any of them.
    const float duration = timingMode == TimingMode::CompleteInSeconds
                               ? timing
                               : (count > 0 && timing > 0.0f ? static_cast<float>(count) / timing : 0.0f);
    // Written as a negation so that NaN also completes at once.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        StepTo(finalOffset);
        m_runningRoutine = {};
        co_return;
    }
    const float startOffset = fx->FadeOffset();
    const float length = targetFadeOffset - startOffset;
    const float targetTime = start + duration;
    for (float now = start; now < targetTime; now = Now()) {
        // Linear: from 0 to a target of 0.8, half the duration gives 0.4.
        StepTo(startOffset + (now - start) / duration * length);
        co_yield Base::NextFrame{};
        // The effect may be destroyed during the wait; StepTo then does nothing.
        if (!m_fadeFX.get()) break;
    }
    // The loop stops short of the target, so the exact end value is set here.
    StepTo(finalOffset);
    m_runningRoutine = {};
}

}  // namespace Corvane::UI
