#pragma once
// Conversions between screen points and rect transforms. Without a camera
// the canvas is taken to be in screen pixels (an overlay canvas): a screen
// point looks along +z onto the rect's plane.
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector3.h"
#include "engine/runtime/Vector4.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    // `padding` (left, bottom, right, top) shrinks the rect; negative grows it.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                             Vector4 padding = {});
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
    static Vector2 PixelAdjustPoint(Vector2 point, const Transform* elementTransform, const Canvas* canvas);
    static Rect PixelAdjustRect(const RectTransform* rectTransform, const Canvas* canvas);
};

}  // namespace Engine
