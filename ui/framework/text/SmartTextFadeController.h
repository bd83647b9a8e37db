#pragma once
// Animates a SmartTextFadeFX: ShowFade reveals the text from nothing,
// HideFade fades it out from fully shown, each at a number of characters
// per second or over a fixed time, on game time (paused with the game) or
// real time. At most one fade runs; starting one stops the last. A hide
// that completes leaves the offset at 0, ready to be shown again.
//
// ShowFade, HideFade and StopFade are meant to be bound to UI or animation
// events of authored screens.
#include "base/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Ref.h"

namespace Corvane::UI {

class SmartTextFadeFX;

class SmartTextFadeController : public Engine::Cloneable<SmartTextFadeController, Engine::Behaviour> {
public:
    enum class TimingMode : int { CharactersPerSecond = 0, CompleteInSeconds = 1 };

    void ShowFade();
    void HideFade();
    // Ends any fade at once, with the whole text shown or hidden.
    void StopFade(bool showAllText);
    bool IsFading() const { return static_cast<bool>(m_runningRoutine); }

    // Authored settings.
    Engine::Ref<SmartTextFadeFX> m_fadeFX;
    TimingMode m_showTimingMode = TimingMode::CharactersPerSecond;
    TimingMode m_hideTimingMode = TimingMode::CharactersPerSecond;
    float m_showTiming = 5.0f;
    float m_hideTiming = 5.0f;
    bool m_useTimeScale = true;

private:
    Base::Routine FadeRoutine(TimingMode timingMode, float timing, float targetFadeOffset);
    void StopRunning();
    float Now() const;
    // The offset for this moment of a fade, clamped to [0, 1].
    void StepTo(float offset);

    Engine::Coroutine m_runningRoutine;
};

}  // namespace Corvane::UI
