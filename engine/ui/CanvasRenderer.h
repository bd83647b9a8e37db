#pragma once
// What a canvas draws for one object: its mesh (with one or more
// sub-meshes), a material per sub-mesh, the main texture of the first
// sub-mesh, a colour multiplied into the vertices, an optional clip
// rectangle, a cull flag, and materials drawn after the object's children
// (masks use them to undo their stencil).
#include <cstring>
#include <memory>
#include <vector>

#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/SceneRevision.h"
#include "engine/ui/CanvasMesh.h"

namespace Engine {

class Material;
class Mesh;
class Texture;

class CanvasRenderer : public Component {
public:
    // A copied object gets a fresh renderer with the same culling choices:
    // its graphic refills mesh, materials and texture when it is enabled.
    std::unique_ptr<Component> CloneComponent() const override;

    void SetMesh(const CanvasMesh& mesh);
    void SetMesh(CanvasMesh&& mesh);
    // Takes the mesh's vertices, colours, first two texture channels,
    // normals, tangents and sub-meshes.
    void SetMesh(const Mesh& mesh);
    const CanvasMesh& mesh() const { return m_mesh; }
    // Forgets the mesh (materials stay).
    void Clear();

    int materialCount() const { return static_cast<int>(m_materials.size()); }
    void SetMaterialCount(int count);
    void SetMaterial(std::shared_ptr<Material> material, int index);
    // One material and its texture.
    void SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture);
    std::shared_ptr<Material> GetMaterial(int index = 0) const;
    void SetTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    int popMaterialCount() const { return static_cast<int>(m_popMaterials.size()); }
    void SetPopMaterialCount(int count);
    void SetPopMaterial(std::shared_ptr<Material> material, int index);
    std::shared_ptr<Material> GetPopMaterial(int index) const;
    // Whether the after-children materials are drawn.
    bool hasPopInstruction() const { return m_hasPopInstruction; }
    void SetHasPopInstruction(bool value) { Write(m_hasPopInstruction, value); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Write(m_color, color); }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha) { Write(m_color.a, alpha); }
    // The product of the canvas groups' alphas above, as of the last draw.
    float GetInheritedAlpha() const { return m_inheritedAlpha; }
    void SetInheritedAlpha(float alpha) { m_inheritedAlpha = alpha; }

    bool cull() const { return m_cull; }
    void SetCull(bool value) { Write(m_cull, value); }
    bool cullTransparentMesh() const { return m_cullTransparentMesh; }
    void SetCullTransparentMesh(bool value) { Write(m_cullTransparentMesh, value); }

    void EnableRectClipping(Rect rect);
    void DisableRectClipping() { Write(m_hasRectClipping, false); }
    bool hasRectClipping() const { return m_hasRectClipping; }
    // In the canvas's space.
    Rect clipRect() const { return m_clipRect; }

    // Draw position among all renderers of its canvases (hierarchy order),
    // as of the last draw or raycast; -1 before.
    int absoluteDepth() const { return m_absoluteDepth; }
    void SetAbsoluteDepth(int depth) { m_absoluteDepth = depth; }

private:
    // What is drawn changes: the canvases' recorded draws are out of date.
    template <typename T>
    static void Write(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) != 0) SceneRevision::Changed();
        field = value;
    }

    CanvasMesh m_mesh;
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<std::shared_ptr<Material>> m_popMaterials;
    std::shared_ptr<Texture> m_texture;
    Color m_color = Color::white();
    float m_inheritedAlpha = 1.0f;
    Rect m_clipRect;
    int m_absoluteDepth = -1;
    bool m_hasPopInstruction = false;
    bool m_cull = false;
    bool m_cullTransparentMesh = false;
    bool m_hasRectClipping = false;
};

}  // namespace Engine
