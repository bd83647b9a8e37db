/*
 * Draws a nine-sliced sprite as a bar that is filled from one side, cutting the slices where the
 * bar ends. GenerateSlicedFilledSprite lays out the nine cells, works out how much of each the
 * fill covers and passes it to GenerateFilledSprite, which trims the quad and its texture
 * coordinates together. Images whose sprite has no texture yet register themselves in a list
 * shared by the whole class, and leave it when disabled or destroyed. The quads are built in
 * scratch arrays shared by all images, so meshes must be generated one at a time.
 */
#include "ui/framework/images/ImageSlicedFilled.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "ui/framework/images/AtlasWaitList.h"
#include "ui/framework/images/ImageGraphicSupport.h"
#include "ui/framework/images/ImageSpriteGeometry.h"

namespace Corvane::UI {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
namespace Geometry = ImageSpriteGeometry;

namespace {
// Scratch of the quad being emitted and of the slice edges.
Vector3 s_Vertices[4];
Vector3 s_UVs[4];
// Four points on the diagonal of the slice grid, lower left to upper right. The x of point i is a
// column edge and its y a row edge, so four points describe all nine cells.
Vector2 s_SlicedVertices[4];
Vector2 s_SlicedUVs[4];
}  // namespace

ImageSlicedFilled::ImageSlicedFilled() { useLegacyMeshGeneration = false; }

// Written out member by member: a new member must be added here too, or copies will lose it.
// m_Tracked is left out because the list holds the original and not the copy, which has to
// register itself.
ImageSlicedFilled::ImageSlicedFilled(const ImageSlicedFilled& other)
    : MaskableGraphic(other),
      ILayoutElement(other),
      ICanvasRaycastFilter(other),
      alphaHitTestMinimumThreshold(other.alphaHitTestMinimumThreshold),
      m_Sprite(other.m_Sprite),
      m_FillDirection(other.m_FillDirection),
      m_FillAmount(other.m_FillAmount),
      m_FillCenter(other.m_FillCenter),
      m_PixelsPerUnitMultiplier(other.m_PixelsPerUnitMultiplier),
      m_OverrideSprite(other.m_OverrideSprite) {}

// Done whatever m_Tracked says, so that the list keeps no reference to a destroyed image.
ImageSlicedFilled::~ImageSlicedFilled() { trackedTexturelessImages().Remove(*this); }

AtlasWaitList& ImageSlicedFilled::trackedTexturelessImages() {
    // One list for all images, created on first use. The cast is valid only as long as nothing but
    // ImageSlicedFilled objects is added to it.
    static AtlasWaitList list([](const Engine::Graphic& g) -> const Engine::Sprite* {
        return static_cast<const ImageSlicedFilled&>(g).activeSprite().get();
    });
    return list;
}

void ImageSlicedFilled::SetSprite(std::shared_ptr<Engine::Sprite> value) {
    if (m_Sprite == value) return;
    m_Sprite = std::move(value);
    SetAllDirty();
    // Comes after the assignment, because TrackImage looks at the sprite that is active now.
    TrackImage();
}

void ImageSlicedFilled::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) {
    if (m_OverrideSprite == value) return;
    m_OverrideSprite = std::move(value);
    SetAllDirty();
    TrackImage();
}

void ImageSlicedFilled::SetFillDirection(FillDirection v) {
    if (m_FillDirection == v) return;
    m_FillDirection = v;
    SetVerticesDirty();
}

void ImageSlicedFilled::SetFillAmount(float v) {
    // Clamped before the comparison, so that 1.5 on a bar that is already full causes no rebuild.
    v = Engine::Mathf::Clamp01(v);
    if (m_FillAmount == v) return;
    m_FillAmount = v;
    SetVerticesDirty();
}

void ImageSlicedFilled::SetFillCenter(bool v) {
    if (m_FillCenter == v) return;
    m_FillCenter = v;
    SetVerticesDirty();
}

// The lower limit keeps pixelsPerUnit() away from zero through this factor; sizes are divided by
// it.
void ImageSlicedFilled::SetPixelsPerUnitMultiplier(float v) { m_PixelsPerUnitMultiplier = std::max(0.01f, v); }

float ImageSlicedFilled::pixelsPerUnit() const {
    const float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    const Engine::Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A larger multiplier makes the borders thinner: with sprite and reference both at 100 and a
    // multiplier of 2 the result is 2, and a border of 20 pixels takes 10 units.
    return spritePixelsPerUnit * m_PixelsPerUnitMultiplier / reference;
}

bool ImageSlicedFilled::hasBorder() const { return ImageGraphicSupport::HasBorder(activeSprite().get()); }

std::shared_ptr<Engine::Texture> ImageSlicedFilled::mainTexture() const {
    return ImageGraphicSupport::MainTexture(activeSprite().get(), m_Material.get(), Graphic::mainTexture());
}

void ImageSlicedFilled::UpdateMaterial() {
    // Sprites carry no separate alpha texture here: the base update is all.
    MaskableGraphic::UpdateMaterial();
}

void ImageSlicedFilled::OnEnable() {
    MaskableGraphic::OnEnable();
    TrackImage();
}

void ImageSlicedFilled::OnDisable() {
    MaskableGraphic::OnDisable();
    if (m_Tracked) UnTrackImage();
}

// Loaded data reaches the field without passing through SetFillAmount, so the range 0 to 1 has to
// be restored here.
void ImageSlicedFilled::OnAfterDeserialize() { m_FillAmount = Engine::Mathf::Clamp01(m_FillAmount); }

void ImageSlicedFilled::TrackImage() {
    // Only a sprite that exists but has no texture is worth waiting for.
    if (!activeSprite() || activeSprite()->texture()) return;
    trackedTexturelessImages().Add(*this);
    m_Tracked = true;
}

void ImageSlicedFilled::UnTrackImage() {
    trackedTexturelessImages().Remove(*this);
    m_Tracked = false;
}

float ImageSlicedFilled::preferredWidth() const {
    if (!activeSprite()) return 0.0f;
    return Engine::ImageGeometry::MinSize(*activeSprite()).x / pixelsPerUnit();
}

float ImageSlicedFilled::preferredHeight() const {
    if (!activeSprite()) return 0.0f;
    return Engine::ImageGeometry::MinSize(*activeSprite()).y / pixelsPerUnit();
}

Vector4 ImageSlicedFilled::GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
    return Geometry::AdjustedBorders(border, rectTransform()->rect().size(), adjustedRect);
}

void ImageSlicedFilled::OnPopulateMesh(Engine::VertexHelper& vh) {
    if (!activeSprite()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    GenerateSlicedFilledSprite(vh);
}

void ImageSlicedFilled::GenerateSlicedFilledSprite(Engine::VertexHelper& vh) {
    // Cleared first, so that a fill of next to nothing leaves an empty mesh.
    vh.Clear();
    if (m_FillAmount < 0.001f) return;
    const Engine::Sprite& s = *activeSprite();
    const Rect r = GetPixelAdjustedRect();
    const Vector4 outer = Engine::ImageGeometry::OuterUV(s);
    // Without borders the whole sprite is a single cell, and its share of the fill is the fill
    // amount itself.
    if (!hasBorder()) {
        const Vector4 quad = Geometry::DrawingDimensions(s, r, false, {});
        GenerateFilledSprite(vh, quad, outer, m_FillAmount);
        return;
    }
    const float ppu = pixelsPerUnit();
    const Vector4 border = GetAdjustedBorders(s.border() / ppu, r);
    const Vector4 padding = s.padding() / ppu;
    const Vector4 inner = Engine::ImageGeometry::InnerUV(s);
    // The outermost points are moved in by the sprite's padding, the middle two by the borders.
    s_SlicedVertices[0] = r.position() + Vector2{padding.x, padding.y};
    s_SlicedVertices[1] = r.position() + Vector2{border.x, border.y};
    s_SlicedVertices[2] = r.position() + Vector2{r.width - border.z, r.height - border.w};
    s_SlicedVertices[3] = r.position() + Vector2{r.width - padding.z, r.height - padding.w};
    s_SlicedUVs[0] = {outer.x, outer.y};
    s_SlicedUVs[1] = {inner.x, inner.y};
    s_SlicedUVs[2] = {inner.z, inner.w};
    s_SlicedUVs[3] = {outer.z, outer.w};

    const bool horizontal = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
    const bool reversed = m_FillDirection == FillDirection::Left || m_FillDirection == FillDirection::Down;
    auto along = [horizontal](Vector2 p) { return horizontal ? p.x : p.y; };
    // The bar is measured between the padded outer edges and not across the full rect, so fill 1
    // ends where the drawn sprite ends.
    const float start = along(s_SlicedVertices[0]);
    const float length = along(s_SlicedVertices[3]) - start;
    // A bar without length would divide by zero here.
    const float k = length > 0.0f ? 1.0f / length : 1.0f;
    const Vector2* V = s_SlicedVertices;
    const Vector2* U = s_SlicedUVs;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!m_FillCenter && x == 1 && y == 1) continue;
            // The cell's stretch of the bar, 0 at the edge the bar grows from.
            const int cell = horizontal ? x : y;
            const float lo = k * (along(V[cell]) - start), hi = k * (along(V[cell + 1]) - start);
            // For Left and Down the bar grows from the far edge, so the stretch is mirrored: a
            // cell from 0.8 to 1 becomes 0 to 0.2.
            const float f = reversed ? 1.0f - hi : lo;
            const float g = reversed ? 1.0f - lo : hi;
            // A cell that begins at or beyond the end of the fill gets no quad. It also keeps the
            // dividend below positive.
            if (f >= m_FillAmount) continue;
            // With edges at 0, 0.2, 0.8 and 1 and a fill of 0.5 to the right, the first column
            // gets 0.5 / 0.2 = 2.5 and is drawn whole, the middle one gets 0.3 / 0.6 = 0.5 and is
            // cut in half, and the last is skipped. A cell without width divides by zero and gets
            // infinity, which also counts as whole.
            GenerateFilledSprite(vh, {V[x].x, V[y].y, V[x + 1].x, V[y + 1].y}, {U[x].x, U[y].y, U[x + 1].x, U[y + 1].y},
                                 (m_FillAmount - f) / (g - f));
        }
}

// Here fill is the share of this one quad, not of the bar, and may exceed 1. The quad and its
// coordinates come by value, so trimming them leaves the slice grid as it was.
void ImageSlicedFilled::GenerateFilledSprite(Engine::VertexHelper& vh, Vector4 q, Vector4 uv, float fill) {
    if (m_FillAmount < 0.001f) return;
    if (fill < 1.0f) {
        switch (m_FillDirection) {
            case FillDirection::Right:
                // Position and texture coordinate are cut by the same share, so the texture is
                // cropped and not squeezed: 20 to 80 at 0.5 becomes 20 to 50, with half the
                // texture range.
                q.z = q.x + (q.z - q.x) * fill;
                uv.z = uv.x + (uv.z - uv.x) * fill;
                break;
            case FillDirection::Left:
                // The right edge stays and the left one moves: 20 to 80 at 0.5 becomes 50 to 80.
                q.x = q.z - (q.z - q.x) * fill;
                uv.x = uv.z - (uv.z - uv.x) * fill;
                break;
            case FillDirection::Up:
                q.w = q.y + (q.w - q.y) * fill;
                uv.w = uv.y + (uv.w - uv.y) * fill;
                break;
            case FillDirection::Down:
                q.y = q.w - (q.w - q.y) * fill;
                uv.y = uv.w - (uv.w - uv.y) * fill;
                break;
        }
    }
    // Corners run lower left, upper left, upper right, lower right; the coordinates below must
    // keep the same order.
    s_Vertices[0] = {q.x, q.y, 0.0f};
    s_Vertices[1] = {q.x, q.w, 0.0f};
    s_Vertices[2] = {q.z, q.w, 0.0f};
    s_Vertices[3] = {q.z, q.y, 0.0f};
    s_UVs[0] = {uv.x, uv.y, 0.0f};
    s_UVs[1] = {uv.x, uv.w, 0.0f};
    s_UVs[2] = {uv.z, uv.w, 0.0f};
    s_UVs[3] = {uv.z, uv.y, 0.0f};
    Geometry::AddQuad(vh, s_Vertices, m_Color, s_UVs);
}

bool ImageSlicedFilled::IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* eventCamera) {
    const float threshold = alphaHitTestMinimumThreshold;
    // Returns before the fill is considered, so at a threshold of zero the empty part of the bar
    // accepts hits too.
    if (threshold <= 0.0f) return true;
    if (threshold > 1.0f) return false;
    if (!activeSprite()) return true;
    Vector2 local;
    if (!ImageGraphicSupport::LocalPointFromLowerLeft(*this, screenPoint, eventCamera, local)) return false;
    const Rect r = GetPixelAdjustedRect();
    const Engine::Sprite& s = *activeSprite();
    const Vector4 border = s.border();
    // Undoes the slicing: the point in the rect becomes a point in sprite pixels, using the same
    // adjusted borders as the mesh.
    local = Geometry::MapSliced(local, r, border, GetAdjustedBorders(border / pixelsPerUnit(), r), s.rect().size(),
                                false);
    // Where the point lies along the sprite's own area, 0..1 on each axis.
    const Vector2 t = Geometry::SpriteFraction(s, local);
    const float across = t.x, up = t.y;
    // The fill is measured along the sprite, not the whole texture: a sprite
    // packed away from the texture's origin hit-tests like any other.
    switch (m_FillDirection) {
        case FillDirection::Right:
            if (across > m_FillAmount) return false;
            break;
        case FillDirection::Left:
            // Measured from the right edge, where the bar begins: at across = 0.3 the distance is
            // 0.7, which a fill of 0.5 does not reach.
            if (1.0f - across > m_FillAmount) return false;
            break;
        case FillDirection::Up:
            if (up > m_FillAmount) return false;
            break;
        case FillDirection::Down:
            if (1.0f - up > m_FillAmount) return false;
            break;
    }
    const Rect textureRect = s.textureRect();
    const Vector2 size = ImageGraphicSupport::TextureSize(s);
    // A point inside the fill must still hit a texel that is opaque enough. The fractions are
    // moved into the sprite's area of the texture and scaled to 0..1 of the whole texture.
    return Geometry::AlphaReaches(s, (textureRect.x + textureRect.width * across) / size.x,
                                  (textureRect.y + textureRect.height * up) / size.y, threshold, this);
}

}  // namespace Corvane::UI
