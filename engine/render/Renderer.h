#pragma once
// The base of everything a camera draws: materials (shared, or an instance
// of its own made on first access to material()), an optional property
// block, sorting (layer, then order in layer) and world bounds for culling.
// Live renderers (enabled, on an active object) are listed for the frame.
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderMath.h"
#include "engine/render/ShaderBinder.h"
#include "engine/runtime/Component.h"

namespace Engine {

class GameObject;
class Mesh;

// What a camera hands its renderers for one draw pass.
struct CameraRenderState {
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    bool orthographic = true;
    Vector4 time;
    Vector4 screenParams;
    // Drawn inside a canvas, over what the cameras drew: no depth test.
    bool canvas = false;
};

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // The first material (the shared one; no copy is made).
    std::shared_ptr<Material> sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its first material, made on first use;
    // changes to it affect no other renderer.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    // Values that override the materials' for this renderer only; an empty
    // block removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    bool HasPropertyBlock() const { return m_hasBlock; }
    // Values for the material at `materialIndex` only (and the sub-meshes it
    // draws), over the renderer-wide block; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    void GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const;
    bool HasPropertyBlock(int materialIndex) const;

    int sortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int id) { m_sortingLayerID = id; }
    void SetSortingLayerName(std::string_view name);
    std::string sortingLayerName() const;
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // World-space bounds used for culling.
    virtual Bounds bounds() const = 0;
    // True when a camera drew it in the last frame.
    bool isVisible() const { return m_visibleFrame == s_frame && s_frame != 0; }

    // Draws for one camera. Called by the frame.
    virtual void Render(IRenderDevice& device, const CameraRenderState& camera) = 0;

    // True for a renderer the canvas it sits in draws, in the canvas's
    // order and view, instead of the cameras (a particle system inside a
    // screen-space canvas). Only kinds that can be drawn so override it,
    // asking InScreenSpaceCanvas.
    virtual bool drawnByCanvas() const { return false; }
    // Whether `object` sits in a screen-space canvas: the canvas module
    // installs the test when its first canvas is enabled (false before).
    using CanvasTest = bool (*)(const GameObject& object);
    static void SetCanvasTest(CanvasTest test) { s_canvasTest = test; }
    static bool InScreenSpaceCanvas(const GameObject& object) { return s_canvasTest && s_canvasTest(object); }

    void OnEnable() override;
    void OnDisable() override;

    // Live renderers in the order they became live.
    static const std::vector<Renderer*>& liveRenderers();
    // Frame bookkeeping for isVisible.
    static void BeginFrameVisibility() { ++s_frame; }
    void MarkVisible() { m_visibleFrame = s_frame; }

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

    // Draws every sub-mesh of `mesh` with the matching material (the last
    // material serves any further sub-meshes).
    void DrawMesh(IRenderDevice& device, const CameraRenderState& camera, Mesh& mesh, const Matrix4x4& objectToWorld,
                  const PropertyBag* block);
    const PropertyBag* block() const { return m_hasBlock ? &m_block : nullptr; }
    // Changes with every SetPropertyBlock.
    uint64_t blockSerial() const { return m_blockSerial; }

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_ownsInstance;
    PropertyBag m_block;
    bool m_hasBlock = false;
    struct IndexBlock {
        int materialIndex;
        PropertyBag values;
        PropertyBag merged;  // the draw's block with `values` over it
        const PropertyBag* mergedFrom = nullptr;
        uint64_t mergedVersion = 0;
        uint64_t valuesVersion = 0;
    };
    std::vector<IndexBlock> m_indexBlocks;
    const PropertyBag* BlockFor(int materialIndex, const PropertyBag* drawBlock);
    uint64_t m_blockSerial = 1;
    int m_sortingLayerID = 0;
    int m_sortingOrder = 0;
    uint64_t m_visibleFrame = 0;
    bool m_listed = false;
    static uint64_t s_frame;
    static inline CanvasTest s_canvasTest = nullptr;
};

// Named sorting layers, drawn in the order they were added ("Default", id 0,
// first).
class SortingLayer {
public:
    static int NameToID(std::string_view name);  // adds the layer when new
    static std::string IDToName(int id);
    static int GetLayerValueFromID(int id);
};

}  // namespace Engine
