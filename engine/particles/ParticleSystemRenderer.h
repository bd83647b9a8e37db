#pragma once
// Draws its object's particle system as camera-facing quads (one dynamic
// mesh), tinted by each particle's colour, with the additive particle
// material unless given another. Inside a screen-space canvas the canvas
// draws it instead of the cameras, in hierarchy order among the canvas's
// graphics and in the canvas's view: positions go through the object's
// transforms (the canvas's scale included); sizes are the system's own, as
// a camera draws them, and the draw has no depth test.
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
    bool drawnByCanvas() const override;

    static std::shared_ptr<Material> DefaultMaterial();

private:
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Vector3> m_vertices;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uvs;
    std::vector<uint16_t> m_indices;
    PropertyBag m_canvasBlock;
};

}  // namespace Engine
