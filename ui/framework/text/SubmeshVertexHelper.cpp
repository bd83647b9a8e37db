/*
 * Collects vertices and one index list per sub-mesh, then copies them into a canvas mesh. Clear
 * with the sub-mesh count comes first, then quads are added and vertices may be rewritten by
 * index, and FillMesh ends the build without emptying the helper. All sub-meshes share one vertex
 * array, so indices count from its start.
 */
#include "ui/framework/text/SubmeshVertexHelper.h"

#include "base/Assert.h"
#include "base/Exceptions.h"

namespace Corvane::UI {

SubmeshVertexHelper& SubmeshVertexHelper::SharedInstance() {
    static SubmeshVertexHelper s_instance;
    return s_instance;
}

void SubmeshVertexHelper::Clear(int submeshCount) {
    m_vertices.clear();
    if (submeshCount != 0)
        SetSubmeshCount(submeshCount);
    else
        m_subIndices.clear();
}

void SubmeshVertexHelper::SetSubmeshCount(int count) {
    // A negative count is taken as zero. Lists that survive the resize are emptied but keep their
    // capacity.
    m_subIndices.resize(static_cast<size_t>(std::max(count, 0)));
    for (auto& list : m_subIndices) list.clear();
}

void SubmeshVertexHelper::Dispose() {
    m_vertices = {};
    m_subIndices = {};
}

// An index out of range leaves the caller's vertex as it was; otherwise z and w of both texture
// channels come back as zero.
void SubmeshVertexHelper::PopulateUIVertex(Engine::UIVertex& vertex, int i) const {
    if (!VITREL_CHECK(i >= 0 && i < currentVertCount())) return;
    const Engine::UIVertex& v = m_vertices[static_cast<size_t>(i)];
    vertex.position = v.position;
    vertex.color = v.color;
    vertex.uv0 = {v.uv0.x, v.uv0.y, 0.0f, 0.0f};
    vertex.uv1 = {v.uv1.x, v.uv1.y, 0.0f, 0.0f};
    vertex.normal = v.normal;
    vertex.tangent = v.tangent;
}

void SubmeshVertexHelper::SetUIVertex(const Engine::UIVertex& vertex, int i) {
    if (!VITREL_CHECK(i >= 0 && i < currentVertCount())) return;
    Engine::UIVertex& v = m_vertices[static_cast<size_t>(i)];
    v.position = vertex.position;
    v.color = vertex.color;
    v.uv0 = {vertex.uv0.x, vertex.uv0.y, 0.0f, 0.0f};
    v.uv1 = {vertex.uv1.x, vertex.uv1.y, 0.0f, 0.0f};
    v.normal = vertex.normal;
    v.tangent = vertex.tangent;
}

void SubmeshVertexHelper::AddVert(Engine::Vector3 position, Engine::Color32 colour, Engine::Vector2 uv0,
                                  Engine::Vector2 uv1, Engine::Vector3 normal, Engine::Vector4 tangent) {
    Engine::UIVertex v;
    v.position = position;
    v.color = colour;
    v.uv0 = {uv0.x, uv0.y, 0.0f, 0.0f};
    v.uv1 = {uv1.x, uv1.y, 0.0f, 0.0f};
    v.normal = normal;
    v.tangent = tangent;
    m_vertices.push_back(v);
}

void SubmeshVertexHelper::AddTriangle(int idx0, int idx1, int idx2, int subMesh) {
    // A triangle for a sub-mesh that does not exist is left out.
    if (!VITREL_CHECK(subMesh >= 0 && subMesh < submeshCount())) return;
    auto& list = m_subIndices[static_cast<size_t>(subMesh)];
    list.insert(list.end(), {idx0, idx1, idx2});
}

void SubmeshVertexHelper::AddUIVertexQuad(std::span<const Engine::UIVertex, 4> verts, int subMesh) {
    // Taken before the vertices are added: with 8 present, the triangles are (8 9 10) and (10 11
    // 8).
    const int i = currentVertCount();
    for (const Engine::UIVertex& v : verts) AddVert(v);
    AddTriangle(i, i + 1, i + 2, subMesh);
    AddTriangle(i + 2, i + 3, i, subMesh);
}

void SubmeshVertexHelper::FillMesh(Engine::CanvasMesh& mesh) const {
    mesh.Clear();
    // The mesh is already cleared when this throws. 16249 quads, 64996 vertices, still pass; one
    // quad more does not.
    if (currentVertCount() > MaxVertices) throw Base::ArgumentException("Mesh can not have more than 65000 verticies");
    mesh.vertices = m_vertices;
    mesh.subMeshes = m_subIndices;
}

}  // namespace Corvane::UI
