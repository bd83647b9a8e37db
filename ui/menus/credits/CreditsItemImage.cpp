/*
 * Shows the given sprite as the authored image's override, if there is an image.
 */
#include "ui/menus/credits/CreditsItemImage.h"

namespace Vitrel::UI {

void CreditsItemImage::Populate(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* image = m_image.get()) image->SetOverrideSprite(std::move(sprite));
}

}  // namespace Vitrel::UI
