#pragma once
// The pulse of a point counter's holder: every change grows the holder to a
// target scale over the grow time, then shrinks it back to rest. Changes
// that come before the pulse is over push the next target higher, up to a
// cap, so a fast-climbing score pulses harder.
#include "engine/runtime/Component.h"

namespace Vitrel::UI {

class PointCounterAnimation final : public Engine::Cloneable<PointCounterAnimation> {
public:
    enum class State { Idle = 0, Increasing = 1, Decreasing = 2 };

    void Update() override;

    // Starts (or restarts) a grow phase toward the next, larger target.
    void StartIncrease();
    // Ends the current phase now: growing turns to shrinking, shrinking to rest.
    void NextAnimationState();

    State state() const { return m_state; }
    float targetScale() const { return m_increaseTargetScale; }

    // Authored.
    float m_defaultScale = 0.8f;
    float m_multiScale = 1.1f;
    float m_increaseSpeed = 1.0f;   // seconds of the grow phase
    float m_decreaseSpeed = 0.2f;   // seconds of the shrink phase
    float m_increaseMaxCount = 0.5f;

private:
    State m_state = State::Idle;
    float m_phaseStartTime = 0.0f;
    float m_increaseCounter = 0.0f;
    float m_increaseTargetScale = 0.0f;
};

}  // namespace Vitrel::UI
