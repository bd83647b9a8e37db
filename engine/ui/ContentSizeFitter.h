#pragma once
// Sizes its own rect to its layout's minimum or preferred size, per axis.
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    ContentSizeFitter() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new ContentSizeFitter(*this)); }
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode v);
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode v);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    void SetDirty();

private:
    void HandleSelfFittingAlongAxis(int axis);
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    DrivenRectTransformTracker m_Tracker;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    ContentSizeFitter(const ContentSizeFitter& other);
};

}  // namespace Engine
