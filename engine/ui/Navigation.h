#pragma once
// How a selectable finds its neighbour for a move: automatically along the
// allowed axes, or through explicitly named neighbours.
#include <cstdint>

#include "base/Flags.h"
#include "engine/runtime/Color.h"

namespace Engine {

class Selectable;

struct Navigation {
    enum class Mode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    // Horizontal or vertical modes only: past the last one comes the first.
    bool wrapAround = false;
    Selectable* selectOnUp = nullptr;
    Selectable* selectOnDown = nullptr;
    Selectable* selectOnLeft = nullptr;
    Selectable* selectOnRight = nullptr;

    static Navigation defaultNavigation() { return {}; }
    bool operator==(const Navigation&) const = default;
};
VITREL_FLAGS(Navigation::Mode)

// The colours of a colour-tint transition, multiplied by colorMultiplier.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
    bool operator==(const ColorBlock&) const = default;
};

}  // namespace Engine
