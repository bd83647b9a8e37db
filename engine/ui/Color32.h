#pragma once
// An RGBA colour with 8-bit channels, as canvas vertices carry it.
#include <cmath>
#include <cstdint>

#include "engine/runtime/Color.h"

namespace Engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are clamped to 0..1 and rounded to the nearest step.
    Color32(Color c) : r(Channel(c.r)), g(Channel(c.g)), b(Channel(c.b)), a(Channel(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static constexpr Color32 white() { return {255, 255, 255, 255}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static uint8_t Channel(float v) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<uint8_t>(std::lround(v * 255.0f));
    }
};

}  // namespace Engine
