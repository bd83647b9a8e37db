/*
 * Scrolls a content rectangle inside a view by moving the content's anchored position. Drag and
 * wheel events set that position directly, while LateUpdate handles spring-back, inertia, change
 * events and scrollbars. These steps share m_ViewBounds and m_ContentBounds, both in the view's
 * local space, so UpdateBounds has to run before CalculateOffset is asked how far the content is
 * out of place. Scrollbars feed back through the normalized position setters. Bounds mean little
 * before the first layout pass, so the entry points that depend on them may force one.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

// Settings and references are copied as they are; velocity, drag state and bounds are not carried
// over from the source.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      m_Content(other.m_Content),
      m_Viewport(other.m_Viewport),
      m_HorizontalScrollbar(other.m_HorizontalScrollbar),
      m_VerticalScrollbar(other.m_VerticalScrollbar),
      m_Horizontal(other.m_Horizontal),
      m_Vertical(other.m_Vertical),
      m_MovementType(other.m_MovementType),
      m_Elasticity(other.m_Elasticity),
      m_Inertia(other.m_Inertia),
      m_DecelerationRate(other.m_DecelerationRate),
      m_ScrollSensitivity(other.m_ScrollSensitivity) {}
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
// Returns by value, so it also accepts temporaries such as the result of size().
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // A step that would pass the target lands on it and the velocity becomes zero. The division
    // requires a positive deltaTime, which LateUpdate checks before calling.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}
}  // namespace

void ScrollRect::SetViewport(RectTransform* v) {
    m_Viewport = v;
    SetDirty();
}

RectTransform* ScrollRect::viewRect() const {
    // Without a separate viewport the object's own rect serves as the view.
    if (RectTransform* v = m_Viewport.get()) return v;
    return rectTransform();
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
    // The other stages are ignored because the sizes are settled once layout is done.
    if (executing == CanvasUpdate::PostLayout) {
        UpdateBounds();
        // Taking the laid-out state as the previous one keeps LateUpdate from reporting the layout
        // itself as a scroll.
        UpdatePrevData();
        m_HasRebuiltLayout = true;
    }
}

void ScrollRect::SetLayoutVertical() {
    RectTransform* view = viewRect();
    Rect r = view->rect();
    m_ViewBounds = {r.min(), r.max()};
    // These are the content's plain bounds; UpdateBounds later replaces them with bounds widened
    // to at least the view's size.
    m_ContentBounds = GetBounds();
}

void ScrollRect::OnEnable() {
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    ListenToScrollbars(true);
    SetDirty();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* v) {
    if (m_HorizontalScrollbar.get() == v) return;
    // ListenToScrollbars works on the current members, so the old scrollbar must be unhooked
    // before the reference is replaced. While inactive nothing is hooked here; OnEnable does it.
    if (isActiveAndEnabled()) ListenToScrollbars(false);
    m_HorizontalScrollbar = v;
    if (isActiveAndEnabled()) ListenToScrollbars(true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* v) {
    if (m_VerticalScrollbar.get() == v) return;
    if (isActiveAndEnabled()) ListenToScrollbars(false);
    m_VerticalScrollbar = v;
    if (isActiveAndEnabled()) ListenToScrollbars(true);
}

void ScrollRect::ListenToScrollbars(bool listen) {
    // The delegates are built anew on each call, so Remove relies on two delegates with the same
    // object and method comparing equal.
    const Base::Delegate<void(float)> horizontal(this, &ScrollRect::SetHorizontalNormalizedPosition);
    const Base::Delegate<void(float)> vertical(this, &ScrollRect::SetVerticalNormalizedPosition);
    if (Scrollbar* h = m_HorizontalScrollbar.get()) {
        if (listen) h->onValueChanged().Add(horizontal);
        else h->onValueChanged().Remove(horizontal);
    }
    if (Scrollbar* v = m_VerticalScrollbar.get()) {
        if (listen) v->onValueChanged().Add(vertical);
        else v->onValueChanged().Remove(vertical);
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = m_HorizontalScrollbar.get()) {
        const float content = m_ContentBounds.size().x;
        // Overshoot shortens the handle: view 100, content 400 and offset 20 give 0.2 instead of
        // 0.25. Empty content gets a full-length handle.
        h->SetSize(content > 0.0f ? (m_ViewBounds.size().x - std::fabs(offset.x)) / content : 1.0f);
        // Set without notifying, since the scrollbar's event leads back to
        // SetHorizontalNormalizedPosition, which could move the content and stop its velocity.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = m_VerticalScrollbar.get()) {
        const float content = m_ContentBounds.size().y;
        v->SetSize(content > 0.0f ? (m_ViewBounds.size().y - std::fabs(offset.y)) / content : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::OnDisable() {
    ListenToScrollbars(false);
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // Makes the next use after enabling wait for, or force, a new layout pass.
    m_HasRebuiltLayout = false;
    m_Tracker.Clear();
    m_Velocity = Vector2::zero();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ScrollRect::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    // Forcing an update from within a layout rebuild would re-enter it, so a running rebuild is
    // left to finish.
    if (!m_HasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Pressing on content that is still coasting stops it, even if no drag follows.
    m_Velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive()) return;
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                             m_PointerStartLocalCursor);
    // Pointer and content start positions are kept for the whole drag; OnDrag computes from them
    // instead of adding up small steps, so errors do not accumulate.
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    m_Dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_Dragging || e.button != PointerEventData::InputButton::Left || !IsActive()) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (localCursor - m_PointerStartLocalCursor);
    // Past the bounds an elastic content follows the pointer less and less.
    Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    // This puts the content back at the edge, where a clamped one stays. For elastic movement the
    // subtraction below gives back a damped part of the overshoot.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        Vector2 viewSize = m_ViewBounds.size();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel down is positive; content moves up for it.
    delta.y *= -1.0f;
    // With one enabled axis, the stronger wheel direction drives it: for a vertical view, a delta
    // of (3, -1) becomes (0, 3).
    if (m_Vertical && !m_Horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Lets LateUpdate use a three times longer spring time for this frame.
    if (e.IsScrolling()) m_Scrolling = true;
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    // Elastic content may pass the edge here; the spring in LateUpdate brings it back.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = m_Content.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    // A disabled axis keeps its current value, whatever the caller computed for it.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        // The cached bounds must follow the move, or the next CalculateOffset would work from the
        // old place.
        UpdateBounds();
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = m_Content.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Unscaled time keeps scrolling alive when game time is slowed or paused.
    float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // During a drag the pointer decides the position, so neither spring nor inertia may act.
    if (deltaTime > 0.0f && !m_Dragging && (!(offset == Vector2::zero()) || !(m_Velocity == Vector2::zero()))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_MovementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(m_Velocity, axis);
                float smoothTime = m_Scrolling ? m_Elasticity * 3.0f : m_Elasticity;
                float from = At(c->anchoredPosition(), axis);
                At(position, axis) = SmoothDamp(from, from + At(offset, axis), speed, smoothTime, deltaTime);
                // Speeds below one unit per second are cut to zero, so the motion comes to an end
                // instead of creeping on.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(m_Velocity, axis) = speed;
            } else if (m_Inertia) {
                // The power makes the decay independent of frame rate: rate 0.25 over 0.5 seconds
                // gives factor 0.5, so 200 becomes 100.
                float v = At(m_Velocity, axis) * std::pow(m_DecelerationRate, deltaTime);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                At(m_Velocity, axis) = v;
                At(position, axis) += v * deltaTime;
            } else {
                At(m_Velocity, axis) = 0.0f;
            }
        }
        // Inertia may have carried the content past an edge in this step; the correction is added
        // before the position is written.
        if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && deltaTime > 0.0f) {
        // Needs m_PrevPosition from the last recorded change, so it must come before
        // UpdatePrevData below. Blending by deltaTime * 10, for example 0.2 at 0.02 seconds,
        // smooths out jerky pointer movement before release.
        Vector2 newVelocity = (c->anchoredPosition() - m_PrevPosition) / deltaTime;
        m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, deltaTime * 10.0f);
    }
    // A resized view or content also changes the normalized position, so the bounds are compared
    // as well as the position.
    if (!(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) ||
        !(c->anchoredPosition() == m_PrevPosition)) {
        m_OnValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    // The offset is computed afresh because the content may have moved since the top of this
    // method.
    UpdateScrollbars(CalculateOffset(Vector2::zero()));
    m_Scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2::zero();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

ScrollRect::Box ScrollRect::GetBounds() const {
    RectTransform* c = m_Content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Matrix4x4 toView = v->worldToLocalMatrix();
    // Starts inverted so that the first corner sets both limits. All four corners are taken
    // because the content may be rotated relative to the view.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : corners) {
        Vector3 p = toView.MultiplyPoint3x4(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min, max};
}

void ScrollRect::UpdateBounds() const {
    // On an object authored without a rect transform there is no view.
    RectTransform* v = viewRect();
    if (!v) return;
    Rect view = v->rect();
    m_ViewBounds = {view.min(), view.max()};
    m_ContentBounds = GetBounds();
    RectTransform* c = m_Content.get();
    if (!c) return;
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 size = m_ContentBounds.size();
    // Example for one axis: view 0 to 100, content 40 to 100, pivot 1. The excess is 40, the
    // center moves from 70 to 50 and the size becomes 100, so content resting at the top counts as
    // exactly in place.
    Vector2 center = m_ContentBounds.center();
    Vector2 pivot = c->pivot();
    Vector2 excess = m_ViewBounds.size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (At(excess, axis) > 0.0f) {
            At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(m_ViewBounds.size(), axis);
        }
    m_ContentBounds = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    // The result is the correction to add to the position. With view 0 to 100 and content 0 to 200
    // moved by 30, the left gap gives -30. The 0.001 tolerance keeps rounding errors from counting
    // as a gap.
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    Vector2 min = m_ContentBounds.min + delta;
    Vector2 max = m_ContentBounds.max + delta;
    if (m_Horizontal) {
        float maxOffset = m_ViewBounds.max.x - max.x;
        float minOffset = m_ViewBounds.min.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_Vertical) {
        float maxOffset = m_ViewBounds.max.y - max.y;
        float minOffset = m_ViewBounds.min.y - min.y;
        // Vertically the top gap is tested first, whereas horizontally the left one is.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    // The result grows towards viewSize but stays below it: an overshoot of 100 in a view of 100
    // gives about 35.5, with the sign of the overshoot.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float content = m_ContentBounds.size().x, view = m_ViewBounds.size().x;
    // Content that fits has no scroll range, so the answer is one of the two ends and a division
    // by zero is avoided.
    if (content <= view || Mathf::Approximately(content, view)) return m_ViewBounds.min.x > m_ContentBounds.min.x ? 1.0f : 0.0f;
    // 0 is the left end and 1 the right: view 0 to 100 and content -50 to 250 give 50 / 200 =
    // 0.25.
    return (m_ViewBounds.min.x - m_ContentBounds.min.x) / (content - view);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float content = m_ContentBounds.size().y, view = m_ViewBounds.size().y;
    if (content <= view || Mathf::Approximately(content, view)) return m_ViewBounds.min.y > m_ContentBounds.min.y ? 1.0f : 0.0f;
    return (m_ViewBounds.min.y - m_ContentBounds.min.y) / (content - view);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = m_Content.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = At(m_ContentBounds.size(), axis) - At(m_ViewBounds.size(), axis);
    // Inverse of the getters: value 0.25 with 200 hidden and view minimum 0 puts the content's
    // minimum at -50. The value is not clamped, so one outside 0 to 1 asks for a place past the
    // edge.
    float contentMin = At(m_ViewBounds.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    float target = At(position, axis) + contentMin - At(m_ContentBounds.min, axis);
    // Differences up to 0.01 are ignored, which also leaves the velocity alone; a real jump stops
    // any coasting on this axis.
    if (std::fabs(At(position, axis) - target) > 0.01f) {
        At(position, axis) = target;
        SetContentAnchoredPosition(position);
        At(m_Velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

}  // namespace Engine
