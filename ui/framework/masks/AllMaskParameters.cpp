/*
 * Gathers the settings of a chain of nested soft masks into flat arrays and hands them to a
 * material for its shader. Pack fills the arrays and decides whether every mask is simple;
 * ApplyToMaterial then uploads them, so it needs a preceding Pack with the same chain. Both take
 * at most MAX_MASKS masks from the front of the chain. The full flag adds what changes less often:
 * keywords, textures, modes and UV rectangles.
 */
#include "ui/framework/masks/AllMaskParameters.h"

#include <algorithm>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Corvane::UI {

const AllMaskParameters::Ids& AllMaskParameters::GetIds() {
    // The ids are looked up once, on the first call, and kept for the rest of the run.
    static const Ids s_ids = [] {
        Ids ids{};
        for (int k = 0; k < MAX_MASKS; ++k) ids.SoftMaskS[k] = Engine::Shader::PropertyToID("_SoftMask" + std::to_string(k));
        ids.SoftMask_BorderMode = Engine::Shader::PropertyToID("_SoftMask_BorderMode");
        ids.SoftMask_InvertOutsides = Engine::Shader::PropertyToID("_SoftMask_InvertOutsides");
        ids.SoftMask_WorldToMask = Engine::Shader::PropertyToID("_SoftMask_WorldToMask");
        ids.SoftMask_Rect = Engine::Shader::PropertyToID("_SoftMask_Rect");
        ids.SoftMask_UVRect = Engine::Shader::PropertyToID("_SoftMask_UVRect");
        ids.SoftMask_BorderRect = Engine::Shader::PropertyToID("_SoftMask_BorderRect");
        ids.SoftMask_uu1_uu2 = Engine::Shader::PropertyToID("_SoftMask_uu1_uu2");
        ids.SoftMask_aa1_w = Engine::Shader::PropertyToID("_SoftMask_aa1_w");
        ids.SoftMask_repeat = Engine::Shader::PropertyToID("_SoftMask_repeat");
        return ids;
    }();
    return s_ids;
}

AllMaskParameters& AllMaskParameters::GetShared() {
    // One instance serves all callers, so each Pack overwrites the last one's values; apply them
    // before packing another chain.
    static AllMaskParameters s_sharedParameters;
    return s_sharedParameters;
}

void AllMaskParameters::Pack(const std::vector<const SingleMaskParameters*>& chain, bool full) {
    const int count = std::min(static_cast<int>(chain.size()), MAX_MASKS);
    AllMasksAreSimple = true;
    // One mask with another border mode is enough to clear the flag, and then border data is
    // packed for the whole chain.
    for (int k = 0; k < count; ++k)
        if (chain[k]->borderMode != SoftMaskEnums::BorderMode::Simple) AllMasksAreSimple = false;
    for (int k = 0; k < count; ++k) {
        const SingleMaskParameters& p = *chain[k];
        WorldToMasks[k] = p.worldToMask;
        MaskRects[k] = p.maskRect;
        MaskRectUVs[k] = p.maskRectUV;
        // Without full, the modes and inversions keep their earlier values, so a changed border
        // mode needs a full pass here and in ApplyToMaterial.
        if (full) {
            InvertOutsides[k] = p.invertOutsides ? 1.0f : 0.0f;
            BorderModes[k] = static_cast<float>(p.borderMode);
        }
    }
    // The border arrays keep old contents here; ApplyToMaterial does not upload them while the
    // flag is set.
    if (AllMasksAreSimple) return;
    constexpr int n = SlicedTiledBorders::MAX_VARIANTS;
    for (int k = 0; k < count; ++k) {
        const SingleMaskParameters& p = *chain[k];
        MaskBorders[k] = p.maskBorder;
        // Each mask owns n neighbouring slots, so mask k fills n * k to n * k + n - 1.
        std::copy_n(p.slicedTiledBorders.borders_uu1_uu2.begin(), n, Borders_uu1_uu2.begin() + n * k);
        std::copy_n(p.slicedTiledBorders.borders_aa1_w.begin(), n, Borders_aa1_w.begin() + n * k);
        std::copy_n(p.slicedTiledBorders.borders_repeat.begin(), n, Borders_repeat.begin() + n * k);
    }
}

void AllMaskParameters::ApplyToMaterial(Engine::Material& material,
                                        const std::vector<const SingleMaskParameters*>& chain, bool full) const {
    const Ids& ids = GetIds();
    const int count = std::min(static_cast<int>(chain.size()), MAX_MASKS);
    if (full) {
        for (int k = 0; k < MAX_MASKS; ++k) {
            // Exactly the keyword for the chain's depth is on: three masks enable index 2. The
            // others are switched off because the material may still carry an earlier depth; an
            // empty chain leaves them all off.
            if (k + 1 == count)
                material.EnableKeyword(kDepthKeywords[k]);
            else
                material.DisableKeyword(kDepthKeywords[k]);
        }
        if (AllMasksAreSimple)
            material.EnableKeyword(kSimpleKeyword);
        else
            material.DisableKeyword(kSimpleKeyword);
        for (int k = 0; k < count; ++k) material.SetTexture(ids.SoftMaskS[k], chain[k]->ActiveTexture());
        material.SetFloatArray("_SoftMask_BorderMode", BorderModes);
        material.SetFloatArray("_SoftMask_InvertOutsides", InvertOutsides);
        material.SetVectorArray("_SoftMask_UVRect", MaskRectUVs);
    }
    material.SetVectorArray("_SoftMask_Rect", MaskRects);
    material.SetMatrixArray("_SoftMask_WorldToMask", WorldToMasks);
    if (!AllMasksAreSimple) {
        material.SetVectorArray("_SoftMask_BorderRect", MaskBorders);
        material.SetVectorArray("_SoftMask_uu1_uu2", Borders_uu1_uu2);
        material.SetVectorArray("_SoftMask_aa1_w", Borders_aa1_w);
        material.SetVectorArray("_SoftMask_repeat", Borders_repeat);
    }
}

}  // namespace Corvane::UI
