#pragma once
// An image (a full-screen tint, say) drawn everywhere except where
// InverseStencilMaskHoles were drawn before it at the same stencil depth:
// it draws only where its level's stencil bit is clear and, after its
// children, clears the stencil again over its area.
#include <memory>

#include "engine/ui/Image.h"

namespace Corvane::UI {

class InverseStencilMaskFill : public Engine::UI::Image {
public:
    static constexpr int ColourWriteMaskRGB = 14;

    InverseStencilMaskFill() = default;
    ~InverseStencilMaskFill() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::unique_ptr<Engine::Component>(new InverseStencilMaskFill(*this));
    }

    std::shared_ptr<Engine::Material> GetModifiedMaterial(std::shared_ptr<Engine::Material> baseMaterial) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<Engine::Material>& unmaskMaterial() const { return m_unmaskMaterial; }

protected:
    // Copies the image's authored settings, none of the run-time materials.
    InverseStencilMaskFill(const InverseStencilMaskFill& other) : Engine::UI::Image(other) {}

private:
    std::shared_ptr<Engine::Material> m_unmaskMaterial;
};

}  // namespace Corvane::UI
