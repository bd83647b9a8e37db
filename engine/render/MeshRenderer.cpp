/*
 * Gives a scene object its mesh and draws it. MeshFilter holds either a shared mesh or one of its
 * own, told apart by m_ownsMesh, and mesh() turns the first into the second; MeshRenderer looks
 * the filter up on each call and reads the shared pointer, so asking for bounds or drawing makes
 * no copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/runtime/GameObject.h"

namespace Engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!m_mesh) {
        m_mesh = Mesh::Create();
        m_ownsMesh = true;
    } else if (!m_ownsMesh) {
        auto copy = Mesh::Create();
        // src refers to the mesh held by m_mesh, so m_mesh is replaced only after the last read
        // from it.
        const Mesh& src = *m_mesh;
        copy->SetName(src.name() + " Instance");
        copy->SetVertices(src.vertices());
        copy->SetNormals(src.normals());
        copy->SetTangents(src.tangents());
        copy->SetColors(src.colors());
        for (int c = 0; c < 4; ++c) copy->SetUVs(c, src.GetUVs(c));
        // The sub-meshes have to exist, and the vertices be set, before SetIndices accepts
        // anything.
        copy->SetSubMeshCount(src.subMeshCount());
        // Bounds are not recalculated here, because the source's own, possibly set by hand, are
        // copied below.
        for (int s = 0; s < src.subMeshCount(); ++s) copy->SetIndices(src.GetIndices(s), s, false);
        copy->SetBounds(src.bounds());
        m_mesh = std::move(copy);
        m_ownsMesh = true;
    }
    return m_mesh;
}

Bounds MeshRenderer::bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    // Without a mesh the bounds shrink to a box of no size at the object's position.
    if (!filter || !filter->sharedMesh()) return Bounds(transform()->position(), {});
    return filter->sharedMesh()->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::Render(IRenderDevice& device, const CameraRenderState& camera) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->IsDestroyed()) return;
    DrawMesh(device, camera, *filter->sharedMesh(), transform()->localToWorldMatrix(), block());
}

}  // namespace Engine
