#pragma once
// An affine map of the plane; built from a rectangle it maps points to
// their normalised position in it (0 to 1 across, 0 to 1 up).
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector2.h"

namespace Vitrel::UI {

struct Matrix2x3 {
    float m00 = 1.0f, m01 = 0.0f, m02 = 0.0f;
    float m10 = 0.0f, m11 = 1.0f, m12 = 0.0f;

    Matrix2x3() = default;
    explicit Matrix2x3(const Engine::Rect& rect)
        : m00(1.0f / rect.width),
          m02(-rect.xMin() / rect.width),
          m11(1.0f / rect.height),
          m12(-rect.yMin() / rect.height) {}

    Engine::Vector2 operator*(Engine::Vector2 p) const { return {m00 * p.x + m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
};

}  // namespace Vitrel::UI
