/*
 * Computes the record that describes one mask to the masking shader: matrix, rectangles, texture
 * coordinates and segment table. CalculateMaskParameters is the entry; a full pass deduces the
 * source and then takes the sprite, texture or solid-fill path. A partial pass relies on the
 * source and record left by the last full one, so a full pass has to come first. The calculation
 * functions keep no state of their own; it lives in the two structures the caller passes in.
 * Rectangles are stored as minimum x, minimum y, maximum x, maximum y, while borders and padding
 * run left, bottom, right, top.
 */
#include "ui/framework/masks/SoftMaskParameters.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/masks/Mathr.h"

namespace Corvane::UI {

using Engine::Vector2;
using Engine::Vector4;

// Used for both P and Q, these four values reach all 16 table entries. Their order does not
// matter, since the index is worked out from the values.
const std::array<Vector2, 4> SlicedTiledBorders::s_vectorVariants = {
    Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0}, Vector2{1, 1}};

// Returns a reference, not a copy: either to this record's own member or to a static that is
// filled on the first call without a texture.
const std::shared_ptr<Engine::Texture>& SingleMaskParameters::ActiveTexture() const {
    if (texture) return texture;
    static const std::shared_ptr<Engine::Texture> s_white = Engine::UIShader::whiteTexture();
    return s_white;
}

void SoftMaskParameterCalculation::CalculateMaskParameters(const MaskParameterInputs& in, bool full,
                                                           SingleMaskParameters& p, SourceParameters& source) {
    if (full) DeduceSourceParameters(in, source);
    // The sprite is tested first because a sprite source fills in source.texture as well.
    if (source.sprite) {
        if (full)
            CalculateSpriteBased(in, source, p);
        else
            CalculateSpriteBasedCommon(in, *source.sprite, p);
        // Must follow the rectangles, which the table is built from. The mode is read from the
        // record, not the source, because a destroyed sprite falls back to a solid fill, which
        // resets it to Simple.
        if (p.borderMode != BorderMode::Simple) CalculateSlicedAndTiledBorders(p);
    } else if (source.texture) {
        if (full)
            CalculateTextureBased(in, source.texture, source.textureUVRect, p);
        else
            p.worldToMask = WorldToMask(in);
    } else if (full) {
        CalculateSolidFill(in, p);
    } else {
        p.worldToMask = WorldToMask(in);
    }
}

// Both branches set all four fields, so nothing of the previous source survives a switch. A sprite
// source without a sprite leaves sprite and texture null, which leads to the solid fill.
void SoftMaskParameterCalculation::DeduceSourceParameters(const MaskParameterInputs& in, SourceParameters& source) {
    if (in.source == SoftMaskEnums::MaskSource::Texture) {
        source.sprite = nullptr;
        source.spriteBorderMode = BorderMode::Simple;
        source.texture = in.texture;
        source.textureUVRect = in.textureUVRect;
    } else {
        source.sprite = in.sprite;
        source.spriteBorderMode = in.spriteBorderMode;
        source.texture = in.sprite ? in.sprite->texture() : nullptr;
        source.textureUVRect = {0, 0, 1, 1};
    }
}

void SoftMaskParameterCalculation::CalculateSpriteBased(const MaskParameterInputs& in, const SourceParameters& source,
                                                        SingleMaskParameters& p) {
    const Engine::Sprite* sprite = source.sprite.get();
    if (!sprite || sprite->IsDestroyed()) {
        CalculateSolidFill(in, p);
        return;
    }
    // The mode and preserveAspect must be stored before CalculateSpriteBasedCommon, which branches
    // on them.
    p.borderMode = source.spriteBorderMode;
    p.texture = sprite->texture();
    p.maskRectUV = Engine::ImageGeometry::OuterUV(*sprite);
    p.invertOutsides = in.invertOutsides;
    p.preserveAspect = in.preserveAspect;
    if (p.borderMode != BorderMode::Simple) p.maskBorderUV = Engine::ImageGeometry::InnerUV(*sprite);
    CalculateSpriteBasedCommon(in, *sprite, p);
}

void SoftMaskParameterCalculation::CalculateSpriteBasedCommon(const MaskParameterInputs& in,
                                                              const Engine::Sprite& sprite, SingleMaskParameters& p) {
    p.worldToMask = WorldToMask(in);
    const Vector4 pad = SpritePadding(sprite);
    const Vector4 r = LocalMaskRect(in, {});
    if (p.borderMode != BorderMode::Simple) {
        const float s = SpriteToCanvasScale(in, &sprite);
        // Sliced and tiled margins keep their pixel size times the scale, however large the mask
        // is.
        p.maskRect = {r.x + pad.x * s, r.y + pad.y * s, r.z - pad.z * s, r.w - pad.w * s};
        // Borders are fitted to and inset from the whole rect r, not the trimmed maskRect.
        const Vector4 b = AdjustBorders(sprite.border() * s, r);
        p.maskBorder = LocalMaskRect(in, b);
        if (p.borderMode == BorderMode::Tiled) p.tileRepeat = MaskRepeat(in, sprite, p.maskBorder);
        return;
    }
    const Engine::Rect px = sprite.rect();
    // A simple sprite stretches, so its margins become fractions of the box: 10 trimmed pixels of
    // 100 give 0.1, which takes 20 units off a box 200 wide. A sprite without width or height gets
    // 0 instead of a division by zero.
    const float fl = px.width > 0 ? pad.x / px.width : 0, fr = px.width > 0 ? pad.z / px.width : 0;
    const float fb = px.height > 0 ? pad.y / px.height : 0, ft = px.height > 0 ? pad.w / px.height : 0;
    auto shrink = [&](Vector4 box) {
        const float w = box.z - box.x, h = box.w - box.y;
        return Vector4{box.x + w * fl, box.y + h * fb, box.z - w * fr, box.w - h * ft};
    };
    p.maskRect = shrink(r);
    if (p.preserveAspect) p.maskRect = shrink(CalculateAspectRatio(sprite, p.maskRect));
}

// Fills one table entry per pair (P, Q), choosing the segment on x and y independently. The shader
// then finds its segment by index instead of computing the borders for each pixel.
void SoftMaskParameterCalculation::CalculateSlicedAndTiledBorders(SingleMaskParameters& p) {
    SlicedTiledBorders& t = p.slicedTiledBorders;
    const Vector2 rectMin = Mathr::Min(p.maskRect), rectMax = Mathr::Max(p.maskRect);
    const Vector2 borderMin = Mathr::Min(p.maskBorder), borderMax = Mathr::Max(p.maskBorder);
    const Vector2 uvRectMin = Mathr::Min(p.maskRectUV), uvRectMax = Mathr::Max(p.maskRectUV);
    const Vector2 uvBorderMin = Mathr::Min(p.maskBorderUV), uvBorderMax = Mathr::Max(p.maskBorderUV);
    auto mul = [](Vector2 a, Vector2 b) { return Vector2{a.x * b.x, a.y * b.y}; };
    const bool tiled = p.borderMode == BorderMode::Tiled;
    for (const Vector2 P : SlicedTiledBorders::s_vectorVariants) {
        for (const Vector2 Q : SlicedTiledBorders::s_vectorVariants) {
            // Per axis, one of the three weights is 1, or none for (0, 1), and the sums below use
            // them to pick edges. With edges 0, 10, 90 and 100, the middle (1, 0) gives start 10,
            // end 90 and width 80.
            const Vector2 first{(1 - P.x) * (1 - Q.x), (1 - P.y) * (1 - Q.y)};
            const Vector2 mid{P.x * (1 - Q.x), P.y * (1 - Q.y)};
            const Vector2 last{P.x * Q.x, P.y * Q.y};
            const Vector2 start = mul(rectMin, first) + mul(borderMin, mid) + mul(borderMax, last);
            const Vector2 end = mul(borderMin, first) + mul(borderMax, mid) + mul(rectMax, last);
            Vector2 width = end - start;
            const Vector2 uvStart = mul(uvRectMin, first) + mul(uvBorderMin, mid) + mul(uvBorderMax, last);
            Vector2 uvEnd;
            // A segment empty on both axes gets width 1 because the shader divides by it; equal
            // texture coordinates at both ends make the position within it irrelevant.
            if (width.sqrMagnitude() < 1e-10f) {
                width = {1, 1};
                uvEnd = uvStart;
            } else {
                uvEnd = mul(uvBorderMin, first) + mul(uvBorderMax, mid) + mul(uvRectMax, last);
            }
            // Must match the index formula in the fragment shader. Middle on x and last on y means
            // P = (1, 1) and Q = (0, 1), hence 1 + 2 + 8 = 11.
            const int index = static_cast<int>(P.x + 2 * P.y + 4 * Q.x + 8 * Q.y);
            t.borders_aa1_w[index] = {start.x, start.y, width.x, width.y};
            t.borders_uu1_uu2[index] = {uvStart.x, uvStart.y, uvEnd.x, uvEnd.y};
            // When tiled, an axis outside the middle gets 0, which tells the shader not to wrap
            // there. The ones for a sliced sprite are not read.
            t.borders_repeat[index] =
                tiled ? Vector4{p.tileRepeat.x * mid.x, p.tileRepeat.y * mid.y, 0, 0} : Vector4{1, 1, 1, 1};
        }
    }
}

void SoftMaskParameterCalculation::CalculateTextureBased(const MaskParameterInputs& in,
                                                         const std::shared_ptr<Engine::Texture>& texture,
                                                         Engine::Rect uvRect, SingleMaskParameters& p) {
    p.worldToMask = WorldToMask(in);
    p.maskRect = LocalMaskRect(in, {});
    p.maskRectUV = Mathr::ToVector(uvRect);
    p.invertOutsides = in.invertOutsides;
    p.texture = texture;
    // Clears a sliced or tiled mode left by an earlier sprite, so the old segment table is
    // ignored.
    p.borderMode = BorderMode::Simple;
}

// The null texture makes ActiveTexture supply the white one; invertOutsides still applies.
void SoftMaskParameterCalculation::CalculateSolidFill(const MaskParameterInputs& in, SingleMaskParameters& p) {
    CalculateTextureBased(in, nullptr, {0, 0, 1, 1}, p);
}

// Fits the largest box of the sprite's proportions into the size of maskRect, whose position is
// dropped. A 200 by 100 sprite in a 300 by 100 rect gives {-100, -50, 100, 50}. Degenerate sizes
// return the rect unchanged.
Vector4 SoftMaskParameterCalculation::CalculateAspectRatio(const Engine::Sprite& sprite, Vector4 maskRect) {
    const Engine::Rect px = sprite.rect();
    const Vector2 size = Mathr::Size(maskRect);
    if (px.height <= 0 || px.width <= 0 || size.y <= 0) return maskRect;
    const float aspect = px.width / px.height;
    float w = size.x, h = size.y;
    if (size.x / size.y < aspect)
        h = w / aspect;
    else
        w = aspect * h;
    return {-w / 2, -h / 2, w / 2, h / 2};
}

Engine::Matrix4x4 SoftMaskParameterCalculation::WorldToMask(const MaskParameterInputs& in) {
    return in.maskTransform ? in.maskTransform->worldToLocalMatrix() : Engine::Matrix4x4::identity();
}

Vector4 SoftMaskParameterCalculation::LocalMaskRect(const MaskParameterInputs& in, Vector4 b) {
    const Engine::Rect r = in.maskTransform ? in.maskTransform->rect() : Engine::Rect();
    return {r.x + b.x, r.y + b.y, r.x + r.width - b.z, r.y + r.height - b.w};
}

// With 100 for the canvas and 200 for the sprite the scale is 0.5, so a 20-pixel border covers 10
// units. The fallback of 100 also prevents a division by zero.
float SoftMaskParameterCalculation::SpriteToCanvasScale(const MaskParameterInputs& in, const Engine::Sprite* sprite) {
    const float canvasPpu = in.canvas ? in.canvas->referencePixelsPerUnit() : 100.0f;
    const float spritePpu = sprite && sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100.0f;
    return canvasPpu / spritePpu;
}

// Each axis is scaled on its own, and the two borders keep their ratio: 30 and 30 on a width of 40
// are multiplied by 2/3 and become 20 and 20.
Vector4 SoftMaskParameterCalculation::AdjustBorders(Vector4 b, Vector4 r) {
    const Vector2 size = Mathr::Size(r);
    const float horizontal = b.x + b.z, vertical = b.y + b.w;
    if (horizontal != 0 && horizontal > size.x) {
        const float k = size.x / horizontal;
        b.x *= k;
        b.z *= k;
    }
    if (vertical != 0 && vertical > size.y) {
        const float k = size.y / vertical;
        b.y *= k;
        b.w *= k;
    }
    return b;
}

// A middle part 20 pixels wide at scale 0.5 makes tiles of 10 units, so a central area of 50 holds
// 5. A sprite whose borders leave no middle repeats once.
Vector2 SoftMaskParameterCalculation::MaskRepeat(const MaskParameterInputs& in, const Engine::Sprite& sprite,
                                                 Vector4 c) {
    const Engine::Rect px = sprite.rect();
    const Vector4 b = sprite.border();
    const float innerW = (px.x + px.width - b.z) - (px.x + b.x);
    const float innerH = (px.y + px.height - b.w) - (px.y + b.y);
    // One tile of the middle part covers its pixels times the sprite-to-canvas scale.
    const float s = SpriteToCanvasScale(in, &sprite);
    return {innerW > 0 ? (c.z - c.x) / (innerW * s) : 1.0f, innerH > 0 ? (c.w - c.y) / (innerH * s) : 1.0f};
}

Vector4 SoftMaskParameterCalculation::SpritePadding(const Engine::Sprite& sprite) {
    if (!sprite.packed()) return {};
    const Engine::Rect full = sprite.rect(), stored = sprite.textureRect();
    const Vector2 offset = sprite.textureRectOffset();
    // What the stored part and its offset do not cover is the far margin: 100 full, 80 stored and
    // an offset of 15 leave 5 on the right.
    return {offset.x, offset.y, full.width - stored.width - offset.x, full.height - stored.height - offset.y};
}

}  // namespace Corvane::UI
