#pragma once
// A mesh on a scene object (MeshFilter) and the renderer that draws it with
// one material per sub-mesh.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshFilter final : public Cloneable<MeshFilter, Component> {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        m_mesh = std::move(mesh);
        m_ownsMesh = false;
    }
    // This filter's own mesh (an empty one when there was none); a shared
    // mesh is copied on first access so edits stay local.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_ownsMesh = false;
};

class MeshRenderer final : public Cloneable<MeshRenderer, Renderer> {
public:
    Bounds bounds() const override;
    void Render(IRenderDevice& device, const CameraRenderState& camera) override;
};

}  // namespace Engine
