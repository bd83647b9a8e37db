/*
 * Draws a sprite as one stretched quad or as a grid of nine cells, and answers layout and hit-test
 * questions about it. OnPopulateMesh picks the mode; the sliced path works out four edges per axis
 * in canvas units, pairs them with four texture coordinates and hands both to the shared geometry
 * helpers. Sizes in sprite pixels become canvas units by dividing by pixelsPerUnit(), for the
 * mesh, the preferred size and the hit test alike. The hit test runs the other way, from a screen
 * point back to a texel's alpha.
 */
#include "ui/framework/images/ImageSlicedExtended.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "ui/framework/images/ImageGraphicSupport.h"
#include "ui/framework/images/ImageSpriteGeometry.h"

namespace Corvane::UI {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;
namespace Geometry = ImageSpriteGeometry;

ImageSlicedExtended::ImageSlicedExtended() { useLegacyMeshGeneration = false; }

void ImageSlicedExtended::SetSprite(std::shared_ptr<Engine::Sprite> value) {
    if (m_Sprite == value) return;
    m_Sprite = std::move(value);
    // Another sprite can change the texture and the preferred size as well as the mesh, so marking
    // the vertices alone would not be enough.
    SetAllDirty();
}

// Passing null removes the override, and activeSprite() falls back to the ordinary sprite.
void ImageSlicedExtended::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) {
    if (m_OverrideSprite == value) return;
    m_OverrideSprite = std::move(value);
    SetAllDirty();
}

// A divisor from sprite pixels to canvas units: a sprite at 200 on a canvas with reference 100
// gives 2, so a border of 64 pixels is drawn 32 units wide. Without a sprite or a canvas, 100
// stands in for the absent value.
float ImageSlicedExtended::pixelsPerUnit() const {
    const float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    const Engine::Canvas* c = canvas();
    return spritePixelsPerUnit / (c ? c->referencePixelsPerUnit() : 100.0f);
}

bool ImageSlicedExtended::hasBorder() const { return ImageGraphicSupport::HasBorder(activeSprite().get()); }

std::shared_ptr<Engine::Texture> ImageSlicedExtended::mainTexture() const {
    return ImageGraphicSupport::MainTexture(activeSprite().get(), m_Material.get(), Graphic::mainTexture());
}

void ImageSlicedExtended::UpdateMaterial() {
    // Sprites carry no separate alpha texture here: the base update is all.
    MaskableGraphic::UpdateMaterial();
}

void ImageSlicedExtended::SetNativeSize() {
    ImageGraphicSupport::SetNativeSize(*this, activeSprite().get(), pixelsPerUnit());
}

float ImageSlicedExtended::preferredWidth() const {
    if (!activeSprite()) return 0.0f;
    // The kept-centre settings have no part in the preferred size, here or in preferredHeight().
    if (m_Type == Type::Sliced) return Engine::ImageGeometry::MinSize(*activeSprite()).x / pixelsPerUnit();
    return activeSprite()->rect().width / pixelsPerUnit();
}

float ImageSlicedExtended::preferredHeight() const {
    if (!activeSprite()) return 0.0f;
    if (m_Type == Type::Sliced) return Engine::ImageGeometry::MinSize(*activeSprite()).y / pixelsPerUnit();
    return activeSprite()->rect().height / pixelsPerUnit();
}

Vector4 ImageSlicedExtended::GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
    return Geometry::AdjustedBorders(border, rectTransform()->rect().size(), adjustedRect);
}

void ImageSlicedExtended::OnPopulateMesh(Engine::VertexHelper& vh) {
    // The generators below dereference the active sprite without a test of their own, so this
    // check has to come first.
    if (!activeSprite()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    if (m_Type == Type::Sliced)
        GenerateSlicedSprite(vh);
    else
        GenerateSimpleSprite(vh, m_PreserveAspect);
}

void ImageSlicedExtended::GenerateSimpleSprite(Engine::VertexHelper& vh, bool preserveAspect) {
    const Vector4 v =
        Geometry::DrawingDimensions(*activeSprite(), GetPixelAdjustedRect(), preserveAspect, rectTransform()->pivot());
    const Vector4 uv = Engine::ImageGeometry::OuterUV(*activeSprite());
    vh.Clear();
    Engine::ImageGeometry::AddQuad(vh, {v.x, v.y}, {v.z, v.w}, m_Color, {uv.x, uv.y}, {uv.z, uv.w});
}

void ImageSlicedExtended::GenerateSlicedSprite(Engine::VertexHelper& vh) {
    // Without borders there is nothing to slice. The aspect flag is passed as false, so
    // m_PreserveAspect has no effect in sliced mode.
    if (!hasBorder()) {
        GenerateSimpleSprite(vh, false);
        return;
    }
    const Engine::Sprite& s = *activeSprite();
    const Vector4 outer = Engine::ImageGeometry::OuterUV(s), inner = Engine::ImageGeometry::InnerUV(s);
    const Vector4 padding = s.padding() / pixelsPerUnit();
    const Vector4 border = s.border();
    const Rect spriteRect = s.rect();
    const Rect r = GetPixelAdjustedRect();
    const float ppu = pixelsPerUnit();
    // Order of the components: x left, y bottom, z right, w top.
    Vector4 wanted = border / ppu;
    // The centre keeps its native size; the borders share what is left. Less
    // room than the centre needs gives negative borders: the centre then
    // reaches beyond the rect.
    if (HasFlag(m_keepCenterSize, SlicedKeepCenterSize::KeepHorizontal)) {
        // A rect 300 wide and a sprite 100 wide with borders of 20 and 20, at ppu 1, have a centre
        // of 60 and a spare of 240. Position 0.5 gives both borders 120; position 0.25 gives 60 on
        // the left and 180 on the right.
        const float spare = r.width - (spriteRect.width - border.x - border.z) / ppu;
        wanted.x = m_keepCenterPositionX * spare;
        // Taken as the remainder, so that both borders add up to the spare room whatever the
        // position is.
        wanted.z = spare - wanted.x;
    }
    if (HasFlag(m_keepCenterSize, SlicedKeepCenterSize::KeepVertical)) {
        const float spare = r.height - (spriteRect.height - border.y - border.w) / ppu;
        wanted.y = m_keepCenterPositionY * spare;
        wanted.w = spare - wanted.y;
    }
    const Vector4 adjusted = GetAdjustedBorders(wanted, r);
    // Edges from left to right and from bottom to top, relative to the rect. Entry i here belongs
    // to entry i of us and vs; entries 1 and 2 bound the centre cell.
    const float xs[4] = {padding.x, adjusted.x, r.width - adjusted.z, r.width - padding.z};
    const float ys[4] = {padding.y, adjusted.y, r.height - adjusted.w, r.height - padding.w};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    vh.Clear();
    Geometry::AddSlicedCells(vh, r, xs, ys, us, vs, m_Color, m_FillCenter);
}

bool ImageSlicedExtended::IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* eventCamera) {
    const float threshold = m_AlphaHitTestMinimumThreshold;
    // At zero or below every point counts, and the texture is never looked at. Above one no alpha
    // can reach the threshold, so every point is refused.
    if (threshold <= 0.0f) return true;
    if (threshold > 1.0f) return false;
    if (!activeSprite()) return true;
    Vector2 local;
    if (!ImageGraphicSupport::LocalPointFromLowerLeft(*this, screenPoint, eventCamera, local)) return false;
    const Rect r = GetPixelAdjustedRect();
    const Engine::Sprite& s = *activeSprite();
    const Rect spriteRect = s.rect();
    if (m_Type == Type::Sliced) {
        // The sprite's own borders, not the kept-centre ones.
        const Vector4 border = s.border();
        local = Geometry::MapSliced(local, r, border, GetAdjustedBorders(border / pixelsPerUnit(), r),
                                    spriteRect.size(), false);
    } else {
        // The quad is stretched evenly, so a plain ratio leads back to sprite pixels: x = 120 in a
        // rect 200 wide is pixel 30 of a sprite 50 wide.
        local = {local.x * spriteRect.width / r.width, local.y * spriteRect.height / r.height};
    }
    const Vector2 t = Geometry::SpriteFraction(s, local);
    const Rect textureRect = s.textureRect();
    const Vector2 size = ImageGraphicSupport::TextureSize(s);
    // The fraction is placed inside the sprite's area of the texture and then divided by the
    // texture size. An area starting at 128, 64 wide, in a texture of 512 gives for t = 0.5 the
    // coordinate 160 / 512 = 0.3125.
    return Geometry::AlphaReaches(s, (textureRect.x + textureRect.width * t.x) / size.x,
                                  (textureRect.y + textureRect.height * t.y) / size.y, threshold, this);
}

}  // namespace Corvane::UI
