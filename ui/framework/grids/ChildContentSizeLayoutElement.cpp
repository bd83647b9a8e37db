#include "ui/framework/grids/ChildContentSizeLayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Corvane::UI {

using Engine::DrivenTransformProperties;
using Engine::RectTransform;

void ChildContentSizeLayoutElement::SetHorizontalFit(FitMode v) {
    if (m_horizontalFit == v) return;
    m_horizontalFit = v;
    SetDirty();
}

void ChildContentSizeLayoutElement::SetVerticalFit(FitMode v) {
    if (m_verticalFit == v) return;
    m_verticalFit = v;
    SetDirty();
}

// The child's layout is what changes with the content, so that is what is
// marked; its rebuild walks up to the group that asks for this element.
void ChildContentSizeLayoutElement::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* child = ChildContentSizeFitter::FirstChild(transform()))
        Engine::LayoutRebuilder::MarkLayoutForRebuild(child);
}

void ChildContentSizeLayoutElement::OnDisable() {
    m_tracker.Clear();
    if (RectTransform* child = ChildContentSizeFitter::FirstChild(transform()))
        Engine::LayoutRebuilder::MarkLayoutForRebuild(child);
}

void ChildContentSizeLayoutElement::CalculateLayoutInputHorizontal() {
    m_tracker.Clear();
    FitAlongAxis(0, m_preferredWidth);
}

void ChildContentSizeLayoutElement::CalculateLayoutInputVertical() { FitAlongAxis(1, m_preferredHeight); }

bool ChildContentSizeLayoutElement::FitAlongAxis(int axis, float& preferred) {
    RectTransform* child = ChildContentSizeFitter::FirstChild(transform());
    const bool horizontal = axis == 0;
    const FitMode fit = horizontal ? m_horizontalFit : m_verticalFit;
    if (fit == FitMode::Unconstrained || !child) return false;
    m_tracker.Add(this, child,
                  horizontal ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchorMinX |
                                   DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::SizeDeltaX
                             : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::AnchorMinY |
                                   DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::SizeDeltaY);
    const float size = fit == FitMode::MinSize ? Engine::LayoutUtility::GetMinSize(child, axis)
                                               : Engine::LayoutUtility::GetPreferredSize(child, axis);
    const float start = static_cast<float>(horizontal ? m_padding.left : m_padding.top);
    const float end = static_cast<float>(horizontal ? m_padding.right : m_padding.bottom);
    child->SetInsetAndSizeFromParentEdge(horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top, start, size);
    preferred = size + start + end;
    return true;
}

}  // namespace Corvane::UI
