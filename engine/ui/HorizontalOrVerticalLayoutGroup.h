/*
 * Declares the settings and the two shared routines of the linear layouts, and the two concrete
 * groups that drive them. Row and column differ only in the isVertical flag they pass; the axis
 * number, 0 for horizontal and 1 for vertical, tells the routines which pass is running. For each
 * axis the input step has to come before the layout step, which uses its totals.
 */
#pragma once
// Lays out the children in a row or a column: along the main axis each
// child gets its minimum size, grows towards its preferred size as room
// allows and shares what is left by its flexible size; across it each child
// fills the inner rect (or keeps its preferred size) and is aligned.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// The layout passes are left to the derived classes. Setters go through SetProperty rather than
// assigning the field directly.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float v) { SetProperty(m_Spacing, v); }
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { SetProperty(m_ChildForceExpandWidth, v); }
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool v) { SetProperty(m_ChildForceExpandHeight, v); }
    bool childControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool v) { SetProperty(m_ChildControlWidth, v); }
    bool childControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool v) { SetProperty(m_ChildControlHeight, v); }
    bool childScaleWidth() const { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool v) { SetProperty(m_ChildScaleWidth, v); }
    bool childScaleHeight() const { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool v) { SetProperty(m_ChildScaleHeight, v); }
    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool v) { SetProperty(m_ReverseArrangement, v); }

protected:
    // Measures the children on one axis and reports minimum, preferred and flexible totals; it
    // moves nothing.
    void CalcAlongAxis(int axis, bool isVertical);
    // Places the children on one axis, and sizes them there if that axis is controlled.
    void SetChildrenAlongAxis(int axis, bool isVertical);

    // Applied between neighbours along the main axis only; it may be negative, which makes them
    // overlap.
    float m_Spacing = 0.0f;
    // Raises each child's flexible size on the axis to at least 1.
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    // When off, the child's current size is used and kept, and the child is only positioned.
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    // When on, the child's local scale counts in the space it takes up.
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    // Changes only the order along the main axis; across it each child is placed on its own.
    bool m_ReverseArrangement = false;

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new HorizontalLayoutGroup(*this)); }
    // Only this pass calls the base class's version, so it has to come before the vertical one.
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// Passing true makes axis 1 the one where sizes add up, and axis 0 the one where the widest child
// decides.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new VerticalLayoutGroup(*this)); }
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine
