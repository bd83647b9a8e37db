/*
 * Sizes a rect to its first child plus padding, separately per axis. A change to a fit mode, the
 * children or the rect marks the layout for rebuild, and the layout pass then runs the horizontal
 * step followed by the vertical one. That order matters, because the horizontal step clears the
 * record of driven properties that both steps fill. PlaceChild does the measuring and placing and
 * keeps no state, so ChildContentSizeLayoutElement uses it too.
 */
#include "ui/framework/grids/ChildContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Corvane::UI {

using Engine::DrivenTransformProperties;
using Engine::RectTransform;

RectTransform* ChildContentSizeFitter::FirstChild(const Engine::Transform* transform) {
    if (!transform || transform->childCount() == 0) return nullptr;
    return dynamic_cast<RectTransform*>(transform->GetChild(0));
}

RectTransform* ChildContentSizeFitter::rectTransform() const {
    auto* self = const_cast<ChildContentSizeFitter*>(this);
    // The cast result is kept after the first success; while it is null, each call tries again.
    if (!self->m_rect) self->m_rect = dynamic_cast<RectTransform*>(transform());
    return self->m_rect;
}

void ChildContentSizeFitter::SetHorizontalFit(FitMode v) {
    if (m_horizontalFit == v) return;
    m_horizontalFit = v;
    SetDirty();
}

void ChildContentSizeFitter::SetVerticalFit(FitMode v) {
    if (m_verticalFit == v) return;
    m_verticalFit = v;
    SetDirty();
}

void ChildContentSizeFitter::OnDisable() {
    m_tracker.Clear();
    // Marked directly instead of through SetDirty, whose IsActive check could turn the request
    // away while disabling.
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ChildContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ChildContentSizeFitter::SetLayoutHorizontal() {
    m_tracker.Clear();
    HandleFittingAlongAxis(0);
}

void ChildContentSizeFitter::SetLayoutVertical() { HandleFittingAlongAxis(1); }

void ChildContentSizeFitter::HandleFittingAlongAxis(int axis) {
    RectTransform* own = rectTransform();
    if (!own) return;
    RectTransform* child = FirstChild(own);
    const FitMode fit = axis == 0 ? m_horizontalFit : m_verticalFit;
    if (fit == FitMode::Unconstrained || !child) {
        // The axis is recorded as driving nothing, and the rect keeps whatever size it has.
        m_tracker.Add(this, own, DrivenTransformProperties::None);
        return;
    }
    const bool horizontal = axis == 0;
    m_tracker.Add(this, own, horizontal ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    // The argument is evaluated first, so the child is measured and placed before this rect takes
    // its new size.
    own->SetSizeWithCurrentAnchors(horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                   PlaceChild(m_tracker, this, child, axis, fit, m_padding));
}

float ChildContentSizeFitter::PlaceChild(Engine::DrivenRectTransformTracker& tracker, const Engine::Object* driver,
                                         RectTransform* child, int axis, FitMode fit, const Engine::RectOffset& padding) {
    const bool horizontal = axis == 0;
    tracker.Add(driver, child,
                horizontal ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchorMinX |
                                 DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::SizeDeltaX
                           : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::AnchorMinY |
                                 DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::SizeDeltaY);
    // Every mode but MinSize measures the preferred size, so callers must rule out Unconstrained
    // beforehand.
    const float size = fit == FitMode::MinSize ? Engine::LayoutUtility::GetMinSize(child, axis)
                                               : Engine::LayoutUtility::GetPreferredSize(child, axis);
    const float start = static_cast<float>(horizontal ? padding.left : padding.top);
    const float end = static_cast<float>(horizontal ? padding.right : padding.bottom);
    child->SetInsetAndSizeFromParentEdge(horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top, start, size);
    // A preferred width of 120 with left padding 10 and right padding 15 puts the child 10 in from
    // the left and returns 145.
    return size + start + end;
}

}  // namespace Corvane::UI
