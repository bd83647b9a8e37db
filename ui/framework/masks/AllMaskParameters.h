#pragma once
// The packed values of a chain of up to four soft masks, as one material
// update sends them, and the shader property ids they go to. One shared
// instance with fixed-length arrays serves every update, so updates
// allocate nothing.
#include <array>
#include <memory>
#include <vector>

#include "engine/runtime/Matrix4x4.h"
#include "engine/runtime/Vector4.h"
#include "ui/framework/masks/SoftMaskParameters.h"

namespace Engine {
class Material;
}

namespace Corvane::UI {

class AllMaskParameters {
public:
    static constexpr int MAX_MASKS = 4;
    static constexpr int ENTRIES = MAX_MASKS * SlicedTiledBorders::MAX_VARIANTS;

    // The property ids, resolved once from their names. Material takes
    // arrays by name only, so the arrays go out by the same names.
    struct Ids {
        std::array<int, MAX_MASKS> SoftMaskS;  // "_SoftMask0" .. "_SoftMask3"
        int SoftMask_BorderMode;
        int SoftMask_InvertOutsides;
        int SoftMask_WorldToMask;
        int SoftMask_Rect;
        int SoftMask_UVRect;
        int SoftMask_BorderRect;
        int SoftMask_uu1_uu2;
        int SoftMask_aa1_w;
        int SoftMask_repeat;
    };
    static const Ids& GetIds();
    static constexpr const char* kDepthKeywords[MAX_MASKS] = {"SOFTMASK_DEPTH_1", "SOFTMASK_DEPTH_2",
                                                              "SOFTMASK_DEPTH_3", "SOFTMASK_DEPTH_4"};
    static constexpr const char* kSimpleKeyword = "SOFTMASK_SIMPLE";

    std::array<float, MAX_MASKS> BorderModes{};
    std::array<float, MAX_MASKS> InvertOutsides{};
    std::array<Engine::Matrix4x4, MAX_MASKS> WorldToMasks{};
    std::array<Engine::Vector4, MAX_MASKS> MaskRects{};
    std::array<Engine::Vector4, MAX_MASKS> MaskRectUVs{};
    std::array<Engine::Vector4, MAX_MASKS> MaskBorders{};
    std::array<Engine::Vector4, ENTRIES> Borders_uu1_uu2{};
    std::array<Engine::Vector4, ENTRIES> Borders_aa1_w{};
    std::array<Engine::Vector4, ENTRIES> Borders_repeat{};
    bool AllMasksAreSimple = true;

    static AllMaskParameters& GetShared();

    // Packs the chain (nearest mask first, at most four); a full update
    // also packs the per-mask flags.
    void Pack(const std::vector<const SingleMaskParameters*>& chain, bool full);
    // Sends the packed values; textures, keywords, border modes, invert
    // flags and UV rects only on a full update.
    void ApplyToMaterial(Engine::Material& material, const std::vector<const SingleMaskParameters*>& chain,
                         bool full) const;
};

}  // namespace Corvane::UI
