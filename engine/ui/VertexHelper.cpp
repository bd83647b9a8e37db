/*
 * Collects vertices and triangle indices in two lists and writes them out as a canvas mesh or an
 * engine mesh. Adding a triangle checks nothing; the check waits until FillMesh, so triangles may
 * be added before the vertices they name. Methods that append several vertices at once first note
 * the current count and shift their indices by it, which lets shapes be added one after another.
 * The engine mesh is filled by way of a canvas mesh, so both outputs obey the same limits.
 */
#include "engine/ui/VertexHelper.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Debug.h"

namespace Engine {

// All vertices are copied but only the first sub-mesh's triangles, so vertices used just by later
// sub-meshes end up in no triangle.
VertexHelper::VertexHelper(const CanvasMesh& mesh) : m_vertices(mesh.vertices) {
    if (!mesh.subMeshes.empty()) m_indices = mesh.subMeshes.front();
}

void VertexHelper::Clear() {
    m_vertices.clear();
    m_indices.clear();
}

// On a bad index the caller's vertex keeps what it held before the call.
void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    if (i < 0 || i >= currentVertCount()) {
        Debug::LogError(Base::Format("Vertex index {0} is out of range (0 to {1})", i, currentVertCount() - 1));
        return;
    }
    vertex = m_vertices[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i < 0 || i >= currentVertCount()) {
        Debug::LogError(Base::Format("Vertex index {0} is out of range (0 to {1})", i, currentVertCount() - 1));
        return;
    }
    m_vertices[static_cast<size_t>(i)] = vertex;
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector4 uv2, Vector4 uv3,
                           Vector3 normal, Vector4 tangent) {
    m_vertices.push_back({position, color, uv0, uv1, uv2, uv3, normal, tangent});
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent) {
    m_vertices.push_back({position, color, uv0, uv1, {}, {}, normal, tangent});
}

// The other UV sets, the normal and the tangent keep UIVertex's defaults, for example a normal of
// (0, 0, -1).
void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    m_vertices.push_back(v);
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    m_indices.push_back(idx0);
    m_indices.push_back(idx1);
    m_indices.push_back(idx2);
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex> verts) {
    if (verts.size() < 4) {
        Debug::LogError("A quad needs four vertices");
        return;
    }
    // Taken before the vertices go in: with 8 already held, the quad becomes 8 to 11 and its
    // triangles 8 9 10 and 10 11 8. Vertices past the fourth are ignored.
    int start = currentVertCount();
    for (size_t i = 0; i < 4; ++i) m_vertices.push_back(verts[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(std::span<const UIVertex> verts, std::span<const int> indices) {
    // Must be read before the insert, or the shifted indices would point past the new vertices.
    int start = currentVertCount();
    m_vertices.insert(m_vertices.end(), verts.begin(), verts.end());
    m_indices.reserve(m_indices.size() + indices.size());
    for (int i : indices) m_indices.push_back(start + i);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> verts) {
    int start = currentVertCount();
    m_vertices.insert(m_vertices.end(), verts.begin(), verts.end());
    // Seven vertices give triangles starting at 0 and 3; the seventh is stored but belongs to
    // none.
    for (int i = 0; i + 2 < static_cast<int>(verts.size()); i += 3) AddTriangle(start + i, start + i + 1, start + i + 2);
}

// Shared vertices are repeated, so a quad's 4 vertices and 6 indices come out as 6 entries.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_indices.size());
    for (int i : m_indices)
        if (i >= 0 && i < currentVertCount()) stream.push_back(m_vertices[static_cast<size_t>(i)]);
}

void VertexHelper::FillMesh(CanvasMesh& mesh) const {
    // Cleared before the checks, so a failed fill leaves an empty mesh and not the old one.
    mesh.Clear();
    if (currentVertCount() >= CanvasMesh::kMaxVertices) {
        throw Base::ArgumentException("Mesh can not have more than 65000 vertices");
    }
    for (int i : m_indices)
        if (i < 0 || i >= currentVertCount()) {
            Debug::LogError(Base::Format("Triangle index {0} is out of range (0 to {1})", i, currentVertCount() - 1));
            return;
        }
    mesh.vertices = m_vertices;
    mesh.subMeshes.push_back(m_indices);
}

void VertexHelper::FillMesh(Mesh& mesh) const {
    // Filling a local mesh first means that a throw leaves the caller's mesh untouched, while a
    // logged bad index leaves it cleared.
    CanvasMesh checked;
    FillMesh(checked);  // the same limits and checks
    mesh.Clear();
    if (checked.empty()) return;
    std::vector<Vector3> positions, normals;
    std::vector<Color> colors;
    std::vector<Vector4> uv[4], tangents;
    for (const UIVertex& v : checked.vertices) {
        positions.push_back(v.position);
        normals.push_back(v.normal);
        colors.push_back(v.color);
        tangents.push_back(v.tangent);
        uv[0].push_back(v.uv0);
        uv[1].push_back(v.uv1);
        uv[2].push_back(v.uv2);
        uv[3].push_back(v.uv3);
    }
    // Vertices go in before the triangles that refer to them, and the bounds are worked out last
    // from the finished mesh.
    mesh.SetVertices(positions);
    mesh.SetColors(colors);
    for (int i = 0; i < 4; ++i) mesh.SetUVs(i, uv[i]);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    mesh.SetSubMeshCount(1);
    mesh.SetTriangles(checked.subMeshes.front(), 0);
    mesh.RecalculateBounds();
}

}  // namespace Engine
