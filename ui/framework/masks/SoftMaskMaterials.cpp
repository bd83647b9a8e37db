// The soft mask's replacement materials and the per-frame updates that
// write its parameters into them.
#include <cstring>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/collections/ListPool.h"
#include "engine/render/Material.h"
#include "engine/runtime/SceneRevision.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/masks/AllMaskParameters.h"
#include "ui/framework/masks/SoftMask.h"
#include "ui/framework/masks/SoftMaskConfig.h"

namespace Corvane::UI {

using Chain = std::vector<const SingleMaskParameters*>;

// Sorts a material by its SoftMaskMaterial tag. An absent tag means Unsupported, while an unknown
// value throws, so a misspelt tag is not mistaken for an ordinary shader.
SoftMask::ShaderType SoftMask::GetShaderType(const Engine::Material& material) {
    const std::string tag = material.GetTag("SoftMaskMaterial", true);
    if (tag.empty()) return ShaderType::Unsupported;
    if (tag == "Auto") return ShaderType::SupportedAuto;
    if (tag == "Manual") return ShaderType::SupportedManual;
    throw Base::ArgumentException(Base::Format("Unknown value for shader tag SoftMaskMaterial: {0}", tag));
}

// The config is consulted only for Unsupported shaders; the first such question may load it and
// register the masked twin.
bool SoftMask::IsValidShader(const Engine::Material& material) {
    return GetShaderType(material) != ShaderType::Unsupported ||
           SoftMaskConfig::Instance().FindReplacementShader(material) != nullptr;
}

// Results are cached by base material, so graphics that share a base share one replacement, and a
// single parameter write serves them all.
std::shared_ptr<Engine::Material> SoftMask::GetMaterialReplacement(
    const std::shared_ptr<Engine::Material>& baseMaterial) {
    if (!baseMaterial) return nullptr;
    if (auto it = m_replacementMaterials.find(baseMaterial); it != m_replacementMaterials.end()) return it->second;
    const ShaderType type = GetShaderType(*baseMaterial);
    std::shared_ptr<Engine::Material> replacement;
    switch (type) {
        case ShaderType::Unsupported: {
            auto shader = SoftMaskConfig::Instance().FindReplacementShader(*baseMaterial);
            if (!shader) {
                // The failure is cached as well: later calls return null without another search,
                // and DoMaterialUpdate has to skip such entries.
                m_replacementMaterials.emplace(baseMaterial, nullptr);
                return nullptr;
            }
            replacement = Engine::Material::Create(std::move(shader));
            break;
        }
        // Here the replacement is the base material itself, so the mask's parameters are written
        // straight into it.
        case ShaderType::SupportedManual: replacement = baseMaterial; break;
        case ShaderType::SupportedAuto: replacement = Engine::Material::Copy(*baseMaterial); break;
    }
    m_replacementMaterials.emplace(baseMaterial, replacement);
    // For SupportedManual these calls would rename and hide the base material, as both pointers
    // name the same object.
    if (type != ShaderType::SupportedManual) {
        replacement->CopyPropertiesFromMaterial(*baseMaterial);
        replacement->SetName(baseMaterial->name() + " (Soft Masked)");
        replacement->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    }
    // A dirty mask needs no write now: the material is already in the map, and the pending full
    // update writes to it.
    if (!m_dirty) ApplyCurrentParameters(*replacement);
    return replacement;
}

void SoftMask::ApplyCurrentParameters(Engine::Material& material) {
    // The record holds no computed values yet. Marking the mask dirty defers the write to the full
    // update in OnWillRenderCanvases.
    if (!m_maskParamsHaveBeenCalculated) {
        m_dirty = true;
        return;
    }
    auto chain = Core::ListPool<const SingleMaskParameters*>::Get();
    GetSingleMaskParameters(*chain);
    AllMaskParameters& packed = AllMaskParameters::GetShared();
    packed.Pack(*chain, true);
    packed.ApplyToMaterial(material, *chain, true);
    Core::ListPool<const SingleMaskParameters*>::Release(std::move(chain));
}

// Appends the records from this mask outwards and does not clear the list, so it must arrive
// empty. A disabled mask adds nothing, but its parents are still followed. Outer masks beyond
// MAX_NESTED_DEPTH are left out. The pointers lead into the masks themselves and must not outlive
// them.
void SoftMask::GetSingleMaskParameters(Chain& chain) {
    SoftMask* mask = this;
    while (mask) {
        if (mask->IsMaskingEnabled()) {
            chain.push_back(&mask->m_parameters);
            if (static_cast<int>(chain.size()) == MAX_NESTED_DEPTH) return;
        }
        SoftMask* next = nullptr;
        for (SoftMask* parent : mask->m_parentMasks)
            if (parent->IsMaskingEnabled()) {
                next = parent;
                break;
            }
        mask = next;
    }
}

void SoftMask::DoMaterialUpdate(bool full) {
    if (!IsMaskingEnabled()) return;
    // Without materials the record is still computed, because the chains of nested masks read it.
    if (m_replacementMaterials.empty()) {
        CalculateMaskParameters(full);
    } else {
        auto chain = Core::ListPool<const SingleMaskParameters*>::Get();
        GetSingleMaskParameters(*chain);
        // The chain points at the records, so it sees the values computed now.
        CalculateMaskParameters(full);
        AllMaskParameters& packed = AllMaskParameters::GetShared();
        packed.Pack(*chain, full);
        // The parameters are packed once and then written to each material; null marks a base
        // without a replacement.
        for (const auto& [base, replacement] : m_replacementMaterials)
            if (replacement) packed.ApplyToMaterial(*replacement, *chain, full);
        Core::ListPool<const SingleMaskParameters*>::Release(std::move(chain));
    }
    // A partial update leaves m_dirty alone, so it cannot swallow a pending full one. The early
    // return for a disabled mask keeps the flag as well.
    if (full) m_dirty = false;
    RememberMaskTransform();
}

// This mask goes first because its children's chains read its record. The others get
// DoMaterialUpdate, not this method, which keeps parents and children from calling each other
// without end.
void SoftMask::DoMaterialUpdateIncludingParentsAndChildren(bool full) {
    DoMaterialUpdate(full);
    for (SoftMask* m : m_parentMasks) m->DoMaterialUpdate(full);
    for (SoftMask* m : m_childMasks) m->DoMaterialUpdate(full);
}

void SoftMask::OnWillRenderCanvases() {
    if (!IsMaskingEnabled()) return;
    if (m_dirty) {
        DoMaterialUpdateIncludingParentsAndChildren(true);
    } else if (MaskTransformChanged()) {
        const bool full = m_doFullUpdateForNextTransformChange;
        // The request for a full update is used up by one transform change; a dirty update does
        // not consume it.
        m_doFullUpdateForNextTransformChange = false;
        DoMaterialUpdateIncludingParentsAndChildren(full);
    }
}

// The engine keeps no per-transform changed flag: the mask compares its
// transform's matrix and rect with the last update's, and only when
// something in the scene moved since then.
bool SoftMask::MaskTransformChanged() {
    if (m_maskTransformChanged) return true;
    if (Engine::SceneRevision::Current() == m_lastSceneRevision) return false;
    Engine::RectTransform* t = MaskTransform();
    // Returns before the revision is stored, so the comparison is tried again on the next call.
    if (!t) return false;
    const Engine::Matrix4x4 m = t->worldToLocalMatrix();
    const Engine::Rect r = t->rect();
    m_lastSceneRevision = Engine::SceneRevision::Current();
    const bool same = std::memcmp(m.m, m_lastWorldToLocal.m, sizeof m.m) == 0 && r.x == m_lastRect.x &&
                      r.y == m_lastRect.y && r.width == m_lastRect.width && r.height == m_lastRect.height;
    // The result must be kept: the revision is already stored, so a second call before the update
    // would otherwise stop at the revision test and report no change.
    m_maskTransformChanged = !same;
    return m_maskTransformChanged;
}

// Runs at the end of an update, so a change that update has handled does not trigger another.
void SoftMask::RememberMaskTransform() {
    m_maskTransformChanged = false;
    m_lastSceneRevision = Engine::SceneRevision::Current();
    if (Engine::RectTransform* t = MaskTransform()) {
        m_lastWorldToLocal = t->worldToLocalMatrix();
        m_lastRect = t->rect();
    }
}

}  // namespace Corvane::UI
