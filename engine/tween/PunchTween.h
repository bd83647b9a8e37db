#pragma once
// A punch: the value is knocked by `punch` and swings back to where it
// started, `vibrato` times over the tween, each swing smaller than the last.
// Elasticity (0..1) is how far the swings cross back past the start: 0
// never, 1 as far as they go out. At its end the value is exactly its start
// again, so punches repeated on one value never make it drift.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "engine/tween/Tween.h"

namespace Engine {

template <typename T>
class PunchTween final : public Tween {
public:
    PunchTween(std::function<T()> get, std::function<void(T)> set, T punch, float duration, int vibrato,
               float elasticity)
        : Tween(duration), m_get(std::move(get)), m_set(std::move(set)), m_punch(punch),
          m_vibrato(std::max(vibrato, 1)),
          m_elasticity(elasticity > 0.0f ? std::min(elasticity, 1.0f) : 0.0f) {}  // NaN counts as 0

    T startValue() const { return m_start; }

protected:
    void Begin() override {
        if (m_get) m_start = m_get();
    }

    void Render(double localTime, int) override {
        if (!m_set) return;
        float progress = m_duration > 0.0f ? static_cast<float>(localTime / m_duration) : 1.0f;
        if (progress >= 1.0f) {
            m_set(m_start);  // exactly, not a sine's last crumb
            return;
        }
        float p = Eased(progress);
        float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(m_vibrato) * p);
        if (swing < 0.0f) swing *= m_elasticity;
        // Eases that overshoot (back, elastic) must not push past the punch
        // itself or flip it.
        float decay = std::clamp(1.0f - p, 0.0f, 1.0f);
        m_set(m_start + m_punch * (swing * decay));
    }

private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_punch;
    T m_start{};
    int m_vibrato;
    float m_elasticity;
};

}  // namespace Engine
