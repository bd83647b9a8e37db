#pragma once
// Builds a canvas mesh with several sub-meshes (one triangle list each): the
// inline images of rich text, one sub-mesh per image texture. One shared
// instance serves every text; it keeps its storage between uses.
#include <span>
#include <vector>

#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/UIVertex.h"

namespace Corvane::UI {

class SubmeshVertexHelper {
public:
    static constexpr int MaxVertices = 64999;
    static SubmeshVertexHelper& SharedInstance();
    static constexpr Engine::Vector4 s_defaultTangent{1.0f, 0.0f, 0.0f, -1.0f};
    static constexpr Engine::Vector3 s_defaultNormal{0.0f, 0.0f, -1.0f};

    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int submeshCount() const { return static_cast<int>(m_subIndices.size()); }
    std::span<const int> indices(int subMesh) const { return m_subIndices[static_cast<size_t>(subMesh)]; }

    // Empties the vertices and keeps `submeshCount` empty index lists.
    void Clear(int submeshCount);
    void SetSubmeshCount(int count);
    // Gives the storage back.
    void Dispose();

    // Reads and writes vertex i (texture channels x and y only).
    void PopulateUIVertex(Engine::UIVertex& vertex, int i) const;
    void SetUIVertex(const Engine::UIVertex& vertex, int i);
    void AddVert(Engine::Vector3 position, Engine::Color32 colour, Engine::Vector2 uv0, Engine::Vector2 uv1,
                 Engine::Vector3 normal, Engine::Vector4 tangent);
    void AddVert(Engine::Vector3 position, Engine::Color32 colour, Engine::Vector2 uv0) {
        AddVert(position, colour, uv0, {0.0f, 0.0f}, s_defaultNormal, s_defaultTangent);
    }
    void AddVert(const Engine::UIVertex& v) {
        AddVert(v.position, v.color, {v.uv0.x, v.uv0.y}, {v.uv1.x, v.uv1.y}, v.normal, v.tangent);
    }
    void AddTriangle(int idx0, int idx1, int idx2, int subMesh);
    // Four vertices, triangles (0 1 2) and (2 3 0), in `subMesh`.
    void AddUIVertexQuad(std::span<const Engine::UIVertex, 4> verts, int subMesh);
    // Throws Base::ArgumentException above MaxVertices vertices.
    void FillMesh(Engine::CanvasMesh& mesh) const;

private:
    std::vector<Engine::UIVertex> m_vertices;
    std::vector<std::vector<int>> m_subIndices;
};

}  // namespace Corvane::UI
