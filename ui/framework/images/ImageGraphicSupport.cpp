/*
 * Stateless helpers that take the graphic or sprite they work on as arguments, so image classes
 * without a common image base can call them. The sprite pointers may be null, and each function
 * taking one settles that case first.
 */
#include "ui/framework/images/ImageGraphicSupport.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace Corvane::UI::ImageGraphicSupport {

bool HasBorder(const Engine::Sprite* sprite) {
    if (!sprite) return false;
    const Engine::Vector4 b = sprite->border();
    // The sum of the squared sides is positive as soon as one side is not zero.
    return Engine::Vector4::Dot(b, b) > 0.0f;
}

std::shared_ptr<Engine::Texture> MainTexture(const Engine::Sprite* sprite, const Engine::Material* explicitMaterial,
                                             std::shared_ptr<Engine::Texture> fallback) {
    // A sprite without a texture gives null here, not the fallback.
    if (sprite) return sprite->texture();
    if (explicitMaterial && explicitMaterial->mainTexture()) return explicitMaterial->mainTexture();
    return fallback;
}

void SetNativeSize(Engine::Graphic& graphic, const Engine::Sprite* sprite, float pixelsPerUnit) {
    if (!sprite) return;
    Engine::RectTransform* rt = graphic.rectTransform();
    // With both anchors equal the size delta is the size itself: a 200 x 100 sprite at 2 pixels
    // per unit becomes 100 x 50.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->rect().size() / pixelsPerUnit);
    graphic.SetAllDirty();
}

bool LocalPointFromLowerLeft(const Engine::Graphic& graphic, Engine::Vector2 screenPoint,
                             const Engine::Camera* eventCamera, Engine::Vector2& local) {
    const Engine::RectTransform* rt = graphic.rectTransform();
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
        return false;
    // The point arrives relative to the pivot. In a 100 x 40 rect with a centred pivot, (-50, -20)
    // becomes (0, 0).
    local = local + Engine::Vector2::Scale(graphic.GetPixelAdjustedRect().size(), rt->pivot());
    return true;
}

Engine::Vector2 TextureSize(const Engine::Sprite& sprite) {
    const Engine::Texture* texture = sprite.texture().get();
    // Callers divide by this size, so it must not be zero.
    if (!texture) return {1.0f, 1.0f};
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

}  // namespace Corvane::UI::ImageGraphicSupport
