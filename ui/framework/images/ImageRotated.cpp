/*
 * Turns sprite and fill settings into a canvas mesh, layout sizes and an alpha-based hit test.
 * Setters store a value and mark the graphic dirty; OnPopulateMesh later picks the generator for
 * the current type. The override sprite, when set, wins over the plain one everywhere through
 * activeSprite. A sprite without a texture puts the image on a wait list shared by the whole
 * class, which redraws it when a fitting atlas registers. The mesh and mapping helpers dereference
 * the active sprite, so their callers check it first.
 */
#include "ui/framework/images/ImageRotated.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/images/AtlasWaitList.h"
#include "ui/framework/images/ImageGraphicSupport.h"
#include "ui/framework/images/ImageSpriteGeometry.h"

namespace Corvane::UI {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;
namespace Geometry = ImageSpriteGeometry;

ImageRotated::ImageRotated() { useLegacyMeshGeneration = false; }

// The tracked flag and the cached reference pixels per unit are not copied and start from their
// defaults. The copy is not on the wait list either; it enters by itself through TrackSprite when
// it is enabled.
ImageRotated::ImageRotated(const ImageRotated& other)
    : MaskableGraphic(other),
      ILayoutElement(other),
      ICanvasRaycastFilter(other),
      m_Sprite(other.m_Sprite),
      m_OverrideSprite(other.m_OverrideSprite),
      m_Type(other.m_Type),
      m_PreserveAspect(other.m_PreserveAspect),
      m_FillCenter(other.m_FillCenter),
      m_FillMethod(other.m_FillMethod),
      m_FillAmount(other.m_FillAmount),
      m_FillClockwise(other.m_FillClockwise),
      m_FillOrigin(other.m_FillOrigin),
      m_AlphaHitTestMinimumThreshold(other.m_AlphaHitTestMinimumThreshold),
      m_UseSpriteMesh(other.m_UseSpriteMesh),
      m_PixelsPerUnitMultiplier(other.m_PixelsPerUnitMultiplier) {}

// The wait list holds raw pointers, so the image must leave it here; removing one that is not
// listed does nothing.
ImageRotated::~ImageRotated() { trackedTexturelessImages().Remove(*this); }

// One list for the class, built on the first call. The downcast holds because TrackImage, which
// adds only ImageRotated objects, is what fills it.
AtlasWaitList& ImageRotated::trackedTexturelessImages() {
    static AtlasWaitList list([](const Engine::Graphic& g) -> const Engine::Sprite* {
        return static_cast<const ImageRotated&>(g).activeSprite().get();
    });
    return list;
}

// Both skip flags are worked out from the old sprite, so this must happen before the new one is
// moved in, and they must be set before SetAllDirty. Going from one 64 x 64 sprite to another of
// that size on the same texture sets both flags, leaving only the vertices to redo.
void ImageRotated::SetSprite(std::shared_ptr<Engine::Sprite> value) {
    if (m_Sprite) {
        if (m_Sprite == value) return;
        // The same size needs no new layout, the same texture no new material.
        const Vector2 oldSize = m_Sprite->rect().size();
        // A null sprite counts as size (0, 0) with no texture.
        const Vector2 newSize = value ? value->rect().size() : Vector2{};
        m_SkipLayoutUpdate = oldSize.x == newSize.x && oldSize.y == newSize.y;
        m_SkipMaterialUpdate = m_Sprite->texture() == (value ? value->texture() : nullptr);
    } else {
        if (!value) return;
        // Coming from no sprite, the layout is skipped only for a sprite of practically zero size,
        // and the material only for one without a texture.
        m_SkipLayoutUpdate = value->rect().size().sqrMagnitude() < 1e-10f;
        m_SkipMaterialUpdate = !value->texture();
    }
    m_Sprite = std::move(value);
    SetAllDirty();
    TrackSprite();
}

// Sets no skip flags, unlike SetSprite.
void ImageRotated::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) {
    if (m_OverrideSprite == value) return;
    m_OverrideSprite = std::move(value);
    SetAllDirty();
    TrackSprite();
}

void ImageRotated::DisableSpriteOptimizations() {
    m_SkipLayoutUpdate = false;
    m_SkipMaterialUpdate = false;
}

void ImageRotated::SetFillMethod(FillMethod v) {
    if (m_FillMethod == v) return;
    m_FillMethod = v;
    // Origin numbers mean different sides in each method, and the linear ones know only 0 and 1,
    // so an old number cannot be carried over.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

// Clamped before the comparison: setting 1.2 on a full image changes nothing and causes no redraw.
void ImageRotated::SetFillAmount(float v) { SetVertsProperty(m_FillAmount, Engine::Mathf::Clamp01(v)); }

void ImageRotated::SetPixelsPerUnitMultiplier(float v) {
    // The lower bound keeps the multiplied pixels per unit, by which the sliced mesh divides, from
    // being zeroed by the multiplier.
    m_PixelsPerUnitMultiplier = std::max(0.01f, v);
    SetVerticesDirty();
}

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 400 sprite pixels
// span 200 canvas units. Without a sprite 100 is assumed. Without a canvas the last cached
// reference is used, which is why this const method writes a mutable field.
float ImageRotated::pixelsPerUnit() const {
    const float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    if (Engine::Canvas* c = canvas()) m_CachedReferencePixelsPerUnit = c->referencePixelsPerUnit();
    return spritePixelsPerUnit / m_CachedReferencePixelsPerUnit;
}

bool ImageRotated::hasBorder() const { return ImageGraphicSupport::HasBorder(activeSprite().get()); }

std::shared_ptr<Engine::Texture> ImageRotated::mainTexture() const {
    return ImageGraphicSupport::MainTexture(activeSprite().get(), m_Material.get(), Graphic::mainTexture());
}

std::shared_ptr<Engine::Material> ImageRotated::material() const {
    // No sprite here carries a separate alpha texture, so the alpha-split
    // default never applies.
    return MaskableGraphic::material();
}

std::shared_ptr<Engine::Material> ImageRotated::defaultETC1GraphicMaterial() {
    return Engine::UIShader::defaultMaterial();
}

void ImageRotated::UpdateMaterial() {
    // The renderer's alpha texture would follow the sprite's alpha-split
    // texture; sprites have none, so the base update is all there is.
    MaskableGraphic::UpdateMaterial();
}

void ImageRotated::SetNativeSize() { ImageGraphicSupport::SetNativeSize(*this, activeSprite().get(), pixelsPerUnit()); }

void ImageRotated::OnEnable() {
    MaskableGraphic::OnEnable();
    TrackSprite();
}

void ImageRotated::OnDisable() {
    MaskableGraphic::OnDisable();
    if (m_Tracked) UnTrackImage();
}

void ImageRotated::OnDidApplyAnimationProperties() {
    SetMaterialDirty();
    SetVerticesDirty();
}

void ImageRotated::OnCanvasHierarchyChanged() {
    MaskableGraphic::OnCanvasHierarchyChanged();
    Engine::Canvas* c = canvas();
    if (!c) {
        m_CachedReferencePixelsPerUnit = 100.0f;
    } else if (c->referencePixelsPerUnit() != m_CachedReferencePixelsPerUnit) {
        m_CachedReferencePixelsPerUnit = c->referencePixelsPerUnit();
        if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
            SetVerticesDirty();
            SetLayoutDirty();
        }
    }
}

void ImageRotated::OnAfterDeserialize() {
    if (m_FillOrigin < 0) m_FillOrigin = 0;
    const bool linear = m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical;
    // Linear methods have origins 0 and 1, radial ones 0 to 3: a stored 2 is kept for Radial90 but
    // becomes 0 for Horizontal.
    if (m_FillOrigin > (linear ? 1 : 3)) m_FillOrigin = 0;
    m_FillAmount = Engine::Mathf::Clamp01(m_FillAmount);
}

// Acts only on a sprite that exists but has no texture yet. Calling it repeatedly is fine, since
// the list refuses duplicates.
void ImageRotated::TrackSprite() {
    if (activeSprite() && !activeSprite()->texture()) TrackImage();
}

void ImageRotated::TrackImage() {
    trackedTexturelessImages().Add(*this);
    m_Tracked = true;
}

void ImageRotated::UnTrackImage() { trackedTexturelessImages().Remove(*this); }

// A 128 pixel wide simple sprite at 2 pixels per unit prefers 64 units. Sliced and tiled images
// ask for the geometry helper's minimum size instead of the full sprite. The pixels per unit
// multiplier plays no part.
float ImageRotated::preferredWidth() const {
    if (!activeSprite()) return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled)
        return Engine::ImageGeometry::MinSize(*activeSprite()).x / pixelsPerUnit();
    return activeSprite()->rect().width / pixelsPerUnit();
}

float ImageRotated::preferredHeight() const {
    if (!activeSprite()) return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled)
        return Engine::ImageGeometry::MinSize(*activeSprite()).y / pixelsPerUnit();
    return activeSprite()->rect().height / pixelsPerUnit();
}

void ImageRotated::OnPopulateMesh(Engine::VertexHelper& vh) {
    // Without a sprite the base graphic draws its own mesh, and the generators below can rely on
    // having one.
    if (!activeSprite()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (m_Type) {
        case Type::Simple:
            if (m_UseSpriteMesh)
                GenerateSprite(vh, m_PreserveAspect);
            else
                GenerateSimpleSprite(vh, m_PreserveAspect);
            break;
        case Type::Sliced: GenerateSlicedSprite(vh); break;
        case Type::Tiled: GenerateTiledSprite(vh); break;
        case Type::Filled: GenerateFilledSprite(vh, m_PreserveAspect); break;
    }
}

Vector4 ImageRotated::GetDrawingDimensions(bool shouldPreserveAspect) const {
    return Geometry::DrawingDimensions(*activeSprite(), GetPixelAdjustedRect(), shouldPreserveAspect,
                                       rectTransform()->pivot());
}

Vector4 ImageRotated::GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
    return Geometry::AdjustedBorders(border, rectTransform()->rect().size(), adjustedRect);
}

void ImageRotated::GenerateSimpleSprite(Engine::VertexHelper& vh, bool preserveAspect) {
    const Vector4 v = GetDrawingDimensions(preserveAspect);
    const Vector4 uv = Engine::ImageGeometry::OuterUV(*activeSprite());
    const Engine::Color32 c = m_Color;
    vh.Clear();
    // A quarter turn clockwise: the texture's bottom-left corner shows at the
    // rect's top-left, its top-left at the top-right.
    vh.AddVert({v.x, v.y, 0.0f}, c, Vector4{uv.z, uv.y, 0.0f, 0.0f});
    // With texture coordinates running from (0, 0) to (1, 1), the corners from bottom-left
    // clockwise take (1, 0), (0, 0), (0, 1) and (1, 1). The texture's top edge, (0, 1) to (1, 1),
    // thus lies along the right side.
    vh.AddVert({v.x, v.w, 0.0f}, c, Vector4{uv.x, uv.y, 0.0f, 0.0f});
    vh.AddVert({v.z, v.w, 0.0f}, c, Vector4{uv.x, uv.w, 0.0f, 0.0f});
    vh.AddVert({v.z, v.y, 0.0f}, c, Vector4{uv.z, uv.w, 0.0f, 0.0f});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

// Stretches the sprite's own vertices over the drawing rect. They are divided by the bounds size,
// multiplied by the drawing size and shifted by the difference between the two pivots.
void ImageRotated::GenerateSprite(Engine::VertexHelper& vh, bool preserveAspect) {
    const Engine::Sprite& s = *activeSprite();
    const Vector2 spriteSize = s.rect().size();
    // The sprite's pivot is in pixels and the rect's is a fraction, so it is normalised before
    // they are subtracted; an empty side gives 0 instead of a division by zero.
    const Vector2 spritePivot{spriteSize.x != 0.0f ? s.pivot().x / spriteSize.x : 0.0f,
                              spriteSize.y != 0.0f ? s.pivot().y / spriteSize.y : 0.0f};
    const Vector2 pivot = rectTransform()->pivot();
    Rect r = GetPixelAdjustedRect();
    if (preserveAspect && spriteSize.sqrMagnitude() > 0.0f)
        r = Engine::ImageGeometry::PreserveAspect(r, spriteSize, pivot);
    const Vector2 drawingSize = r.size();
    const Engine::Vector3 extents = s.bounds().extents;
    const Vector2 boundSize{extents.x * 2.0f, extents.y * 2.0f};
    // For a drawing 200 wide and vertices from -0.5 to 0.5 with bounds width 1, equal pivots give
    // -100 to 100. With the rect's pivot at 0 and the sprite's at 0.5 the offset is -100, and the
    // vertices run from 0 to 200.
    const Vector2 drawOffset = Vector2::Scale(pivot - spritePivot, drawingSize);
    const Engine::Color32 c = m_Color;
    vh.Clear();
    const auto& vertices = s.vertices();
    const auto& uvs = s.uv();
    const size_t n = vertices.size();
    // The index wraps, so the last vertex takes the first one's coordinate. Positions and
    // triangles stay as they are and only the texture moves. With no vertices the body, and its
    // modulo by n, never runs.
    for (size_t i = 0; i < n; ++i) {
        // Each vertex takes its successor's texture coordinate: the turn.
        const Vector2 uv = uvs[(i + 1) % n];
        vh.AddVert({vertices[i].x / boundSize.x * drawingSize.x - drawOffset.x,
                    vertices[i].y / boundSize.y * drawingSize.y - drawOffset.y, 0.0f},
                   c, Vector4{uv.x, uv.y, 0.0f, 0.0f});
    }
    const auto& triangles = s.triangles();
    // Adding to i rather than subtracting from the unsigned size keeps an empty list from wrapping
    // round; an incomplete last triple is left out.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

void ImageRotated::GenerateSlicedSprite(Engine::VertexHelper& vh) {
    // Without a border there is nothing to slice: the simple quad is drawn, quarter turn included,
    // and the aspect is not preserved.
    if (!hasBorder()) {
        GenerateSimpleSprite(vh, false);
        return;
    }
    const Engine::Sprite& s = *activeSprite();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = multipliedPixelsPerUnit();
    const Vector4 border = GetAdjustedBorders(s.border() / ppu, r);
    const Vector4 padding = s.padding() / ppu;
    const Vector4 outer = Engine::ImageGeometry::OuterUV(s), inner = Engine::ImageGeometry::InnerUV(s);
    // Four cut positions per axis, measured from the rect's lower-left corner and paired by index
    // with the texture cuts below. A 20 pixel border at 2 pixels per unit is 10 units, so a 100
    // wide rect without padding is cut at 0, 10, 90 and 100, provided the border adjustment leaves
    // the 10 as it is.
    const float xs[4] = {padding.x, border.x, r.width - border.z, r.width - padding.z};
    const float ys[4] = {padding.y, border.y, r.height - border.w, r.height - padding.w};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    vh.Clear();
    // The usual nine-slice, unturned: only the simple mode turns.
    Geometry::AddSlicedCells(vh, r, xs, ys, us, vs, m_Color, m_FillCenter);
}

// Needs an active sprite; IsRaycastLocationValid makes sure of it before calling.
Vector2 ImageRotated::MapCoordinate(Vector2 local, const Rect& rect) const {
    const Engine::Sprite& s = *activeSprite();
    const Rect spriteRect = s.rect();
    if (m_Type == Type::Simple || m_Type == Type::Filled)
        return {local.x * spriteRect.width / rect.width, local.y * spriteRect.height / rect.height};
    const Vector4 border = s.border();
    return Geometry::MapSliced(local, rect, border, GetAdjustedBorders(border / pixelsPerUnit(), rect),
                               spriteRect.size(), m_Type == Type::Tiled);
}

// The cheap answers come first, so at the default threshold of 0 no point is converted and no
// texture is consulted. Above 1 nothing can hit, as alpha ends at 1. Without a sprite the whole
// rect takes hits, while a point that cannot be placed in the rect's plane misses.
bool ImageRotated::IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* eventCamera) {
    const float threshold = m_AlphaHitTestMinimumThreshold;
    if (threshold <= 0.0f) return true;
    if (threshold > 1.0f) return false;
    if (!activeSprite()) return true;
    Vector2 local;
    if (!ImageGraphicSupport::LocalPointFromLowerLeft(*this, screenPoint, eventCamera, local)) return false;
    const Vector2 mapped = MapCoordinate(local, GetPixelAdjustedRect());
    const Engine::Sprite& s = *activeSprite();
    const Rect textureRect = s.textureRect();
    const Vector2 size = ImageGraphicSupport::TextureSize(s);
    // The sprite's offset inside its texture is added before dividing by the texture size: offset
    // 128 plus mapped 64 in a 256 wide texture gives 0.75.
    return Geometry::AlphaReaches(s, (textureRect.x + mapped.x) / size.x, (textureRect.y + mapped.y) / size.y,
                                  threshold, this);
}

}  // namespace Corvane::UI
