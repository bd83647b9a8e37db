#pragma once
// Which way a slider or scroll bar grows: along x or y, from either end,
// and the geometry both controls share.
#include <cstdint>

#include "engine/runtime/Vector2.h"

namespace Engine {

class Camera;
class RectTransform;

enum class AxisDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

namespace AxisControl {

inline int Axis(AxisDirection d) {
    return d == AxisDirection::LeftToRight || d == AxisDirection::RightToLeft ? 0 : 1;
}
inline bool Reversed(AxisDirection d) { return d == AxisDirection::RightToLeft || d == AxisDirection::TopToBottom; }
inline float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The screen point as a fraction (0..1, unclamped) of `container` along the
// axis, after moving it back by `offset` (local units); false when the
// point cannot be placed on the rect or the rect has no length.
bool FractionAlong(const RectTransform* container, Vector2 screenPoint, const Camera* camera, Vector2 offset,
                   int axis, float& fraction);
// The screen point's offset from the centre of `rect` in its local units,
// when it lies inside the rect.
bool OffsetInside(const RectTransform* rect, Vector2 screenPoint, const Camera* camera, Vector2& offset);
// Puts `rect`'s anchors along the axis at [from, to]; its size delta and
// anchored position stay as authored (a handle keeps its width).
void SetAnchorsAlong(RectTransform* rect, int axis, float from, float to);

}  // namespace AxisControl
}  // namespace Engine
