#include "ui/framework/images/ImageSlicedExtended.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransformUtility.h"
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
    SetAllDirty();
}

void ImageSlicedExtended::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) {
    if (m_OverrideSprite == value) return;
    m_OverrideSprite = std::move(value);
    SetAllDirty();
}

float ImageSlicedExtended::pixelsPerUnit() const {
    const float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    const Engine::Canvas* c = canvas();
    return spritePixelsPerUnit / (c ? c->referencePixelsPerUnit() : 100.0f);
}

bool ImageSlicedExtended::hasBorder() const {
    if (!activeSprite()) return false;
    const Vector4 b = activeSprite()->border();
    return Vector4::Dot(b, b) > 0.0f;
}

std::shared_ptr<Engine::Texture> ImageSlicedExtended::mainTexture() const {
    if (activeSprite()) return activeSprite()->texture();
    if (m_Material && m_Material->mainTexture()) return m_Material->mainTexture();
    return Graphic::mainTexture();
}

void ImageSlicedExtended::UpdateMaterial() {
    // Sprites carry no separate alpha texture here: the base update is all.
    MaskableGraphic::UpdateMaterial();
}

void ImageSlicedExtended::SetNativeSize() {
    if (!activeSprite()) return;
    const float ppu = pixelsPerUnit();
    Engine::RectTransform* rt = rectTransform();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(activeSprite()->rect().size() / ppu);
    SetAllDirty();
}

float ImageSlicedExtended::preferredWidth() const {
    if (!activeSprite()) return 0.0f;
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
    Vector4 wanted = border / ppu;
    // The centre keeps its native size; the borders share what is left. Less
    // room than the centre needs gives negative borders: the centre then
    // reaches beyond the rect.
    if (HasFlag(m_keepCenterSize, SlicedKeepCenterSize::KeepHorizontal)) {
        const float spare = r.width - (spriteRect.width - border.x - border.z) / ppu;
        wanted.x = m_keepCenterPositionX * spare;
        wanted.z = spare - wanted.x;
    }
    if (HasFlag(m_keepCenterSize, SlicedKeepCenterSize::KeepVertical)) {
        const float spare = r.height - (spriteRect.height - border.y - border.w) / ppu;
        wanted.y = m_keepCenterPositionY * spare;
        wanted.w = spare - wanted.y;
    }
    const Vector4 adjusted = GetAdjustedBorders(wanted, r);
    const float xs[4] = {padding.x, adjusted.x, r.width - adjusted.z, r.width - padding.z};
    const float ys[4] = {padding.y, adjusted.y, r.height - adjusted.w, r.height - padding.w};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    const Engine::Color32 c = m_Color;
    vh.Clear();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!m_FillCenter && x == 1 && y == 1) continue;
            Engine::ImageGeometry::AddQuad(vh, {r.x + xs[x], r.y + ys[y]}, {r.x + xs[x + 1], r.y + ys[y + 1]}, c,
                                           {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
}

bool ImageSlicedExtended::IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* eventCamera) {
    const float threshold = m_AlphaHitTestMinimumThreshold;
    if (threshold <= 0.0f) return true;
    if (threshold > 1.0f) return false;
    if (!activeSprite()) return true;
    Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                          local))
        return false;
    const Rect r = GetPixelAdjustedRect();
    local = local + Vector2::Scale(r.size(), rectTransform()->pivot());
    const Engine::Sprite& s = *activeSprite();
    const Rect spriteRect = s.rect();
    if (m_Type == Type::Sliced) {
        // The sprite's own borders, not the kept-centre ones.
        const Vector4 border = s.border();
        const Vector4 adjusted = GetAdjustedBorders(border / pixelsPerUnit(), r);
        local = {Geometry::MapSlicedAxis(local.x, r.width, adjusted.x, adjusted.z, border.x, border.z,
                                         spriteRect.width, false),
                 Geometry::MapSlicedAxis(local.y, r.height, adjusted.y, adjusted.w, border.y, border.w,
                                         spriteRect.height, false)};
    } else {
        local = {local.x * spriteRect.width / r.width, local.y * spriteRect.height / r.height};
    }
    const Rect textureRect = s.textureRect();
    const Engine::Texture* texture = s.texture().get();
    const float w = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float h = texture ? static_cast<float>(texture->height()) : 1.0f;
    auto along = [](float lo, float hi, float t) { return lo + (hi - lo) * Engine::Mathf::Clamp01(t); };
    const float u = along(textureRect.xMin(), textureRect.xMax(),
                          textureRect.width > 0.0f ? local.x / textureRect.width : 0.0f) / w;
    const float v = along(textureRect.yMin(), textureRect.yMax(),
                          textureRect.height > 0.0f ? local.y / textureRect.height : 0.0f) / h;
    return Geometry::AlphaReaches(s, u, v, threshold, this);
}

}  // namespace Corvane::UI
