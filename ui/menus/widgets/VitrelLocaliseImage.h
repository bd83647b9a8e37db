#pragma once
// An image whose sprite is chosen per language from the resources: the path
// of the first entry for the current language, else the default path. A
// missing resource leaves the image on its own sprite.
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/menus/widgets/LanguageFollower.h"

namespace Vitrel::UI {

struct ImageResource {
    std::string Language;  // a language key: "english", "arabic", ...
    std::string ResourcePath;
};

// The path of the first entry for the current language, else `defaultPath`.
const std::string& LocalisedPath(const std::vector<ImageResource>& images, const std::string& defaultPath);

class VitrelLocaliseImage : public Engine::Cloneable<VitrelLocaliseImage, LanguageFollower> {
public:
    void Localise();

    // Authored.
    Engine::Ref<Engine::UI::Image> m_image;
    std::string m_defaultResourcePath;
    std::vector<ImageResource> m_localisedImages;

protected:
    void OnLanguageChanged() override { Localise(); }
};

}  // namespace Vitrel::UI
