/*
 * Runs a grow and shrink pulse on the object's scale as a small state machine. StartIncrease sets
 * the target and phase start, Update moves the scale and calls NextAnimationState once the phase's
 * time is up, and reaching Idle clears the build-up.
 */
#include "ui/menus/widgets/PointCounterAnimation.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace Vitrel::UI {

void PointCounterAnimation::StartIncrease() {
    // The target uses the counter before it is raised: with the defaults the first pulse aims at
    // 0.8 × 1.1 = 0.88, the next at 0.96, and the cap gives 1.28.
    m_increaseTargetScale = m_defaultScale * (m_multiScale + m_increaseCounter);
    m_increaseCounter = std::min(m_increaseCounter + 0.1f, m_increaseMaxCount);
    m_state = State::Increasing;
    m_phaseStartTime = Engine::Time::time();
}

void PointCounterAnimation::NextAnimationState() {
    if (m_state == State::Increasing) {
        m_state = State::Decreasing;
        m_phaseStartTime = Engine::Time::time();
    } else if (m_state == State::Decreasing) {
        m_state = State::Idle;
        m_increaseCounter = 0.0f;
        m_increaseTargetScale = 0.0f;
    }
}

void PointCounterAnimation::Update() {
#ifndef NDEBUG
    // A developer's aid for tuning the pulse: holding Space pulses every
    // counter. Space also launches the ball, so release builds leave it out.
    if (Engine::Input::GetKey(Engine::KeyCode::Space)) StartIncrease();
#endif
    if (m_state == State::Idle) return;
    const bool growing = m_state == State::Increasing;
    const float duration = growing ? m_increaseSpeed : m_decreaseSpeed;
    const float target = growing ? m_increaseTargetScale : m_defaultScale;
    const float progress = duration > 0.0f ? (Engine::Time::time() - m_phaseStartTime) / duration : 1.0f;
    const float c = std::clamp(progress, 0.0f, 1.0f);
    Engine::Vector3 scale = transform()->localScale();
    // Eases from the scale shown now, not from a stored start, so a restarted pulse does not jump.
    scale.x += (target - scale.x) * c;
    scale.y += (target - scale.y) * c;
    scale.z = 0.0f;
    transform()->SetLocalScale(scale);
    if (progress >= 1.0f) NextAnimationState();
}

}  // namespace Vitrel::UI
