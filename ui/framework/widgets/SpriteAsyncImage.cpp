/*
 * Supplies the sprite-specific steps of an async image: loading a field, showing its sprite and
 * unloading it. SetSprite goes round the field and writes straight to the graphic after
 * ResetImage.
 */
#include "ui/framework/widgets/SpriteAsyncImage.h"

namespace Corvane::UI {

Engine::UI::Image* SpriteAsyncImage::Image() {
    if (!m_image) m_image = GetComponent<Engine::UI::Image>();
    return m_image.get();
}

void SpriteAsyncImage::LoadSprite(std::shared_ptr<Field> sprite, bool doFade) {
    // Called for its side effect: it fills m_image before Set runs.
    Image();
    Set(std::move(sprite), doFade);
}

void SpriteAsyncImage::UnloadSprite(bool doFade) {
    Image();
    Set(nullptr, doFade);
}

void SpriteAsyncImage::SetSprite(std::shared_ptr<Engine::Sprite> sprite, bool doFade) {
    if (doFade) {
        // The sprite is captured by value, which keeps it alive until the fade reaches the swap.
        FadeOutAndIn([this, sprite] {
            ResetImage();
            if (Engine::UI::Image* image = Image()) image->SetSprite(sprite);
        });
        return;
    }
    ResetImage();
    if (Engine::UI::Image* image = Image()) image->SetSprite(std::move(sprite));
    // An earlier fade may have left the group partly transparent.
    if (Engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(1.0f);
}

Base::Task<void> SpriteAsyncImage::Load(std::shared_ptr<Field> field, Base::CancellationToken) {
    // The token is not passed on: a field's load ends by itself, and a
    // cancelled request has already dropped its reference.
    return field->Load();
}

void SpriteAsyncImage::UpdateImage(const Field& field) {
    if (Engine::UI::Image* image = Image()) image->SetSprite(field.Resource());
}

void SpriteAsyncImage::Unload(Field& field) { field.Unload(); }

}  // namespace Corvane::UI
