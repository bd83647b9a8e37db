#pragma once
// Scales and moves its own rect so that a chosen part of it, the content
// rect (in the rect's local coordinates), fits the parent rect: by height,
// by width, or by the larger or smaller of the two ratios. The content's
// centre lands on the rect's anchor point and the scale is uniform; the
// rect's size never changes. The fitted position and scale are driven
// (marked in the tracker) while a fitting mode is set.
#include <memory>

#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class RectTransform;
}

namespace Corvane::UI {

class ImageContentFitter : public Engine::UIBehaviour, public Engine::ILayoutSelfController {
public:
    // Shrink takes the larger ratio: the content covers the parent and may
    // overflow it. Expand takes the smaller: all the content stays inside.
    enum class FitMode : int32_t { None = 0, FitHeight = 1, FitWidth = 2, Shrink = 3, Expand = 4 };

    ImageContentFitter() = default;
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new ImageContentFitter(*this));
    }

    FitMode ContentFitMode() const { return m_fitMode; }
    void SetContentFitMode(FitMode value);
    Engine::Rect ContentRect() const { return m_contentRect; }
    void SetContentRect(Engine::Rect value);
    Engine::RectTransform* rectTransform();
    const Engine::DrivenRectTransformTracker& tracker() const { return m_tracker; }

    void SetDirty();
    void UpdateRect();
    // The parent's rect size; (0, 0) when the parent has no rect.
    Engine::Vector2 GetParentSize() const;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { UpdateRect(); }
    // Follows the parent's size when it changed since the last update.
    void LateUpdate() override;

protected:
    ImageContentFitter(const ImageContentFitter& other)
        : UIBehaviour(other),
          ILayoutSelfController(other),
          m_fitMode(other.m_fitMode),
          m_contentRect(other.m_contentRect) {}

private:
    friend void RegisterImagesContentTypes();

    FitMode m_fitMode = FitMode::None;
    Engine::Rect m_contentRect;
    Engine::RectTransform* m_rect = nullptr;
    Engine::DrivenRectTransformTracker m_tracker;
    Engine::Vector2 m_cachedParentSize;
};

}  // namespace Corvane::UI
