/*
 * Holds the settings of the image and gives the engine its mesh, layout sizes and hit test. The
 * setters do not build anything: they store a value and, where it affects drawing, mark the
 * graphic dirty, and OnPopulateMesh later reads the fields as they are then. Settings that go
 * through SetVertsProperty ask for new vertices only, while the two sprite setters mark
 * everything. Drawing, layout and hit test take the sprite from activeSprite(), so an override
 * applies to all three.
 */
#pragma once
// A canvas image, simple or nine-sliced, whose sliced mode can keep the
// sprite's centre at its native size on either axis: the rect then grows or
// shrinks in the border slices only, and a position (0..1) shares the spare
// room between the two borders of that axis (0.5 keeps the centre centred).
#include <memory>

#include "base/Flags.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"

namespace Corvane::UI {

class ImageSlicedExtended : public Engine::MaskableGraphic,
                            public Engine::ILayoutElement,
                            public Engine::ICanvasRaycastFilter {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1 };
    // Bit flags: both axes can be kept at once, as the value 3.
    enum class SlicedKeepCenterSize : int32_t { None = 0, KeepHorizontal = 1, KeepVertical = 2 };

    ImageSlicedExtended();
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        // Plain new, because the copy constructor is protected and std::make_unique could not
        // reach it.
        return std::unique_ptr<Engine::Component>(new ImageSlicedExtended(*this));
    }

    const std::shared_ptr<Engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    // Returns the ordinary sprite when no override is set, so a non-null result does not prove
    // that there is an override.
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return activeSprite(); }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    // Returns a reference to the member itself, not a copy: after SetSprite or SetOverrideSprite a
    // held reference may show another sprite or the one no longer in use. Copy the pointer to keep
    // a sprite.
    const std::shared_ptr<Engine::Sprite>& activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    Type type() const { return m_Type; }
    void SetType(Type v) { SetVertsProperty(m_Type, v); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool v) { SetVertsProperty(m_PreserveAspect, v); }
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool v) { SetVertsProperty(m_FillCenter, v); }
    SlicedKeepCenterSize KeepCenterSize() const { return m_keepCenterSize; }
    void SetKeepCenterSize(SlicedKeepCenterSize v) { SetVertsProperty(m_keepCenterSize, v); }
    // Share of the horizontal (vertical) spare room given to the left (bottom) border.
    float KeepCenterPositionX() const { return m_keepCenterPositionX; }
    // The value is not clamped. Outside 0 to 1 one border takes more than the spare room and the
    // other turns negative: 1.5 with a spare of 100 gives 150 and -50.
    void SetKeepCenterPositionX(float v) { SetVertsProperty(m_keepCenterPositionX, v); }
    float KeepCenterPositionY() const { return m_keepCenterPositionY; }
    void SetKeepCenterPositionY(float v) { SetVertsProperty(m_keepCenterPositionY, v); }
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    // Marks nothing dirty, since the threshold is read by the hit test and not by the mesh.
    void SetAlphaHitTestMinimumThreshold(float v) { m_AlphaHitTestMinimumThreshold = v; }
    float eventAlphaThreshold() const { return 1.0f - m_AlphaHitTestMinimumThreshold; }
    // The same setting seen from the other end: an event threshold of 0.25 is stored as a minimum
    // alpha of 0.75.
    void SetEventAlphaThreshold(float v) { m_AlphaHitTestMinimumThreshold = 1.0f - v; }

    // Sprite pixels per canvas unit (no multiplier).
    float pixelsPerUnit() const;
    bool hasBorder() const;

    std::shared_ptr<Engine::Texture> mainTexture() const override;
    void UpdateMaterial() override;
    void SetNativeSize() override;
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

    // Nothing to prepare: the preferred sizes are computed from the sprite whenever they are asked
    // for.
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

protected:
    // A copy shares the sprites with the original, as the members are shared pointers.
    ImageSlicedExtended(const ImageSlicedExtended& other) = default;

private:
    friend void RegisterImagesContentTypes();

    template <typename T>
    void SetVertsProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    void GenerateSimpleSprite(Engine::VertexHelper& vh, bool preserveAspect);
    void GenerateSlicedSprite(Engine::VertexHelper& vh);
    Engine::Vector4 GetAdjustedBorders(Engine::Vector4 border, const Engine::Rect& adjustedRect) const;

    std::shared_ptr<Engine::Sprite> m_Sprite;
    // Wins over m_Sprite while it is not null.
    std::shared_ptr<Engine::Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    SlicedKeepCenterSize m_keepCenterSize = SlicedKeepCenterSize::None;
    float m_keepCenterPositionX = 0.5f;
    float m_keepCenterPositionY = 0.5f;
    // Zero makes the whole graphic accept hits, without looking at alpha.
    float m_AlphaHitTestMinimumThreshold = 0.0f;
};
VITREL_FLAGS(ImageSlicedExtended::SlicedKeepCenterSize)

}  // namespace Corvane::UI
