#pragma once
// Rect-transform helpers: an element's area in viewport or canvas units
// (the tutorial places its pointer and cut-out with these), positions
// carried between canvases and cameras, and single-edge setters and tweens.
#include <array>
#include <memory>

#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector3.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class Transform;
class Tween;
}  // namespace Engine

namespace Corvane::UI {

class RectTransformUtils {
public:
    // The area in viewport units (0 to 1 across the screen or the canvas's camera).
    static Engine::Rect GetViewportRect(Engine::RectTransform* transform, Engine::Canvas* canvas);
    // The area in the units of `scaling` (the canvas's own rect when none),
    // from its bottom-left corner. Without a canvas: an error and the zero rect.
    static Engine::Rect GetCanvasSpaceRect(Engine::RectTransform* transform, Engine::Canvas* canvas,
                                           Engine::RectTransform* scaling = nullptr);

    // The world position under `destination` that shows where `source` is shown.
    static Engine::Vector3 ConvertToUIPosition(Engine::Transform* source, Engine::Transform* destination);
    static Engine::Vector3 ConvertToUIPosition(Engine::Transform* source, Engine::Transform* destination,
                                               Engine::Camera* destinationCamera);
    // (0, 0, 0) when the camera's ray misses the destination's plane.
    static Engine::Vector3 ConvertToUIPosition(Engine::Vector3 sourceWorldPosition, Engine::Transform* destination,
                                               Engine::Camera* sourceCamera, Engine::Camera* destinationCamera);

    // One edge's offset from its anchors; the other offsets are kept.
    static void SetLeft(Engine::RectTransform* rt, float left);
    static void SetRight(Engine::RectTransform* rt, float right);
    static void SetTop(Engine::RectTransform* rt, float top);
    static void SetBottom(Engine::RectTransform* rt, float bottom);

    // Tweens of one edge, bound to the target; the caller starts, chains or kills them.
    static std::shared_ptr<Engine::Tween> DoTop(Engine::RectTransform* target, float endValue, float duration,
                                                bool snapping = false);
    static std::shared_ptr<Engine::Tween> DoBottom(Engine::RectTransform* target, float endValue, float duration,
                                                   bool snapping = false);

private:
    static std::array<Engine::Vector3, 4> s_tmpWorldCorners;
};

}  // namespace Corvane::UI
