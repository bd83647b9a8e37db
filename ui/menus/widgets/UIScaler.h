#pragma once
// Shrinks or grows its rect once, before the first frame, by how far the
// screen is from the 1920 x 1080 the menus are laid out for: per axis the
// size is multiplied by (reference / screen - 1) * factor + 1. A factor of 0
// keeps the authored size, 1 follows the screen fully; values outside [0, 1]
// are clamped.
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"

namespace Vitrel::UI {

class UIScaler : public Engine::Cloneable<UIScaler, Engine::Behaviour> {
public:
    float factor = 1.0f;

    UIScaler() = default;
    UIScaler(const UIScaler& other) : Cloneable(other), factor(other.factor) {}

    void Start() override;

    // The screen size (width, height).
    static Engine::Vector2 GetResolution();
    // The per-axis multiplier for `factor` on a screen of `resolution`; 1 on
    // an axis whose size is not positive.
    static Engine::Vector2 ScaleFor(float factor, Engine::Vector2 resolution);
};

}  // namespace Vitrel::UI
