/*
 * Keeps one static list of stencil copies, so callers asking for the same base and settings share
 * a material. Add either raises the count of a matching entry or copies the base, writes the six
 * stencil properties and lists the copy with a count of one. Each counted Add needs one matching
 * Remove, which drops the entry when the count reaches zero. Nothing here locks, so calls must not
 * overlap across threads.
 */
#include "ui/framework/masks/InverseStencilMaskMaterial.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/UIShader.h"

namespace Corvane::UI {

// A function-local static is built on first use, so the list exists even for a call made during
// start-up of other statics.
std::vector<InverseStencilMaskMaterial::MatEntry>& InverseStencilMaskMaterial::m_list() {
    static std::vector<MatEntry> s_list;
    return s_list;
}

std::shared_ptr<Engine::Material> InverseStencilMaskMaterial::Add(const std::shared_ptr<Engine::Material>& baseMat,
                                                                  int stencilID, Engine::StencilOp operation,
                                                                  Engine::CompareFunction compareFunction,
                                                                  Engine::ColorWriteMask colorWriteMask, int readMask,
                                                                  int writeMask) {
    // Id 0 with a narrower colour mask still goes on to make a copy, because the colour mask alone
    // changes the draw.
    if ((stencilID <= 0 && colorWriteMask == Engine::ColorWriteMask::All) || !baseMat) return baseMat;
    // Checked before the search and the copy, so a base lacking one of the properties is returned
    // uncounted and leaves no entry behind.
    for (const char* property :
         {"_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask", "_StencilWriteMask", "_ColorMask"}) {
        if (!baseMat->HasProperty(property)) {
            Engine::Debug::LogWarning("Material " + baseMat->name() + " doesn't have " + property + " property",
                                      baseMat.get());
            return baseMat;
        }
    }
    // Two holes at depth 1 over the same base both ask for id 3, read mask 1 and write mask 3, so
    // the second gets the first one's copy and Count becomes 2.
    for (MatEntry& e : m_list())
        if (e.BaseMat == baseMat && e.StencilId == stencilID && e.Operation == operation &&
            e.CompareFunction == compareFunction && e.ReadMask == readMask && e.WriteMask == writeMask &&
            e.ColorMask == colorWriteMask) {
            ++e.Count;
            return e.CustomMat;
        }

    // The entry owns the base as well, so while it is listed no other material can take the base's
    // address and match by mistake.
    MatEntry e{baseMat,  Engine::Material::Copy(*baseMat), 1, stencilID, operation, compareFunction, readMask,
               writeMask, colorWriteMask};
    Engine::Material& m = *e.CustomMat;
    m.SetHideFlags(Engine::HideFlags::HideAndDontSave);
    m.SetName(Base::Format("Stencil Id:{0}, Op:{1}, Comp:{2}, WriteMask:{3}, ReadMask:{4}, ColorMask:{5} ({6})",
                           stencilID, static_cast<int>(operation), static_cast<int>(compareFunction), writeMask,
                           readMask, static_cast<int>(colorWriteMask), baseMat->name()));
    // The pass state reads these as floats.
    m.SetFloat("_Stencil", static_cast<float>(stencilID));
    m.SetFloat("_StencilOp", static_cast<float>(static_cast<int>(operation)));
    m.SetFloat("_StencilComp", static_cast<float>(static_cast<int>(compareFunction)));
    m.SetFloat("_StencilReadMask", static_cast<float>(readMask));
    m.SetFloat("_StencilWriteMask", static_cast<float>(writeMask));
    m.SetFloat("_ColorMask", static_cast<float>(static_cast<int>(colorWriteMask)));
    m.DisableKeyword(Engine::UIShader::kAlphaClipKeyword);
    m_list().push_back(std::move(e));
    // The move has emptied e, so the result is read from the list.
    return m_list().back().CustomMat;
}

void InverseStencilMaskMaterial::Remove(const std::shared_ptr<Engine::Material>& customMat) {
    if (!customMat) return;
    auto& list = m_list();
    auto it = std::find_if(list.begin(), list.end(), [&](const MatEntry& e) { return e.CustomMat == customMat; });
    // A material that is not listed is ignored, which covers a base that Add returned unchanged
    // and copies dropped by ClearAll.
    if (it == list.end()) return;
    // The renderers still holding the copy let go of it when they rebuild.
    if (--it->Count <= 0) list.erase(it);
}

// Drops the entries whatever their counts; holders keep their copies alive through their own
// pointers.
void InverseStencilMaskMaterial::ClearAll() { m_list().clear(); }

int InverseStencilMaskMaterial::useCount(const std::shared_ptr<Engine::Material>& customMat) {
    for (const MatEntry& e : m_list())
        if (e.CustomMat == customMat) return e.Count;
    return 0;
}

}  // namespace Corvane::UI
