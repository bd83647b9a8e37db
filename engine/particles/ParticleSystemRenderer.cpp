/*
 * Draws the particles of the ParticleSystem on its object as camera-facing quads. Each Render call
 * with live particles rebuilds vertices, colours and texture coordinates from the system's arrays,
 * then draws them as one dynamic mesh that is kept between frames. For a canvas the same mesh is
 * drawn with the depth test turned off.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

// One material shared by the renderers that keep the default, built on first use; a change to it
// shows on all of them.
std::shared_ptr<Material> ParticleSystemRenderer::DefaultMaterial() {
    static std::shared_ptr<Material> s_material = [] {
        auto m = Material::Create(BuiltinShaders::kParticleAdditive);
        m->SetMainTexture(PlaceholderArt::SoftGlow());
        return m;
    }();
    return s_material;
}

ParticleSystemRenderer::ParticleSystemRenderer() { SetSharedMaterial(DefaultMaterial()); }

Bounds ParticleSystemRenderer::bounds() const {
    auto* ps = GetComponent<ParticleSystem>();
    return ps ? ps->bounds() : Bounds(transform()->position(), {});
}

bool ParticleSystemRenderer::drawnByCanvas() const {
    const GameObject* go = gameObject();
    return go && InScreenSpaceCanvas(*go);
}

void ParticleSystemRenderer::Render(IRenderDevice& device, const CameraRenderState& camera) {
    auto* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return;
    if (!m_mesh) {
        m_mesh = Mesh::Create();
        m_mesh->SetName("Particles");
        m_mesh->MarkDynamic();
    }
    // Quads in world space facing the camera; 16-bit indices cap one mesh
    // at 16383 particles.
    const size_t n = std::min<size_t>(static_cast<size_t>(ps->particleCount()), Mesh::kMaxVertices / 4);
    const bool local = ps->main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    m_vertices.resize(n * 4);
    m_colors.resize(n * 4);
    m_uvs.resize(n * 4);
    // The pattern depends only on the quad's number, so the list only grows and old entries stay
    // valid. Going from 10 to 25 quads writes 10 to 24, and quad 10 gets 40, 41, 42, 42, 43, 40.
    if (m_indices.size() < n * 6) {
        const size_t from = m_indices.size() / 6;
        m_indices.resize(n * 6);
        for (size_t i = from; i < n; ++i) {
            const uint16_t b = static_cast<uint16_t>(i * 4);
            const uint16_t q[6] = {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2),
                                   static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3), b};
            std::copy(q, q + 6, &m_indices[i * 6]);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const Vector3 c = local ? toWorld.MultiplyPoint3x4(ps->positions()[i]) : ps->positions()[i];
        const float h = ps->sizes()[i] * 0.5f;
        const Vector3 r = camera.right * h, u = camera.up * h;
        m_vertices[i * 4 + 0] = c - r - u;
        m_vertices[i * 4 + 1] = c + r - u;
        m_vertices[i * 4 + 2] = c + r + u;
        m_vertices[i * 4 + 3] = c - r + u;
        for (int k = 0; k < 4; ++k) m_colors[i * 4 + k] = ps->colors()[i];
        m_uvs[i * 4 + 0] = {0, 0};
        m_uvs[i * 4 + 1] = {1, 0};
        m_uvs[i * 4 + 2] = {1, 1};
        m_uvs[i * 4 + 3] = {0, 1};
    }
    m_mesh->SetVertices(m_vertices);
    m_mesh->SetColors(m_colors);
    m_mesh->SetUVs(0, m_uvs);
    // m_indices may still hold more quads from a busier frame, so only the first n are passed.
    m_mesh->SetIndices(std::span<const uint16_t>(m_indices.data(), n * 6), 0, false);
    if (!camera.canvas) {
        // The vertices are already in world space, hence the identity matrix.
        DrawMesh(device, camera, *m_mesh, Matrix4x4::identity(), block());
        return;
    }
    // Over what the cameras drew, whatever depth they left.
    static const int kZTest = Shader::PropertyToID("_ZTest");
    // Works on a copy so that the depth override does not reach the renderer's own block, which
    // other draws use.
    m_canvasBlock = block() ? *block() : PropertyBag();
    m_canvasBlock.SetFloat(kZTest, static_cast<float>(CompareFunction::Disabled));
    DrawMesh(device, camera, *m_mesh, Matrix4x4::identity(), &m_canvasBlock);
}

}  // namespace Engine
