/*
 * Measures and places the first child while layout inputs are being gathered, and stores the
 * result as the preferred size a parent group reads. The horizontal calculation must run before
 * the vertical one, since it clears the driven-property record both add to. Nothing is left for
 * the later SetLayout calls, which are empty.
 */
#include "ui/framework/grids/ChildContentSizeLayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Corvane::UI {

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
    // Marks the child without the IsActive check of SetDirty, so that disabling still leads to a
    // rebuild.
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
    const FitMode fit = axis == 0 ? m_horizontalFit : m_verticalFit;
    // Returns before touching preferred, which stays at -1 if no size was ever computed or set.
    if (fit == FitMode::Unconstrained || !child) return false;
    preferred = ChildContentSizeFitter::PlaceChild(m_tracker, this, child, axis, fit, m_padding);
    return true;
}

}  // namespace Corvane::UI
