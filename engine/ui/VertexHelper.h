#pragma once
// Builds a canvas mesh vertex by vertex: graphics fill it in their mesh
// population, mesh modifiers change it, and it is then handed to the canvas
// renderer. Indices address the vertices added since the last Clear.
#include <span>
#include <vector>

#include "engine/ui/CanvasMesh.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class Mesh;

class VertexHelper {
public:
    VertexHelper() = default;
    // Starts from a mesh's vertices and triangles (its first sub-mesh).
    explicit VertexHelper(const CanvasMesh& mesh);

    void Clear();
    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }

    // Reads and writes vertex i (out-of-range indices are refused with an error).
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector4 uv2, Vector4 uv3, Vector3 normal,
                 Vector4 tangent);
    void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal, Vector4 tangent);
    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    void AddVert(const UIVertex& vertex) { m_vertices.push_back(vertex); }
    void AddTriangle(int idx0, int idx1, int idx2);
    // Four vertices and the two triangles (0 1 2) and (2 3 0).
    void AddUIVertexQuad(std::span<const UIVertex> verts);
    // Vertices with their own index list (indices relative to the first of them).
    void AddUIVertexStream(std::span<const UIVertex> verts, std::span<const int> indices);
    // Every three vertices make a triangle.
    void AddUIVertexTriangleStream(std::span<const UIVertex> verts);
    // The mesh as a triangle list: one vertex per index.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    // Writes the mesh (one sub-mesh). More than 64999 vertices throw an
    // argument error; an index outside the vertices is logged and leaves the
    // mesh empty.
    void FillMesh(CanvasMesh& mesh) const;
    // The same into an engine mesh (caret and effect meshes of game code).
    void FillMesh(Mesh& mesh) const;

    std::span<const UIVertex> vertices() const { return m_vertices; }
    std::span<const int> indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace Engine
