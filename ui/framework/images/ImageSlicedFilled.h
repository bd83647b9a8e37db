#pragma once
// A nine-sliced canvas image that shows only a fraction of itself, growing
// from one edge, while its borders keep their size: a bar whose end caps
// keep their shape at any fill. The fill is worked out cell by cell, so a
// cell is drawn whole, cut, or left out. The HUD's bars set the fill every
// frame while they animate; only a changed value rebuilds the mesh.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"

namespace Corvane::UI {

class AtlasWaitList;

class ImageSlicedFilled : public Engine::MaskableGraphic,
                          public Engine::ILayoutElement,
                          public Engine::ICanvasRaycastFilter {
public:
    // Right grows from the left edge, Left from the right edge, Up from the
    // bottom, Down from the top.
    enum class FillDirection : int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

    ImageSlicedFilled();
    ~ImageSlicedFilled() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new ImageSlicedFilled(*this));
    }

    const std::shared_ptr<Engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return activeSprite(); }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection v);
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float v);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool v);
    // Scale of the sprite's pixels per unit (at least 0.01); shows at the next rebuild.
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float v);
    // Texture alpha below this takes no pointer hits (0: the whole rect does).
    float alphaHitTestMinimumThreshold = 0.0f;

    // Sprite pixels per canvas unit, multiplier and canvas reference counted in.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    std::shared_ptr<Engine::Texture> mainTexture() const override;
    void UpdateMaterial() override;
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterDeserialize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) override;

    bool tracked() const { return m_Tracked; }
    static AtlasWaitList& trackedTexturelessImages();

protected:
    ImageSlicedFilled(const ImageSlicedFilled& other);

private:
    friend void RegisterImagesContentTypes();

    void TrackImage();
    void UnTrackImage();
    void GenerateSlicedFilledSprite(Engine::VertexHelper& vh);
    // Emits the quad (x min, y min, x max, y max) cut to `fill` of itself in
    // the fill direction.
    void GenerateFilledSprite(Engine::VertexHelper& vh, Engine::Vector4 quad, Engine::Vector4 uvs, float fill);
    Engine::Vector4 GetAdjustedBorders(Engine::Vector4 border, const Engine::Rect& adjustedRect) const;

    std::shared_ptr<Engine::Sprite> m_Sprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1.0f;
    std::shared_ptr<Engine::Sprite> m_OverrideSprite;
    bool m_Tracked = false;
};

}  // namespace Corvane::UI
