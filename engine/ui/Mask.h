#pragma once
// A stencil mask: its object's graphic writes a stencil bit (its depth
// among the masks above it) and the graphics below draw only where all the
// bits of their masks are set; after its children the bit is cleared again.
// Up to 8 masks nest.
#include <memory>

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/MeshModifiers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;
class Material;

class Mask : public UIBehaviour, public ICanvasRaycastFilter, public IMaterialModifier {
public:
    Mask() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Mask(*this)); }
    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value);
    Graphic* graphic() const;
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    virtual bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
    std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) override;

    void OnEnable() override;
    void OnDisable() override;
    ~Mask() override;

private:
    bool m_ShowMaskGraphic = true;
    std::shared_ptr<Material> m_MaskMaterial;
    std::shared_ptr<Material> m_UnmaskMaterial;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    Mask(const Mask& other) : UIBehaviour(other), m_ShowMaskGraphic(other.m_ShowMaskGraphic) {}
};

}  // namespace Engine
