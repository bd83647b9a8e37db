#pragma once
// A box that grows with its content: sizes its own rect to its first
// child's minimum or preferred size plus padding, per axis, and pins the
// child inside at the padding.
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Corvane::UI {

class ChildContentSizeFitter : public Engine::Cloneable<ChildContentSizeFitter, Engine::UIBehaviour>,
                               public Engine::ILayoutSelfController {
public:
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    Engine::RectOffset m_padding;
    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;

    ChildContentSizeFitter() = default;
    ChildContentSizeFitter(const ChildContentSizeFitter& other)
        : Cloneable(other),
          Engine::ILayoutSelfController(other),
          m_padding(other.m_padding),
          m_horizontalFit(other.m_horizontalFit),
          m_verticalFit(other.m_verticalFit) {}

    FitMode HorizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode v);
    FitMode VerticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode v);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

    const Engine::DrivenRectTransformTracker& tracker() const { return m_tracker; }

    // The transform's first child when it is a rect transform; none otherwise.
    static Engine::RectTransform* FirstChild(const Engine::Transform* transform);
    // Records the child's anchors, position and size along the axis as
    // driven, places it at the leading padding from its parent's left (or
    // top) edge at its minimum or preferred size, and returns that size plus
    // both paddings.
    static float PlaceChild(Engine::DrivenRectTransformTracker& tracker, const Engine::Object* driver,
                            Engine::RectTransform* child, int axis, FitMode fit, const Engine::RectOffset& padding);

private:
    void SetDirty();
    void HandleFittingAlongAxis(int axis);
    Engine::RectTransform* rectTransform() const;

    Engine::RectTransform* m_rect = nullptr;
    Engine::DrivenRectTransformTracker m_tracker;
};

}  // namespace Corvane::UI
