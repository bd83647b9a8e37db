#pragma once
// The logo: a sprite chosen per language and loaded from the logo bundle,
// with an optional glow sized around it. The logo stays hidden until a
// sprite has loaded. IsLoaded is false while a load runs and true once one
// has ended, whether it brought a sprite or not (a missing or broken bundle
// is logged and the logo stays hidden), so a screen waiting on it goes on.
// Loads may overlap after a language change: the one that ends last sets
// the sprite.
#include <string>
#include <vector>

#include "base/Task.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/menus/widgets/LanguageFollower.h"
#include "ui/menus/widgets/VitrelLocaliseImage.h"

namespace Vitrel::UI {

class VitrelLocaliseAssetBundleImage : public Engine::Cloneable<VitrelLocaliseAssetBundleImage, LanguageFollower> {
public:
    // The dark logo's glow is drawn wider than the picture needs.
    static constexpr const char* DARK_LOGO_PATH = "logo_dark_hi";
    static constexpr float DARK_LOGO_GLOW_WIDTH = 0.8f;

    bool IsLoaded() const { return m_isLoaded; }

    // Starts loading the current language's sprite; does not wait for it.
    void Localise();

    // Sizes `glow` around `logo`: per axis the logo's size × (1 + the glow
    // sprite's pixels / the logo sprite's pixels); the dark logo's width is
    // then × 0.8.
    static void FitGlowToImage(Engine::UI::Image& glow, Engine::UI::Image& logo, const std::string& imagePath);

    void Awake() override;

    // Authored.
    Engine::Ref<Engine::UI::Image> m_image;
    Engine::Ref<Engine::UI::Image> m_glow;
    std::string m_assetBundleNameLumora = "logos.lumora";
    std::string m_assetBundleNameCorvane = "logos.corvane";
    std::string m_defaultResourcePath;
    std::vector<ImageResource> m_localisedImagesLumora;
    std::vector<ImageResource> m_localisedImagesCorvane;

protected:
    void OnLanguageChanged() override { Localise(); }

private:
    static Base::Task<void> LoadSprite(Engine::Ref<VitrelLocaliseAssetBundleImage> self, std::string bundle,
                                       std::string path);
    void Show(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& path);

    // Chosen when created.
    std::string m_assetBundleName;
    std::vector<ImageResource> m_localisedImages;
    bool m_isLoaded = false;
};

}  // namespace Vitrel::UI
