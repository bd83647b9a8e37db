#include "engine/ui/CanvasRenderer.h"

#include "engine/runtime/Debug.h"

namespace Engine {

void CanvasRenderer::SetMesh(const CanvasMesh& mesh) { m_mesh = mesh; }
void CanvasRenderer::SetMesh(CanvasMesh&& mesh) { m_mesh = std::move(mesh); }
void CanvasRenderer::Clear() { m_mesh.Clear(); }

void CanvasRenderer::SetMaterialCount(int count) { m_materials.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, int index) {
    if (index < 0) {
        Debug::LogError("Material index must not be negative");
        return;
    }
    if (static_cast<size_t>(index) >= m_materials.size()) m_materials.resize(static_cast<size_t>(index) + 1);
    m_materials[static_cast<size_t>(index)] = std::move(material);
}

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture) {
    SetMaterialCount(1);
    SetMaterial(std::move(material), 0);
    SetTexture(std::move(texture));
}

std::shared_ptr<Material> CanvasRenderer::GetMaterial(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_materials.size() ? m_materials[static_cast<size_t>(index)]
                                                                         : nullptr;
}

void CanvasRenderer::SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }

void CanvasRenderer::SetPopMaterialCount(int count) {
    m_popMaterials.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void CanvasRenderer::SetPopMaterial(std::shared_ptr<Material> material, int index) {
    if (index < 0) {
        Debug::LogError("Material index must not be negative");
        return;
    }
    if (static_cast<size_t>(index) >= m_popMaterials.size()) m_popMaterials.resize(static_cast<size_t>(index) + 1);
    m_popMaterials[static_cast<size_t>(index)] = std::move(material);
}

std::shared_ptr<Material> CanvasRenderer::GetPopMaterial(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_popMaterials.size()
               ? m_popMaterials[static_cast<size_t>(index)]
               : nullptr;
}

void CanvasRenderer::EnableRectClipping(Rect rect) {
    m_hasRectClipping = true;
    m_clipRect = rect;
}

}  // namespace Engine
