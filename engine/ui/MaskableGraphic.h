#pragma once
// A graphic that stencil masks and rectangular masks above it can cut:
// below n stencil masks it draws with a material that tests the n mask
// bits; below a rectangular mask it is clipped to the mask's rect and
// culled when wholly outside it.
#include <memory>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskInterfaces.h"
#include "engine/ui/MeshModifiers.h"

namespace Engine {

class RectMask2D;

class MaskableGraphic : public Graphic, public IClippable, public IMaskable, public IMaterialModifier {
public:
    using CullStateChangedEvent = Base::Event<bool>;

    ~MaskableGraphic() override;

    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool value);
    // Set on the graphic of a stencil mask.
    bool isMaskingGraphic() const { return m_IsMaskingGraphic; }
    void SetIsMaskingGraphic(bool value);
    CullStateChangedEvent& onCullStateChanged() { return m_OnCullStateChanged; }
    // The stencil depth the material was last made for.
    int stencilValue() const { return m_StencilValue; }

    std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) override;

    GameObject* clippableObject() const override { return gameObject(); }
    RectTransform* clippableRect() const override { return rectTransform(); }
    void RecalculateClipping() override { UpdateClipParent(); }
    void RecalculateMasking() override;
    void Cull(Rect clipRect, bool validRect) override;
    void SetClipRect(Rect clipRect, bool validRect) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

protected:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic& other);
    // The rect in the root canvas's space.
    Rect rootCanvasRect() const;
    void UpdateCull(bool cull);

    bool m_ShouldRecalculateStencil = true;
    std::shared_ptr<Material> m_MaskMaterial;
    int m_StencilValue = 0;
    bool m_Maskable = true;
    bool m_IsMaskingGraphic = false;

private:
    void UpdateClipParent();

    Ref<RectMask2D> m_ParentMask;
    CullStateChangedEvent m_OnCullStateChanged;
};

}  // namespace Engine
