#pragma once
// A hole in an InverseStencilMaskFill: a stencil mask whose graphic writes
// its stencil bit and never clears it, so a fill drawn after it at the same
// stencil depth leaves the hole's area alone.
#include <memory>

#include "engine/ui/Mask.h"

namespace Corvane::UI {

class InverseStencilMaskHole : public Engine::Mask {
public:
    InverseStencilMaskHole() = default;
    ~InverseStencilMaskHole() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override;

    std::shared_ptr<Engine::Material> GetModifiedMaterial(std::shared_ptr<Engine::Material> baseMaterial) override;
    void OnDisable() override;

    const std::shared_ptr<Engine::Material>& maskMaterial() const { return m_maskMaterial; }

private:
    std::shared_ptr<Engine::Material> m_maskMaterial;
};

}  // namespace Corvane::UI
