#pragma once
// Draws its object's particle system as camera-facing quads (one dynamic
// mesh), tinted by each particle's colour, with the additive particle
// material unless given another.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystem;

class ParticleSystemRenderer final : public Cloneable<ParticleSystemRenderer, Renderer> {
public:
    ParticleSystemRenderer();
    ParticleSystemRenderer(const ParticleSystemRenderer& other) : Cloneable<ParticleSystemRenderer, Renderer>(other) {}

    Bounds bounds() const override;
    void Render(IRenderDevice& device, const CameraRenderState& camera) override;

    static std::shared_ptr<Material> DefaultMaterial();

private:
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Vector3> m_vertices;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uvs;
    std::vector<uint16_t> m_indices;
};

}  // namespace Engine
