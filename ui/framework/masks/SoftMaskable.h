#pragma once
// Makes the graphic of its object maskable by the soft masks above it: as
// the graphic's material modifier it swaps the material for the nearest
// enabled mask's replacement. A material that can be neither masked nor
// replaced draws unmasked, with one warning per maskable.
#include <memory>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/ui/MeshModifiers.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class Graphic;
class Material;
}  // namespace Engine

namespace Corvane::UI {

class SoftMask;

class SoftMaskable : public Engine::UIBehaviour, public Engine::IMaterialModifier {
public:
    SoftMaskable() = default;
    ~SoftMaskable() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override;

    Engine::Graphic* Graphic();
    std::shared_ptr<Engine::Material> GetModifiedMaterial(std::shared_ptr<Engine::Material> baseMaterial) override;
    // Asks the graphic to build its material again.
    void Invalidate();
    // Finds the masks on its object and above it again, nearest first.
    void FindMasksAndInvalidate();

    const std::vector<SoftMask*>& masks() const { return m_masks; }
    bool shaderNotSupported() const { return m_shaderNotSupported; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

private:
    void DetachFromMasks();

    Engine::Ref<Engine::Graphic> m_graphic;
    bool m_shaderNotSupported = false;
    std::vector<SoftMask*> m_masks;
};

}  // namespace Corvane::UI
