/*
 * Holds what renderers share: the list of enabled ones, their material slots and property
 * overrides, and the drawing of meshes. OnEnable and OnDisable keep the list that RenderSystem
 * walks each frame. m_materials and m_ownsInstance run in parallel, and a true flag marks a
 * private copy made by material() or materials(). DrawMesh chooses a material for each submesh and
 * asks BlockFor for the overrides that apply to it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/runtime/Transform.h"

namespace Engine {

uint64_t Renderer::s_frame = 0;

namespace {
std::vector<Renderer*>& Live() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialized.
    static std::vector<Renderer*> s_live;
    return s_live;
}
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> s_names{"Default"};
    return s_names;
}
}  // namespace

// The flags start false, so the new renderer treats even the source's private copies as shared and
// makes its own when asked. m_listed is not copied, because the live list holds the source's
// pointer and not this one.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      m_materials(other.m_materials),
      m_ownsInstance(other.m_materials.size(), false),
      m_block(other.m_block),
      m_hasBlock(other.m_hasBlock),
      m_indexBlocks(other.m_indexBlocks),
      m_sortingLayerID(other.m_sortingLayerID),
      m_sortingOrder(other.m_sortingOrder) {}

Renderer::~Renderer() {
    // Covers destruction without a prior OnDisable, which would leave a dangling pointer in the
    // list.
    if (m_listed) std::erase(Live(), this);
}

const std::vector<Renderer*>& Renderer::liveRenderers() { return Live(); }

void Renderer::OnEnable() {
    // The flag prevents a second entry, which would draw the renderer twice.
    if (!m_listed) Live().push_back(this);
    m_listed = true;
}

void Renderer::OnDisable() {
    if (m_listed) std::erase(Live(), this);
    m_listed = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_ownsInstance.push_back(false);
    } else {
        m_materials[0] = std::move(material);
        // The new material belongs to the caller; with a stale true flag, material() would hand it
        // out as private and edits would reach its other users.
        m_ownsInstance[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_ownsInstance.assign(m_materials.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (m_materials.empty() || !m_materials[0]) return nullptr;
    // The first call swaps in a copy and later calls return that same copy, so edits stay with
    // this renderer.
    if (!m_ownsInstance[0]) {
        auto copy = Material::Copy(*m_materials[0]);
        copy->SetName(m_materials[0]->name() + " (Instance)");
        m_materials[0] = std::move(copy);
        m_ownsInstance[0] = true;
    }
    return m_materials[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < m_materials.size(); ++i) {
        if (!m_materials[i] || m_ownsInstance[i]) continue;
        auto copy = Material::Copy(*m_materials[i]);
        copy->SetName(m_materials[i]->name() + " (Instance)");
        m_materials[i] = std::move(copy);
        m_ownsInstance[i] = true;
    }
    // The caller gets its own vector of the pointers: editing a material affects this renderer,
    // replacing an element does not.
    return m_materials;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    // Replaces the earlier values rather than adding to them; an empty block removes the override.
    m_block = block.values();
    m_hasBlock = !m_block.empty();
    ++m_blockSerial;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out.CopyFrom(m_block); }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) return;
    // Erasing first keeps at most one entry per index, and makes an empty block a plain removal.
    std::erase_if(m_indexBlocks, [&](const IndexBlock& b) { return b.materialIndex == materialIndex; });
    if (!block.isEmpty()) {
        IndexBlock entry;
        entry.materialIndex = materialIndex;
        entry.values = block.values();
        m_indexBlocks.push_back(std::move(entry));
    }
    ++m_blockSerial;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const {
    for (const IndexBlock& b : m_indexBlocks)
        if (b.materialIndex == materialIndex) {
            out.CopyFrom(b.values);
            return;
        }
    // Without an entry the output is emptied, so it does not keep values from an earlier use.
    out.Clear();
}

bool Renderer::HasPropertyBlock(int materialIndex) const {
    return std::any_of(m_indexBlocks.begin(), m_indexBlocks.end(),
                       [&](const IndexBlock& b) { return b.materialIndex == materialIndex; });
}

const PropertyBag* Renderer::BlockFor(int materialIndex, const PropertyBag* drawBlock) {
    for (IndexBlock& b : m_indexBlocks) {
        if (b.materialIndex != materialIndex) continue;
        // Merged again only when either side changed since the last draw.
        const uint64_t drawVersion = drawBlock ? drawBlock->version() : 0;
        // The pointer and both versions identify the inputs of the last merge. An empty result is
        // merged again too, which covers a new entry.
        if (b.mergedFrom != drawBlock || b.mergedVersion != drawVersion || b.valuesVersion != b.values.version() ||
            b.merged.empty()) {
            b.merged = drawBlock ? *drawBlock : PropertyBag();
            b.merged.Overlay(b.values);
            b.mergedFrom = drawBlock;
            b.mergedVersion = drawVersion;
            b.valuesVersion = b.values.version();
        }
        // Points into the entry, so it must be used before the index blocks are changed.
        return &b.merged;
    }
    return drawBlock;
}

void Renderer::SetSortingLayerName(std::string_view name) { m_sortingLayerID = SortingLayer::NameToID(name); }

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerID); }

void Renderer::DrawMesh(IRenderDevice& device, const CameraRenderState& camera, Mesh& mesh,
                        const Matrix4x4& objectToWorld, const PropertyBag* blockValues) {
    // Also keeps size() - 1 below from wrapping around.
    if (m_materials.empty()) return;
    GpuHandle handle = mesh.DeviceMesh();
    if (!handle) return;
    DrawMatrices m{objectToWorld, camera.view, camera.projection, camera.viewProjection, camera.time,
                   camera.screenParams};
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        // Submeshes beyond the last material reuse it: with 2 materials, 4 submeshes use slots 0,
        // 1, 1, 1. The index blocks follow this slot, not the submesh number.
        const size_t index = std::min<size_t>(static_cast<size_t>(sub), m_materials.size() - 1);
        const auto& mat = m_materials[index];
        if (!mat || mat->IsDestroyed() || !mat->shader()) continue;
        const PropertyBag* values = m_indexBlocks.empty() ? blockValues : BlockFor(static_cast<int>(index), blockValues);
        for (int pass = 0; pass < mat->passCount(); ++pass)
            ShaderBinder::Draw(device, *mat, pass, values, m, handle, mesh.SubMeshFirstIndex(sub),
                               mesh.SubMeshIndexCount(sub));
    }
}

int SortingLayer::NameToID(std::string_view name) {
    auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // An unknown name is registered on the spot, so this never fails; the first new name gets 1,
    // after "Default" at 0.
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

std::string SortingLayer::IDToName(int id) {
    auto& names = LayerNames();
    return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : std::string();
}

// The ID is the sorting value, so layers draw in the order in which their names were first
// registered.
int SortingLayer::GetLayerValueFromID(int id) { return id; }

}  // namespace Engine
