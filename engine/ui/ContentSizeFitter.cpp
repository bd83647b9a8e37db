/*
 * Sizes a rect to its own content, one axis at a time. Changing a fit mode only requests a layout
 * rebuild; the size is written when the layout calls SetLayoutHorizontal and then
 * SetLayoutVertical. Each axis records in m_Tracker what it drives.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

// Leaves out m_Tracker, so the copy starts with no driven properties recorded.
ContentSizeFitter::ContentSizeFitter(const ContentSizeFitter& other)
    : UIBehaviour(other),
      ILayoutSelfController(other),
      m_HorizontalFit(other.m_HorizontalFit),
      m_VerticalFit(other.m_VerticalFit) {}

void ContentSizeFitter::SetHorizontalFit(FitMode v) {
    if (m_HorizontalFit == v) return;
    m_HorizontalFit = v;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode v) {
    if (m_VerticalFit == v) return;
    m_VerticalFit = v;
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    m_Tracker.Clear();
    // Requested directly, because SetDirty does nothing when IsActive is false.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetLayoutHorizontal() {
    // Cleared only on the horizontal call, which must therefore come first; clearing later would
    // drop the vertical entry.
    m_Tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    FitMode fitting = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (fitting == FitMode::Unconstrained) {
        m_Tracker.Add(this, rt, DrivenTransformProperties::None);
        return;
    }
    // Claims only this axis's size, so an unconstrained other axis stays free.
    m_Tracker.Add(this, rt, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    float size = fitting == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
