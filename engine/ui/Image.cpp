/*
 * Turns a sprite and a set of display options into canvas mesh data, and answers layout and
 * pointer-hit queries about the same sprite. Setters only store a value and mark the graphic
 * dirty; the mesh is built later, when OnPopulateMesh picks a generator by type. The generators
 * take their rect from GetPixelAdjustedRect and hand quads, tiles and radial sectors to the
 * ImageGeometry helpers. Reads go through activeSprite(), so an override sprite replaces the
 * normal one in drawing, preferred size and hit tests alike. Sprite pixels become canvas units
 * through pixelsPerUnit(), which also depends on the canvas.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

using namespace ImageGeometry;

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (m_Sprite == value) return;
    // A sprite of the same size needs no new layout; one of the same texture no new material.
    if (m_Sprite && value) {
        // Both comparisons need the old sprite, so they come before the move below. When either
        // sprite is null, neither flag is touched.
        m_SkipLayoutUpdate = m_Sprite->rect().size() == value->rect().size();
        m_SkipMaterialUpdate = m_Sprite->texture() == value->texture();
    }
    m_Sprite = std::move(value);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> value) {
    if (m_OverrideSprite == value) return;
    m_OverrideSprite = std::move(value);
    SetAllDirty();
}

void Image::SetFillMethod(FillMethod v) {
    if (m_FillMethod == v) return;
    m_FillMethod = v;
    // An origin number means something else under each method (1 is right, top, top left or left),
    // so the old one is not carried over. A caller that wants another origin must set it after the
    // method.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

// Clamping comes before the comparison, so setting 1.5 on an image that is already full changes
// nothing and rebuilds nothing.
void Image::SetFillAmount(float v) { SetVertsProperty(m_FillAmount, Mathf::Clamp01(v)); }

void Image::SetPixelsPerUnitMultiplier(float v) {
    // The floor keeps multipliedPixelsPerUnit(), which divides the borders and tile sizes, from
    // being brought to zero by this factor.
    m_PixelsPerUnitMultiplier = std::max(0.01f, v);
    SetVerticesDirty();
}

// A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite
// pixels cover 32 canvas units. The canvas's reference is remembered on each call, and without a
// canvas the last one seen is used, 100 at first.
float Image::pixelsPerUnit() const {
    float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    if (Canvas* c = canvas()) m_CachedReferencePixelsPerUnit = c->referencePixelsPerUnit();
    return spritePixelsPerUnit / m_CachedReferencePixelsPerUnit;
}

bool Image::hasBorder() const {
    if (!activeSprite()) return false;
    Vector4 b = activeSprite()->border();
    // The dot product with itself is a sum of squares, so one non-zero side is enough.
    return Vector4::Dot(b, b) > 0.0f;
}

// The sprite's texture wins over the material's, and the base graphic's is the last resort.
std::shared_ptr<Texture> Image::mainTexture() const {
    if (activeSprite() && activeSprite()->texture()) return activeSprite()->texture();
    if (m_Material && m_Material->mainTexture()) return m_Material->mainTexture();
    return Graphic::mainTexture();
}

void Image::SetNativeSize() {
    if (!activeSprite()) return;
    float ppu = pixelsPerUnit();
    Vector2 size = activeSprite()->rect().size() / ppu;
    RectTransform* rt = rectTransform();
    // The size delta is measured against the distance between the anchors; bringing them together
    // makes it the rect's actual size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
    SetAllDirty();
}

float Image::preferredWidth() const {
    if (!activeSprite()) return 0.0f;
    // Sliced and tiled images can stretch or repeat their middle, so they ask only for room for
    // their borders: 10 + 10 border pixels at 2 pixels per unit prefer a width of 10.
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return MinSize(*activeSprite()).x / pixelsPerUnit();
    return activeSprite()->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!activeSprite()) return 0.0f;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return MinSize(*activeSprite()).y / pixelsPerUnit();
    return activeSprite()->rect().height / pixelsPerUnit();
}

// Without a sprite the base class draws the plain quad. Only the simple and filled types honour
// the preserve-aspect option.
void Image::OnPopulateMesh(VertexHelper& vh) {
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

Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
    Rect r = GetPixelAdjustedRect();
    if (shouldPreserveAspect && activeSprite()) {
        Vector2 size = activeSprite()->rect().size();
        // A sprite of zero size has no aspect to keep, so the rect stays as it is.
        if (size.sqrMagnitude() > 0.0f) r = PreserveAspect(r, size, rectTransform()->pivot());
    }
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

void Image::GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) {
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Vector4 uv = OuterUV(*activeSprite());
    Color32 c = m_Color;
    vh.Clear();
    AddQuad(vh, {v.x, v.y}, {v.z, v.w}, c, {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSprite(VertexHelper& vh, bool preserveAspect) {
    const Sprite& s = *activeSprite();
    Vector2 spriteSize = s.rect().size();
    Rect r = GetPixelAdjustedRect();
    if (preserveAspect && spriteSize.sqrMagnitude() > 0.0f) r = PreserveAspect(r, spriteSize, rectTransform()->pivot());
    // The sprite's own vertices (world units around its pivot) stretched over the rect.
    Vector2 spritePivot = s.normalizedPivot();
    Vector2 pivot = rectTransform()->pivot();
    // This offset cancels the rect's pivot in the sum below, leaving r.x + r.width * (p.x /
    // boundSize.x + spritePivot.x). For a sprite one unit wide with a centred pivot, the vertex at
    // x = -0.5 lands on the rect's left edge and the one at 0.5 on its right edge.
    Vector2 offset = Vector2::Scale(pivot - spritePivot, r.size());
    Vector2 boundSize = spriteSize / s.pixelsPerUnit();
    Color32 c = m_Color;
    vh.Clear();
    const auto& verts = s.vertices();
    const auto& uvs = s.uv();
    for (size_t i = 0; i < verts.size(); ++i) {
        Vector2 p = verts[i];
        Vector3 pos{p.x / boundSize.x * r.width - offset.x + (r.x + pivot.x * r.width),
                    p.y / boundSize.y * r.height - offset.y + (r.y + pivot.y * r.height)};
        // Texture coordinates are paired with vertices by index, so the sprite must supply at
        // least as many of them.
        vh.AddVert(pos, c, {uvs[i].x, uvs[i].y});
    }
    const auto& tris = s.triangles();
    // Comparing i + 2 with the size avoids an unsigned wrap on an empty list and ignores an
    // incomplete last triangle.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) vh.AddTriangle(tris[i], tris[i + 1], tris[i + 2]);
}

Vector4 Image::GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
    return AdjustedBorders(border, rectTransform()->rect(), adjustedRect);
}

void Image::GenerateSlicedSprite(VertexHelper& vh) {
    if (!hasBorder()) {
        GenerateSimpleSprite(vh, false);
        return;
    }
    const Sprite& s = *activeSprite();
    Rect r = GetPixelAdjustedRect();
    Vector4 border = GetAdjustedBorders(s.border() / multipliedPixelsPerUnit(), r);
    Vector4 outer = OuterUV(s), inner = InnerUV(s);
    // Four cut lines per axis make a 3 by 3 grid. With a width of 100 and borders of 10 and 20,
    // the x cuts are 0, 10, 80 and 100. The texture cuts below use the same indices, so corners
    // keep their proportions while the middle stretches.
    float xs[4] = {0.0f, border.x, r.width - border.z, r.width};
    float ys[4] = {0.0f, border.y, r.height - border.w, r.height};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    Color32 c = m_Color;
    vh.Clear();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // Cell (1, 1) is the centre; leaving it out draws only the frame.
            if (!m_FillCenter && x == 1 && y == 1) continue;
            AddQuad(vh, {r.x + xs[x], r.y + ys[y]}, {r.x + xs[x + 1], r.y + ys[y + 1]}, c, {us[x], vs[y]},
                    {us[x + 1], vs[y + 1]});
        }
}

void Image::GenerateTiledSprite(VertexHelper& vh) {
    const Sprite& s = *activeSprite();
    Rect r = GetPixelAdjustedRect();
    float ppu = multipliedPixelsPerUnit();
    Vector4 border = s.border() / ppu;
    Vector4 outer = OuterUV(s), inner = InnerUV(s);
    // Taken before the borders are fitted to the rect, so a small rect does not change the tile
    // size. A 64 pixel sprite with 16 pixel borders repeats a 32 pixel middle at one pixel per
    // unit. If the borders use up the whole sprite the result is zero, and ForEachTile then
    // stretches one tile along that axis.
    Vector2 tileSize = (s.rect().size() / ppu) - Vector2(border.x + border.z, border.y + border.w);
    if (!hasBorder()) inner = outer;
    border = GetAdjustedBorders(border, r);
    Color32 c = m_Color;
    vh.Clear();
    // The centre (and the edges along their length) repeat the inner part;
    // a tile cut by the rect's edge shows only its part of the texture.
    float x0 = r.x + border.x, x1 = r.xMax() - border.z;
    float y0 = r.y + border.y, y1 = r.yMax() - border.w;
    TileArea(vh, {x0, y0}, {x1, y1}, tileSize, {inner.x, inner.y}, {inner.z, inner.w}, c, m_FillCenter);
    if (!hasBorder()) return;
    // Left, right, bottom and top edges: each is one border thick and repeats along its length at
    // the centre's tile size, so the seams line up. They are drawn even when the centre is not
    // filled.
    TileArea(vh, {r.x, y0}, {x0, y1}, {border.x, tileSize.y}, {outer.x, inner.y}, {inner.x, inner.w}, c, true);
    TileArea(vh, {x1, y0}, {r.xMax(), y1}, {border.z, tileSize.y}, {inner.z, inner.y}, {outer.z, inner.w}, c, true);
    TileArea(vh, {x0, r.y}, {x1, y0}, {tileSize.x, border.y}, {inner.x, outer.y}, {inner.z, inner.y}, c, true);
    TileArea(vh, {x0, y1}, {x1, r.yMax()}, {tileSize.x, border.w}, {inner.x, inner.w}, {inner.z, outer.w}, c, true);
    AddQuad(vh, {r.x, r.y}, {x0, y0}, c, {outer.x, outer.y}, {inner.x, inner.y});
    AddQuad(vh, {x1, r.y}, {r.xMax(), y0}, c, {inner.z, outer.y}, {outer.z, inner.y});
    AddQuad(vh, {r.x, y1}, {x0, r.yMax()}, c, {outer.x, inner.w}, {inner.x, outer.w});
    AddQuad(vh, {x1, y1}, {r.xMax(), r.yMax()}, c, {inner.z, inner.w}, {outer.z, outer.w});
}

void Image::GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) {
    // Clearing comes before the early return, so an amount near zero leaves an empty mesh and not
    // the previous one.
    vh.Clear();
    if (m_FillAmount < 0.001f) return;
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Vector4 uv = OuterUV(*activeSprite());
    Color32 c = m_Color;
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        bool horizontal = m_FillMethod == FillMethod::Horizontal;
        // These references pick the axis to trim inside v and uv, so the single AddQuad below
        // serves both directions.
        float& lo = horizontal ? v.x : v.y;
        float& hi = horizontal ? v.z : v.w;
        float& ulo = horizontal ? uv.x : uv.y;
        float& uhi = horizontal ? uv.z : uv.w;
        if (m_FillOrigin == 1) {
            // Position and texture are cut by the same fraction, which uncovers the picture
            // instead of squeezing it. At 0.25 from the right or top, a span of 0 to 100 becomes
            // 75 to 100.
            lo = hi - (hi - lo) * m_FillAmount;
            ulo = uhi - (uhi - ulo) * m_FillAmount;
        } else {
            hi = lo + (hi - lo) * m_FillAmount;
            uhi = ulo + (uhi - ulo) * m_FillAmount;
        }
        AddQuad(vh, {v.x, v.y}, {v.z, v.w}, c, {uv.x, uv.y}, {uv.z, uv.w});
        return;
    }
    // The enum's values 2 to 4 are the method numbers RadialFill expects, so the two must be
    // changed together.
    RadialFill(vh, v, uv, c, static_cast<int>(m_FillMethod), m_FillOrigin, m_FillAmount, m_FillClockwise);
}

bool Image::IsRaycastLocationValid(Vector2 sp, const Camera* cam) {
    if (m_AlphaHitTestMinimumThreshold <= 0.0f) return true;
    if (m_AlphaHitTestMinimumThreshold > 1.0f) return false;
    // With no sprite, or a texture that is not a Texture2D, there are no pixels to test and the
    // hit is accepted.
    if (!activeSprite()) return true;
    auto* tex = dynamic_cast<Texture2D*>(activeSprite()->texture().get());
    if (!tex) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), sp, cam, local)) return false;
    Rect r = GetPixelAdjustedRect();
    // Both sizes are divisors below.
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    // Simple mapping of the rect onto the sprite's texture area.
    Vector2 n{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
    Rect tr = activeSprite()->textureRect();
    // The texture rect is in pixels: starting at 64 with a width of 32, a hit halfway across reads
    // column 80.
    int px = Mathf::FloorToInt(tr.x + n.x * tr.width);
    int py = Mathf::FloorToInt(tr.y + n.y * tr.height);
    // A hit exactly on the right or top edge maps one past the last pixel of the texture rect,
    // which could lie outside the texture.
    px = std::clamp(px, 0, tex->width() - 1);
    py = std::clamp(py, 0, tex->height() - 1);
    return tex->GetPixel(px, py).a >= m_AlphaHitTestMinimumThreshold;
}

}  // namespace Engine::UI
