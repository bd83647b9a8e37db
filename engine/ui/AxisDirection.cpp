/*
 * Measures points along one axis of a rect and writes spans back as anchors. OffsetInside gives a
 * point's distance from a rect's centre, in the form that FractionAlong takes off a point before
 * measuring it, so a grabbed handle need not jump to the pointer.
 */
#include "engine/ui/AxisDirection.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::AxisControl {

bool FractionAlong(const RectTransform* container, Vector2 screenPoint, const Camera* camera, Vector2 offset,
                   int axis, float& fraction) {
    if (!container) return false;
    const Rect r = container->rect();
    const float length = At(r.size(), axis);
    // Keeps the division below away from zero. On each early return, fraction is left as the
    // caller had it.
    if (length <= 0.0f) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, screenPoint, camera, local)) return false;
    // With a rect at x -50 and width 100, a local x of 0 and an offset of 5 give 45, so the
    // fraction is 0.45.
    local = local - r.position() - offset;
    fraction = At(local, axis) / length;
    return true;
}

bool OffsetInside(const RectTransform* rect, Vector2 screenPoint, const Camera* camera, Vector2& offset) {
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera)) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    offset = local - rect->rect().center();
    return true;
}

void SetAnchorsAlong(RectTransform* rect, int axis, float from, float to) {
    if (!rect) return;
    Vector2 anchorMin = rect->anchorMin(), anchorMax = rect->anchorMax();
    At(anchorMin, axis) = from;
    At(anchorMax, axis) = to;
    rect->SetAnchorsAndOffsets(anchorMin, anchorMax, rect->anchoredPosition(), rect->sizeDelta(), rect->pivot());
}

}  // namespace Engine::AxisControl
