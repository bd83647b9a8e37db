/*
 * Measures rects and carries positions between canvases by way of viewport coordinates, and moves
 * or tweens single rect edges. A canvas without a camera is treated as an overlay, whose world
 * coordinates count as screen pixels, so dividing or multiplying by the screen size replaces the
 * camera projection. The position overloads feed into one another, each filling in a missing
 * camera from the root canvas, until the last one does the maths.
 */
#include "ui/framework/grids/RectTransformUtils.h"

#include <cmath>

#include "core/Log.h"
#include "core/TransformUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI {

using Engine::Vector2;
using Engine::Vector3;

// Scratch space that each GetViewportRect call overwrites. It is shared by the whole class, so
// calls must not overlap on different threads.
std::array<Vector3, 4> RectTransformUtils::s_tmpWorldCorners;

namespace {

// The camera that shows a canvas, or none for an overlay canvas.
Engine::Camera* CanvasCamera(const Engine::Canvas* canvas) {
    // A canvas in another mode may still have no world camera; callers then handle it like an
    // overlay.
    if (!canvas || canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->worldCamera();
}

Engine::Camera* RootCanvasCamera(const Engine::Transform* transform) {
    if (!transform) return nullptr;
    auto* canvas = transform->GetComponentInParent<Engine::Canvas>();
    return canvas ? CanvasCamera(canvas->rootCanvas()) : nullptr;
}

float ScreenWidth() { return static_cast<float>(Engine::Screen::width()); }
float ScreenHeight() { return static_cast<float>(Engine::Screen::height()); }

}  // namespace

Engine::Rect RectTransformUtils::GetViewportRect(Engine::RectTransform* transform, Engine::Canvas* canvas) {
    if (!transform) return {};
    transform->GetWorldCorners(s_tmpWorldCorners.data());
    // Two opposite corners are enough for position and size. On an overlay 1920 wide, x corners at
    // 480 and 960 give x 0.25 and width 0.25.
    const Vector3 c0 = s_tmpWorldCorners[0], c2 = s_tmpWorldCorners[2];
    if (Engine::Camera* camera = CanvasCamera(canvas)) {
        const Vector3 w0 = camera->WorldToViewportPoint(c0), w2 = camera->WorldToViewportPoint(c2);
        return {w0.x, w0.y, w2.x - w0.x, w2.y - w0.y};
    }
    const float w = ScreenWidth(), h = ScreenHeight();
    if (w <= 0.0f || h <= 0.0f) return {};
    return {c0.x / w, c0.y / h, (c2.x - c0.x) / w, (c2.y - c0.y) / h};
}

Engine::Rect RectTransformUtils::GetCanvasSpaceRect(Engine::RectTransform* transform, Engine::Canvas* canvas,
                                                    Engine::RectTransform* scaling) {
    // This has to come before GetViewportRect, which would take a null canvas for an overlay and
    // return a plausible but meaningless rect.
    if (!canvas) {
        Core::Log::Error(LogID::UI(), "Tutorial Target {0} is not a child of a canvas!",
                         Core::TransformUtils::GetFullPath(transform));
        return {};
    }
    const Engine::Rect r = GetViewportRect(transform, canvas);
    if (!scaling) scaling = dynamic_cast<Engine::RectTransform*>(canvas->transform());
    const Engine::Rect s = scaling ? scaling->rect() : Engine::Rect();
    // Viewport fractions scale by the target rect: x 0.25 on a rect 1000 wide becomes 250. The
    // origin of the scaling rect is not added.
    return {r.x * s.width, r.y * s.height, r.width * s.width, r.height * s.height};
}

Vector3 RectTransformUtils::ConvertToUIPosition(Engine::Transform* source, Engine::Transform* destination) {
    return ConvertToUIPosition(source, destination, RootCanvasCamera(destination));
}

Vector3 RectTransformUtils::ConvertToUIPosition(Engine::Transform* source, Engine::Transform* destination,
                                                Engine::Camera* destinationCamera) {
    if (!source) return Vector3::zero();
    return ConvertToUIPosition(source->position(), destination, RootCanvasCamera(source), destinationCamera);
}

Vector3 RectTransformUtils::ConvertToUIPosition(Vector3 sourceWorldPosition, Engine::Transform* destination,
                                                Engine::Camera* sourceCamera, Engine::Camera* destinationCamera) {
    if (!destination) return Vector3::zero();
    Vector2 v;
    if (sourceCamera) {
        const Vector3 p = sourceCamera->WorldToViewportPoint(sourceWorldPosition);
        v = {p.x, p.y};
    } else {
        const float w = ScreenWidth(), h = ScreenHeight();
        if (w > 0.0f && h > 0.0f) v = {sourceWorldPosition.x / w, sourceWorldPosition.y / h};
    }
    // On an overlay the pixel position is already the world position; depth comes from the
    // destination, as a viewport point has none.
    if (!destinationCamera) return {v.x * ScreenWidth(), v.y * ScreenHeight(), destination->position().z};

    const Engine::Ray ray = destinationCamera->ViewportPointToRay({v.x, v.y, 0.0f});
    // The destination's plane passes through its position and faces along its rotated back axis.
    // Which way the normal points does not matter, because its sign cancels in the division below.
    const Vector3 normal = (destination->rotation() * Vector3::back()).normalized();
    const float denominator = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would divide by almost zero.
    if (std::fabs(denominator) < 1e-6f) return Vector3::zero();
    // For a ray from the origin along +z, a plane at z 10 and normal (0, 0, -1), this is -10 / -1
    // = 10.
    const float distance = Vector3::Dot(destination->position() - ray.origin, normal) / denominator;
    // Written as a negated test so that NaN is rejected along with planes behind the ray's origin.
    if (!(distance > 0.0f)) return Vector3::zero();
    return ray.GetPoint(distance);
}

void RectTransformUtils::SetLeft(Engine::RectTransform* rt, float left) {
    if (rt) rt->SetOffsetMin({left, rt->offsetMin().y});
}
void RectTransformUtils::SetRight(Engine::RectTransform* rt, float right) {
    // Right and top are insets, so a positive value moves the edge inwards: 20 is stored as -20.
    // Left and bottom need no sign change.
    if (rt) rt->SetOffsetMax({-right, rt->offsetMax().y});
}
void RectTransformUtils::SetTop(Engine::RectTransform* rt, float top) {
    if (rt) rt->SetOffsetMax({rt->offsetMax().x, -top});
}
void RectTransformUtils::SetBottom(Engine::RectTransform* rt, float bottom) {
    if (rt) rt->SetOffsetMin({rt->offsetMin().x, bottom});
}

std::shared_ptr<Engine::Tween> RectTransformUtils::DoTop(Engine::RectTransform* target, float endValue, float duration,
                                                         bool snapping) {
    // The callbacks hold a weak reference, so a tween that outlives its target reads a default
    // vector and writes nothing.
    Engine::Ref<Engine::RectTransform> rt(target);
    // The end value is negated as in SetTop: 30 moves the y of offsetMax to -30. The 0 for x is a
    // filler that the Y constraint leaves out.
    auto tween = Engine::Tweens::ToAxis<Vector2>(
        [rt] { return rt ? rt->offsetMax() : Vector2(); }, [rt](Vector2 v) { if (rt) rt->SetOffsetMax(v); },
        Vector2(0.0f, -endValue), Engine::AxisConstraint::Y, duration, snapping);
    return tween->SetTarget(target);
}

std::shared_ptr<Engine::Tween> RectTransformUtils::DoBottom(Engine::RectTransform* target, float endValue,
                                                            float duration, bool snapping) {
    Engine::Ref<Engine::RectTransform> rt(target);
    auto tween = Engine::Tweens::ToAxis<Vector2>(
        [rt] { return rt ? rt->offsetMin() : Vector2(); }, [rt](Vector2 v) { if (rt) rt->SetOffsetMin(v); },
        Vector2(0.0f, endValue), Engine::AxisConstraint::Y, duration, snapping);
    return tween->SetTarget(target);
}

}  // namespace Corvane::UI
