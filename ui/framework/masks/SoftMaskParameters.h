#pragma once
// What one soft mask tells the masking shader: where its image lies in the
// mask's local space, which part of which texture it shows, the nine-slice
// segment table of a sliced or tiled sprite, and the matrix that takes the
// canvas's vertices (world positions) into the mask's local space.
//
// A mask keeps one record of each kind and overwrites it: nothing here
// allocates per computation.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/runtime/Matrix4x4.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector4.h"

namespace Engine {
class Canvas;
class RectTransform;
class Sprite;
class Texture;
}  // namespace Engine

namespace Corvane::UI {

// The enumerations SoftMask exposes as its own (SoftMask::MaskSource...).
struct SoftMaskEnums {
    enum class MaskSource : int32_t { Sprite = 0, Texture = 1 };
    enum class BorderMode : int32_t { Simple = 0, Sliced = 1, Tiled = 2 };
};

// The source as deduced at the last full computation.
struct SourceParameters {
    std::shared_ptr<Engine::Sprite> sprite;
    SoftMaskEnums::BorderMode spriteBorderMode = SoftMaskEnums::BorderMode::Simple;
    std::shared_ptr<Engine::Texture> texture;
    Engine::Rect textureUVRect{0, 0, 1, 1};
};

// The nine-slice cut into segments: entry P.x + 2 P.y + 4 Q.x + 8 Q.y of
// each table describes the segment picked per axis by (P, Q) of
// s_vectorVariants ((0, 0) first, (1, 0) middle, (1, 1) last, (0, 1) none).
struct SlicedTiledBorders {
    static constexpr int MAX_VARIANTS = 16;
    static const std::array<Engine::Vector2, 4> s_vectorVariants;

    std::array<Engine::Vector4, MAX_VARIANTS> borders_uu1_uu2{};  // uv start, uv end
    std::array<Engine::Vector4, MAX_VARIANTS> borders_aa1_w{};    // start, width
    std::array<Engine::Vector4, MAX_VARIANTS> borders_repeat{};   // repeats (x, y)
};

struct SingleMaskParameters {
    Engine::Vector4 maskRect;
    Engine::Vector4 maskBorder;
    Engine::Vector4 maskRectUV;
    Engine::Vector4 maskBorderUV;
    Engine::Vector2 tileRepeat;
    Engine::Matrix4x4 worldToMask;
    std::shared_ptr<Engine::Texture> texture;
    SoftMaskEnums::BorderMode borderMode = SoftMaskEnums::BorderMode::Simple;
    bool invertOutsides = false;
    bool preserveAspect = false;
    SlicedTiledBorders slicedTiledBorders;

    // The texture, or the canvas's plain white one (the mask is then its rectangle).
    const std::shared_ptr<Engine::Texture>& ActiveTexture() const;
};

// What the computation reads from its mask.
struct MaskParameterInputs {
    SoftMaskEnums::MaskSource source;
    const std::shared_ptr<Engine::Sprite>& sprite;
    SoftMaskEnums::BorderMode spriteBorderMode;
    const std::shared_ptr<Engine::Texture>& texture;
    Engine::Rect textureUVRect;
    bool invertOutsides;
    bool preserveAspect;
    Engine::RectTransform* maskTransform;
    Engine::Canvas* canvas;
};

class SoftMaskParameterCalculation {
public:
    using BorderMode = SoftMaskEnums::BorderMode;

    // Full: deduce the source again and recompute everything. Partial (the
    // mask only moved): the matrix, and for sprite masks the rectangles and
    // segment table.
    static void CalculateMaskParameters(const MaskParameterInputs& in, bool full, SingleMaskParameters& p,
                                        SourceParameters& source);

    static void DeduceSourceParameters(const MaskParameterInputs& in, SourceParameters& source);
    static void CalculateSpriteBased(const MaskParameterInputs& in, const SourceParameters& source,
                                     SingleMaskParameters& p);
    static void CalculateSpriteBasedCommon(const MaskParameterInputs& in, const Engine::Sprite& sprite,
                                           SingleMaskParameters& p);
    static void CalculateSlicedAndTiledBorders(SingleMaskParameters& p);
    static void CalculateTextureBased(const MaskParameterInputs& in, const std::shared_ptr<Engine::Texture>& texture,
                                      Engine::Rect uvRect, SingleMaskParameters& p);
    static void CalculateSolidFill(const MaskParameterInputs& in, SingleMaskParameters& p);
    // The sprite's aspect box, centred on the mask's pivot.
    static Engine::Vector4 CalculateAspectRatio(const Engine::Sprite& sprite, Engine::Vector4 maskRect);

    // From world positions (where the canvas batcher puts its vertices)
    // into the mask transform's local space.
    static Engine::Matrix4x4 WorldToMask(const MaskParameterInputs& in);
    // The mask transform's rect inset by `border`.
    static Engine::Vector4 LocalMaskRect(const MaskParameterInputs& in, Engine::Vector4 border);
    // Local units per sprite pixel.
    static float SpriteToCanvasScale(const MaskParameterInputs& in, const Engine::Sprite* sprite);
    // Scales opposite borders down so that together they fit the rect.
    static Engine::Vector4 AdjustBorders(Engine::Vector4 border, Engine::Vector4 rect);
    // How often the sprite's middle part repeats across `central`.
    static Engine::Vector2 MaskRepeat(const MaskParameterInputs& in, const Engine::Sprite& sprite,
                                      Engine::Vector4 central);
    // The transparent margins packing trimmed off the sprite, in its pixels
    // (left, bottom, right, top).
    static Engine::Vector4 SpritePadding(const Engine::Sprite& sprite);
};

}  // namespace Corvane::UI
