#pragma once
// A tween of one value from what its getter answers when the tween begins to
// an end value, written through its setter every frame. T is float, a vector
// or a colour: anything with +, - and * float.
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"

namespace Engine {

template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), m_get(std::move(get)), m_set(std::move(set)), m_start(end), m_end(end) {}

    T startValue() const { return m_start; }
    T endValue() const { return m_end; }

protected:
    void Begin() override {
        if (m_get) m_start = m_get();
    }

    void Render(double localTime, int loop) override {
        float progress = m_duration > 0.0f ? static_cast<float>(localTime / m_duration) : 1.0f;
        if (m_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
        T change = m_end - m_start;
        T from = m_loopType == LoopType::Incremental ? m_start + change * static_cast<float>(loop) : m_start;
        if (m_set) m_set(from + change * Eased(progress));
    }

private:
    Getter m_get;
    Setter m_set;
    T m_start;
    T m_end;
};

}  // namespace Engine
