/*
 * Setters that guard a legacy clip state's playback values: non-finite numbers are dropped and
 * weight is clamped to 0..1. Changing the time or newly enabling the state marks it fresh for the
 * owning component.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>

#include "engine/animation/Animation.h"

namespace Engine {

void AnimationState::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    m_time = seconds;
    m_fresh = true;
}

float AnimationState::normalizedTime() const {
    float l = length();
    return l > 0.0f ? static_cast<float>(m_time / l) : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) {
    if (!std::isfinite(value)) return;
    // Without a clip length() is 0, so the time becomes 0.
    m_time = static_cast<double>(value) * length();
    m_fresh = true;
}

void AnimationState::SetSpeed(float speed) {
    if (std::isfinite(speed)) m_speed = speed;
}

void AnimationState::SetWeight(float weight) {
    if (std::isfinite(weight)) m_weight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
}

void AnimationState::SetEnabled(bool enabled) {
    if (enabled && !m_enabled) m_fresh = true;
    m_enabled = enabled;
    // Wakes the owner even when the state was already enabled.
    if (enabled && m_owner) m_owner->Wake();
}

}  // namespace Engine
