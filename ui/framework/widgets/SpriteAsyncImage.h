#pragma once
// An async image showing a sprite from an asset bundle in the image graphic
// on its object (or the one it is given).
//
//   image->LoadSprite(field, false);   // fades in once the field's sprite is loaded
//   image->SetSprite(sprite, true);    // a sprite already at hand: out, swap, in
#include <memory>

#include "bundles/SpriteResourceField.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/framework/widgets/AAsyncImage.h"

namespace Corvane::UI {

class SpriteAsyncImage
    : public Engine::Cloneable<SpriteAsyncImage, AAsyncImage<AssetBundleManager::SpriteResourceField>> {
public:
    using Field = AssetBundleManager::SpriteResourceField;

    // Authored; found on this object when unset.
    Engine::Ref<Engine::UI::Image> m_image;

    Engine::UI::Image* Image();

    // `doFade` forces a reload of the field already shown.
    void LoadSprite(std::shared_ptr<Field> sprite, bool doFade);
    // Fades to nothing, releasing the sprite.
    void UnloadSprite(bool doFade);
    // Shows a sprite that is already loaded, with or without a fade.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite, bool doFade);

protected:
    Base::Task<void> Load(std::shared_ptr<Field> field, Base::CancellationToken token) override;
    void UpdateImage(const Field& field) override;
    void Unload(Field& field) override;
};

}  // namespace Corvane::UI
