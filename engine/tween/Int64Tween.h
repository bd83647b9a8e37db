#pragma once
// A tween of a 64-bit count (scores): whole numbers all the way, exactly the
// start and end values at either end however large the count, since a float
// or a double cannot hold every whole number a score may reach.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "engine/tween/Tween.h"

namespace Engine {

class Int64Tween final : public Tween {
public:
    Int64Tween(std::function<int64_t()> get, std::function<void(int64_t)> set, int64_t end, float duration)
        : Tween(duration), m_get(std::move(get)), m_set(std::move(set)), m_start(end), m_end(end) {}

    int64_t startValue() const { return m_start; }
    int64_t endValue() const { return m_end; }

protected:
    void Begin() override {
        if (m_get) m_start = m_get();
    }

    void Render(double localTime, int loop) override {
        if (!m_set) return;
        float progress = m_duration > 0.0f ? static_cast<float>(localTime / m_duration) : 1.0f;
        if (m_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
        m_set(At(Eased(progress), m_loopType == LoopType::Incremental ? loop : 0));
    }

private:
    int64_t At(float eased, int loop) const {
        // The ends are the values themselves, not computed back from a product.
        if (loop == 0 && eased == 0.0f) return m_start;
        if (loop == 0 && eased == 1.0f) return m_end;
        // The change may not fit in 64 bits (from the lowest to the highest).
        long double change = static_cast<long double>(m_end) - static_cast<long double>(m_start);
        long double v = std::round(static_cast<long double>(m_start) + change * (loop + static_cast<long double>(eased)));
        constexpr long double lo = static_cast<long double>(std::numeric_limits<int64_t>::min());
        constexpr long double hi = static_cast<long double>(std::numeric_limits<int64_t>::max());
        if (v <= lo) return std::numeric_limits<int64_t>::min();
        if (v >= hi) return std::numeric_limits<int64_t>::max();
        return static_cast<int64_t>(v);
    }

    std::function<int64_t()> m_get;
    std::function<void(int64_t)> m_set;
    int64_t m_start;
    int64_t m_end;
};

}  // namespace Engine
