/*
 * Hands out copies of a base material with stencil settings written into them, so that equal
 * requests share one copy. Add looks for a matching entry in a single static list and raises its
 * count, or builds a new copy. Each successful Add should be paired with one Remove, which drops
 * the entry when the count reaches zero.
 */
#include "engine/ui/StencilMaterial.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/UIShader.h"

namespace Engine {

// The list is created on first use, so it exists whenever a caller gets here.
std::vector<StencilMaterial::MatEntry>& StencilMaterial::List() {
    static std::vector<MatEntry> s_list;
    return s_list;
}

std::shared_ptr<Material> StencilMaterial::Add(const std::shared_ptr<Material>& baseMat, int stencilID,
                                               StencilOp operation, CompareFunction compareFunction,
                                               ColorWriteMask colorWriteMask, int readMask, int writeMask) {
    // An id of 0 with a restricted colour mask still needs its own copy. A null base comes back as
    // null.
    if ((stencilID <= 0 && colorWriteMask == ColorWriteMask::All) || !baseMat) return baseMat;
    for (const char* property :
         {"_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask", "_StencilWriteMask", "_ColorMask"}) {
        if (!baseMat->HasProperty(property)) {
            Debug::LogWarning("Material " + baseMat->name() + " doesn't have " + property + " property");
            return baseMat;
        }
    }
    // The base is matched by pointer, not by content. useAlphaClip is not compared because it
    // follows from operation and writeMask.
    for (MatEntry& e : List())
        if (e.baseMat == baseMat && e.stencilId == stencilID && e.operation == operation &&
            e.compareFunction == compareFunction && e.readMask == readMask && e.writeMask == writeMask &&
            e.colorMask == colorWriteMask) {
            ++e.count;
            return e.customMat;
        }

    MatEntry e;
    e.count = 1;
    e.baseMat = baseMat;
    e.customMat = Material::Copy(*baseMat);
    e.stencilId = stencilID;
    e.operation = operation;
    e.compareFunction = compareFunction;
    e.readMask = readMask;
    e.writeMask = writeMask;
    e.colorMask = colorWriteMask;
    // A graphic writing the stencil writes it only where it is visible.
    e.useAlphaClip = operation != StencilOp::Keep && writeMask > 0;
    e.customMat->SetName(Base::Format("Stencil Id:{0}, Op:{1}, Comp:{2}, WriteMask:{3}, ReadMask:{4}, ColorMask:{5} ({6})",
                                      stencilID, static_cast<int>(operation), static_cast<int>(compareFunction),
                                      writeMask, readMask, static_cast<int>(colorWriteMask), baseMat->name()));
    e.customMat->SetFloat("_Stencil", static_cast<float>(stencilID));
    e.customMat->SetFloat("_StencilOp", static_cast<float>(operation));
    e.customMat->SetFloat("_StencilComp", static_cast<float>(compareFunction));
    e.customMat->SetFloat("_StencilReadMask", static_cast<float>(readMask));
    e.customMat->SetFloat("_StencilWriteMask", static_cast<float>(writeMask));
    e.customMat->SetFloat("_ColorMask", static_cast<float>(colorWriteMask));
    if (e.useAlphaClip)
        e.customMat->EnableKeyword(UIShader::kAlphaClipKeyword);
    else
        e.customMat->DisableKeyword(UIShader::kAlphaClipKeyword);
    // Growing the list can move its entries, so no reference to one may be kept across an Add.
    List().push_back(e);
    return e.customMat;
}

// A material that is no entry's copy is ignored, so a plain base that Add returned unchanged may
// be passed here too.
void StencilMaterial::Remove(const std::shared_ptr<Material>& customMat) {
    if (!customMat) return;
    auto& list = List();
    auto it = std::find_if(list.begin(), list.end(), [&](const MatEntry& e) { return e.customMat == customMat; });
    if (it == list.end()) return;
    // Erasing releases only the list's references; a copy still held elsewhere lives on.
    if (--it->count <= 0) list.erase(it);
}

// Ignores the counts. Materials already handed out stay alive with their holders, and a later
// Remove of one does nothing.
void StencilMaterial::ClearAll() { List().clear(); }

size_t StencilMaterial::entryCount() { return List().size(); }

int StencilMaterial::useCount(const std::shared_ptr<Material>& customMat) {
    for (const MatEntry& e : List())
        if (e.customMat == customMat) return e.count;
    return 0;
}

}  // namespace Engine
