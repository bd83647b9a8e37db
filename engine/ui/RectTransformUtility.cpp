/*
 * Casts a screen point as a ray onto a rectangle's plane, turns the hit into the rectangle's local
 * space and tests it against the rect. The three screen-point queries build on each other, and a
 * miss in the first one makes the others return false. The pixel adjusting functions go to world
 * space, round there and come back.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// Through a camera, or straight along +z onto an overlay in screen pixels.
Ray ScreenRay(const Camera* cam, Vector2 sp) {
    if (cam) return cam->ScreenPointToRay({sp.x, sp.y, 0.0f});
    // Starting far back on the z axis keeps elements at ordinary depths in front of the origin, so
    // the distance t stays positive.
    return {{sp.x, sp.y, -1.0e5f}, {0.0f, 0.0f, 1.0f}};
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp, const Camera* cam,
                                                               Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (!rect) return false;
    Ray ray = ScreenRay(cam, sp);
    Vector3 normal = rect->rotation() * Vector3::back();
    Vector3 origin = rect->position();
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable hit, and dividing by denom would blow up.
    // The output point has already been set to zero.
    if (std::fabs(denom) < 1e-6f) return false;
    // The sign of the normal cancels out. For an unrotated overlay rect at z 0, t is 100000.
    float t = Vector3::Dot(origin - ray.origin, normal) / denom;
    if (t < 0.0f) return false;
    worldPoint = ray.origin + ray.direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp, const Camera* cam,
                                                               Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, sp, cam, world)) return false;
    localPoint = rect->InverseTransformPoint(world);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 sp, const Camera* cam,
                                                        Vector4 padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, sp, cam, local)) return false;
    Rect r = rect->rect();
    // Edges count as inside. With xMin -50 and left padding 5, hits start at -45.
    return local.x >= r.xMin() + padding.x && local.y >= r.yMin() + padding.y && local.x <= r.xMax() - padding.z &&
           local.y <= r.yMax() - padding.w;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    return cam ? Vector2(cam->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, const Transform* t, const Canvas* canvas) {
    if (!t || !canvas) return point;
    // Snapping is for overlays, where world units are screen pixels.
    if (canvas->eventCamera()) return point;
    Vector3 world = t->TransformPoint(point);
    // Depth is kept; x and y go to whole pixels.
    Vector3 snapped{std::round(world.x), std::round(world.y), world.z};
    return t->InverseTransformPoint(snapped);
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform* rt, const Canvas* canvas) {
    if (!rt) return {};
    Rect r = rt->rect();
    if (!canvas) return r;
    // The corners snap separately, so the size can change: world x from 10.4 to 20.6 becomes 10 to
    // 21.
    Vector2 min = PixelAdjustPoint(r.min(), rt, canvas);
    Vector2 max = PixelAdjustPoint(r.max(), rt, canvas);
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace Engine
