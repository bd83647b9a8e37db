#pragma once
// A canvas image that draws its sprite simple, nine-sliced, tiled or filled,
// like the engine's image, but turns the texture a quarter turn clockwise in
// the simple mode and when it draws the sprite's own mesh: art drawn upright
// shows with its top edge along the rect's right side. Sliced, tiled and
// filled draw the sprite unturned. A sprite whose atlas is not loaded yet
// is drawn as soon as its atlas registers.
//
// Mesh generation goes through static scratch arrays: main thread only.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector3.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"

namespace Corvane::UI {

class AtlasWaitList;

class ImageRotated : public Engine::MaskableGraphic, public Engine::ILayoutElement, public Engine::ICanvasRaycastFilter {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal : int32_t { Left = 0, Right = 1 };
    enum class OriginVertical : int32_t { Bottom = 0, Top = 1 };
    enum class Origin90 : int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 : int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 : int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    ImageRotated();
    ~ImageRotated() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new ImageRotated(*this));
    }

    const std::shared_ptr<Engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return activeSprite(); }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    Type type() const { return m_Type; }
    void SetType(Type v) { SetVertsProperty(m_Type, v); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool v) { SetVertsProperty(m_PreserveAspect, v); }
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool v) { SetVertsProperty(m_FillCenter, v); }
    // A new method starts again from origin 0.
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod v);
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float v);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool v) { SetVertsProperty(m_FillClockwise, v); }
    // One of the Origin enumerations of the fill method, not range-checked.
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int v) { SetVertsProperty(m_FillOrigin, v); }
    bool useSpriteMesh() const { return m_UseSpriteMesh; }
    void SetUseSpriteMesh(bool v) { SetVertsProperty(m_UseSpriteMesh, v); }
    // Texture alpha below this takes no pointer hits (0: the whole rect does).
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) { m_AlphaHitTestMinimumThreshold = v; }
    float eventAlphaThreshold() const { return 1.0f - m_AlphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(float v) { m_AlphaHitTestMinimumThreshold = 1.0f - v; }
    // Extra scale of the sprite's pixels per unit in the sliced and tiled modes (at least 0.01).
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float v);

    // Sprite pixels per canvas unit, the canvas's reference pixels per unit counted in.
    float pixelsPerUnit() const;
    float multipliedPixelsPerUnit() const { return pixelsPerUnit() * m_PixelsPerUnitMultiplier; }
    bool hasBorder() const;

    std::shared_ptr<Engine::Texture> mainTexture() const override;
    std::shared_ptr<Engine::Material> material() const override;
    // The material for sprites with a separate alpha texture. Such textures
    // do not exist here, so it is the canvas's default material.
    static std::shared_ptr<Engine::Material> defaultETC1GraphicMaterial();
    void UpdateMaterial() override;
    void SetNativeSize() override;
    // Clears both one-shot skips a sprite change may have set.
    void DisableSpriteOptimizations();
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDidApplyAnimationProperties() override;
    void OnCanvasHierarchyChanged() override;
    // Corrects fill values out of range after the stored data was read.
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

    // Late binding of sprites whose atlas is not loaded.
    void TrackSprite();
    bool tracked() const { return m_Tracked; }
    // The graphics of this class waiting for an atlas.
    static AtlasWaitList& trackedTexturelessImages();

    // Cuts the quad (positions and texture coordinates) to the part a radial
    // fill of `fill` sweeps about `corner`; false when nothing of it shows.
    static bool RadialCut(Engine::Vector3 (&xy)[4], Engine::Vector3 (&uv)[4], float fill, bool invert, int corner);

protected:
    ImageRotated(const ImageRotated& other);

private:
    friend void RegisterImagesContentTypes();

    template <typename T>
    void SetVertsProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    void TrackImage();
    void UnTrackImage();

    Engine::Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
    Engine::Vector4 GetAdjustedBorders(Engine::Vector4 border, const Engine::Rect& adjustedRect) const;
    void GenerateSimpleSprite(Engine::VertexHelper& vh, bool preserveAspect);
    void GenerateSprite(Engine::VertexHelper& vh, bool preserveAspect);
    void GenerateSlicedSprite(Engine::VertexHelper& vh);
    void GenerateTiledSprite(Engine::VertexHelper& vh);
    void GenerateFilledSprite(Engine::VertexHelper& vh, bool preserveAspect);
    // A rect point (from the lower-left corner) in sprite pixels.
    Engine::Vector2 MapCoordinate(Engine::Vector2 local, const Engine::Rect& rect) const;

    std::shared_ptr<Engine::Sprite> m_Sprite;
    std::shared_ptr<Engine::Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_AlphaHitTestMinimumThreshold = 0.0f;
    bool m_Tracked = false;
    bool m_UseSpriteMesh = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
    mutable float m_CachedReferencePixelsPerUnit = 100.0f;
};

}  // namespace Corvane::UI
