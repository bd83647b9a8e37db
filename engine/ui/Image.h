#pragma once
// Draws a sprite in its rect: stretched (simple, optionally keeping the
// sprite's aspect or drawing the sprite's own mesh), nine-sliced by the
// sprite's border, tiled at the sprite's size, or filled to a fraction
// (horizontally, vertically or radially around a corner, an edge or the
// centre). Without a sprite it draws a plain quad in its colour.
#include <memory>

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {
class Sprite;
}

// The render layer's Engine::Image is a pixel buffer, so the canvas image
// graphic lives one namespace down.
namespace Engine::UI {

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Image(*this)); }
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal : int32_t { Left = 0, Right = 1 };
    enum class OriginVertical : int32_t { Bottom = 0, Top = 1 };
    enum class Origin90 : int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 : int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 : int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    // Drawn instead of the sprite while set (selectable sprite swaps).
    const std::shared_ptr<Sprite>& overrideSprite() const { return activeSprite(); }
    void SetOverrideSprite(std::shared_ptr<Sprite> value);
    const std::shared_ptr<Sprite>& activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    Type type() const { return m_Type; }
    void SetType(Type v) { SetVertsProperty(m_Type, v); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool v) { SetVertsProperty(m_PreserveAspect, v); }
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool v) { SetVertsProperty(m_FillCenter, v); }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod v);
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float v);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool v) { SetVertsProperty(m_FillClockwise, v); }
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int v) { SetVertsProperty(m_FillOrigin, v); }
    bool useSpriteMesh() const { return m_UseSpriteMesh; }
    void SetUseSpriteMesh(bool v) { SetVertsProperty(m_UseSpriteMesh, v); }
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float v);
    // Texture alpha below this does not take pointer hits (0: the whole rect does).
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) { m_AlphaHitTestMinimumThreshold = v; }

    // Sprite pixels per canvas unit (the canvas's reference pixels per unit counted in).
    float pixelsPerUnit() const;
    float multipliedPixelsPerUnit() const { return pixelsPerUnit() * m_PixelsPerUnitMultiplier; }
    bool hasBorder() const;

    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;
    void OnPopulateMesh(VertexHelper& vh) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

private:
    template <typename T>
    void SetVertsProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    // The quad the sprite fills (left, bottom, right, top), trimmed by aspect.
    Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
    void GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect);
    void GenerateSprite(VertexHelper& vh, bool preserveAspect);
    void GenerateSlicedSprite(VertexHelper& vh);
    void GenerateTiledSprite(VertexHelper& vh);
    void GenerateFilledSprite(VertexHelper& vh, bool preserveAspect);
    Vector4 GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const;

    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    bool m_UseSpriteMesh = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
    float m_AlphaHitTestMinimumThreshold = 0.0f;
    mutable float m_CachedReferencePixelsPerUnit = 100.0f;
};

}  // namespace Engine::UI
