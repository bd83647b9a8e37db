/*
 * Stores what a canvas will draw for one object and reports changes through SceneRevision, so that
 * recorded draws are not reused. The mesh setters replace the whole CPU mesh, either by copy, by
 * move or by converting a render Mesh. Materials and pop materials live in two separate lists that
 * follow the same rules: setting a slot past the end grows the list, and reading outside it gives
 * null.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/SceneRevision.h"

namespace Engine {

std::unique_ptr<Component> CanvasRenderer::CloneComponent() const {
    // Starts from a default renderer, so mesh, materials, texture, colour and clip state are not
    // carried over.
    auto copy = std::make_unique<CanvasRenderer>();
    copy->m_cull = m_cull;
    copy->m_cullTransparentMesh = m_cullTransparentMesh;
    return copy;
}

void CanvasRenderer::SetMesh(const CanvasMesh& mesh) {
    SceneRevision::Changed();
    m_mesh = mesh;
}
void CanvasRenderer::SetMesh(CanvasMesh&& mesh) {
    SceneRevision::Changed();
    m_mesh = std::move(mesh);
}
void CanvasRenderer::SetMesh(const Mesh& mesh) {
    SceneRevision::Changed();
    // Clearing before the resize below makes every vertex a fresh UIVertex, so no attribute of the
    // previous mesh survives where the new one has no data.
    m_mesh.Clear();
    const auto& positions = mesh.vertices();
    const auto& colors = mesh.colors();
    const auto& normals = mesh.normals();
    const auto& tangents = mesh.tangents();
    std::vector<Vector2> uv0 = mesh.GetUVs(0), uv1 = mesh.GetUVs(1);
    m_mesh.vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        UIVertex& v = m_mesh.vertices[i];
        v.position = positions[i];
        // Positions set the vertex count. The other channels may be shorter or empty, so each is
        // checked on its own and a missing value keeps UIVertex's default.
        if (i < colors.size()) v.color = colors[i];
        if (i < uv0.size()) v.uv0 = {uv0[i].x, uv0[i].y};
        if (i < uv1.size()) v.uv1 = {uv1[i].x, uv1[i].y};
        if (i < normals.size()) v.normal = normals[i];
        if (i < tangents.size()) v.tangent = tangents[i];
    }
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& indices = mesh.GetIndices(s);
        // Copies the indices element by element, which also converts them to the int type the
        // canvas mesh uses.
        m_mesh.subMeshes.emplace_back(indices.begin(), indices.end());
    }
}

void CanvasRenderer::Clear() {
    SceneRevision::Changed();
    m_mesh.Clear();
}

void CanvasRenderer::SetMaterialCount(int count) {
    SceneRevision::Changed();
    // A negative count is treated as 0. Shrinking releases the references in the dropped slots;
    // growing adds null ones.
    m_materials.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, int index) {
    if (index < 0) {
        Debug::LogError("Material index must not be negative");
        return;
    }
    SceneRevision::Changed();
    // Setting index 3 on a list of one material grows it to four, leaving slots 1 and 2 null.
    if (static_cast<size_t>(index) >= m_materials.size()) m_materials.resize(static_cast<size_t>(index) + 1);
    m_materials[static_cast<size_t>(index)] = std::move(material);
}

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture) {
    // Cutting the list to one slot first drops materials left from an earlier multi-material
    // setup.
    SetMaterialCount(1);
    SetMaterial(std::move(material), 0);
    SetTexture(std::move(texture));
}

std::shared_ptr<Material> CanvasRenderer::GetMaterial(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_materials.size() ? m_materials[static_cast<size_t>(index)]
                                                                         : nullptr;
}

void CanvasRenderer::SetTexture(std::shared_ptr<Texture> texture) {
    SceneRevision::Changed();
    m_texture = std::move(texture);
}

void CanvasRenderer::SetPopMaterialCount(int count) {
    SceneRevision::Changed();
    m_popMaterials.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void CanvasRenderer::SetPopMaterial(std::shared_ptr<Material> material, int index) {
    if (index < 0) {
        Debug::LogError("Material index must not be negative");
        return;
    }
    SceneRevision::Changed();
    if (static_cast<size_t>(index) >= m_popMaterials.size()) m_popMaterials.resize(static_cast<size_t>(index) + 1);
    m_popMaterials[static_cast<size_t>(index)] = std::move(material);
}

std::shared_ptr<Material> CanvasRenderer::GetPopMaterial(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_popMaterials.size()
               ? m_popMaterials[static_cast<size_t>(index)]
               : nullptr;
}

void CanvasRenderer::EnableRectClipping(Rect rect) {
    // The flag is tested along with the rectangle because DisableRectClipping keeps the old
    // m_clipRect: enabling the same rectangle again must still count as a change.
    if (m_hasRectClipping && m_clipRect == rect) return;
    SceneRevision::Changed();
    m_hasRectClipping = true;
    m_clipRect = rect;
}

}  // namespace Engine
