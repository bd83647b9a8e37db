#pragma once
// Tells a parent layout group that its preferred size is its first child's
// minimum or preferred size plus padding, and pins the child inside at the
// padding. Without a child (or unconstrained) it keeps reporting the last
// size it computed.
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/framework/grids/ChildContentSizeFitter.h"

namespace Corvane::UI {

class ChildContentSizeLayoutElement : public Engine::Cloneable<ChildContentSizeLayoutElement, Engine::UIBehaviour>,
                                      public Engine::ILayoutElement,
                                      public Engine::ILayoutController {
public:
    using FitMode = ChildContentSizeFitter::FitMode;

    Engine::RectOffset m_padding;
    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;

    ChildContentSizeLayoutElement() = default;
    ChildContentSizeLayoutElement(const ChildContentSizeLayoutElement& other)
        : Cloneable(other),
          Engine::ILayoutElement(other),
          Engine::ILayoutController(other),
          m_padding(other.m_padding),
          m_horizontalFit(other.m_horizontalFit),
          m_verticalFit(other.m_verticalFit),
          m_preferredWidth(other.m_preferredWidth),
          m_preferredHeight(other.m_preferredHeight) {}

    FitMode HorizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode v);
    FitMode VerticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode v);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override { return -1.0f; }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float v) { m_preferredWidth = v; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return -1.0f; }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float v) { m_preferredHeight = v; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 1; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

    const Engine::DrivenRectTransformTracker& tracker() const { return m_tracker; }

private:
    void SetDirty();
    // Places the child along one axis; false when it drives nothing.
    bool FitAlongAxis(int axis, float& preferred);

    Engine::DrivenRectTransformTracker m_tracker;
};

}  // namespace Corvane::UI
