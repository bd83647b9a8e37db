/*
 * Matches the current language against a list of paths and loads the chosen sprite into an image.
 */
#include "ui/menus/widgets/VitrelLocaliseImage.h"

#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

// The result refers into `images` or to `defaultPath` itself, so both must outlive its use.
// Without a localisation manager the default is returned.
const std::string& LocalisedPath(const std::vector<ImageResource>& images, const std::string& defaultPath) {
    using Corvane::Localisation::LocalisationManager;
    if (!LocalisationManager::Exists()) return defaultPath;
    const std::string& language = LocalisationManager::Instance()->CurrentLanguage();
    for (const ImageResource& image : images)
        if (image.Language == language) return image.ResourcePath;
    return defaultPath;
}

void VitrelLocaliseImage::Localise() {
    Engine::UI::Image* image = m_image.get();
    if (!image) return;
    image->SetOverrideSprite(Engine::Resources::Load<Engine::Sprite>(LocalisedPath(m_localisedImages, m_defaultResourcePath)));
}

}  // namespace Vitrel::UI
