/*
 * Loads a logo sprite for the current language from an asset bundle and shows it, with the glow
 * resized to match. Awake chooses the bundle and image list and hides the image, so it must run
 * before Localise reads them. Localise starts LoadSprite and returns at once; the coroutine later
 * hands the sprite to Show or logs why there is none, then sets the loaded flag.
 */
#include "ui/menus/widgets/VitrelLocaliseAssetBundleImage.h"

#include <exception>

#include "bundles/AssetBundleManager.h"
#include "core/Log.h"
#include "core/StopwatchLog.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI {

using Corvane::AssetBundleManager::AssetBundleManager;

void VitrelLocaliseAssetBundleImage::Awake() {
    // The Lumora pair is the one this build ships.
    m_assetBundleName = m_assetBundleNameLumora;
    m_localisedImages = m_localisedImagesLumora;
    if (Engine::UI::Image* image = m_image.get()) image->SetEnabled(false);
}

void VitrelLocaliseAssetBundleImage::Localise() {
    // Cleared before the load starts, since a load that finishes at once sets the flag back to
    // true.
    m_isLoaded = false;
    (void)LoadSprite(Engine::Ref<VitrelLocaliseAssetBundleImage>(this), m_assetBundleName,
                     LocalisedPath(m_localisedImages, m_defaultResourcePath));
}

// The strings and the Ref are taken by value and live in the coroutine's frame, because the load
// can outlast both the caller and the logo itself.
Base::Task<void> VitrelLocaliseAssetBundleImage::LoadSprite(Engine::Ref<VitrelLocaliseAssetBundleImage> self,
                                                            std::string bundle, std::string path) {
    std::shared_ptr<Engine::Sprite> sprite;
    std::string failure;
    {
        // The inner block ends the timing before the sprite is shown.
        Corvane::Core::StopwatchLog stopwatch("Load Logo Sprite", Vitrel::LogID::UI());
        // An exception becomes a failure text, so the code below still runs and the loaded flag is
        // still set.
        try {
            const std::shared_ptr<AssetBundleManager> manager = AssetBundleManager::Instance();
            auto load = manager ? manager->LoadAssetAsync<Engine::Sprite>(bundle, path) : nullptr;
            if (load) {
                co_await load->WaitForCompletion();
                sprite = load->GetAsset();
            }
            if (!manager) failure = "there is no asset bundle manager";
            else if (!sprite) failure = "the bundle has no such sprite or did not load";
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    VitrelLocaliseAssetBundleImage* logo = self.get();
    if (!logo) co_return;  // destroyed while loading
    if (sprite) {
        logo->Show(sprite, path);
    } else {
        Corvane::Core::Log::Error(Vitrel::LogID::UI(), "The logo '{0}' of bundle '{1}' stays hidden: {2}", path,
                                  bundle, failure);
    }
    // Set last, so a screen that waits for the flag finds the sprite already in place.
    logo->m_isLoaded = true;
}

void VitrelLocaliseAssetBundleImage::Show(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& path) {
    Engine::UI::Image* image = m_image.get();
    if (!image) return;
    // The sprite is set before the image is enabled, so the old picture does not show, and before
    // the glow is fitted, which reads the override sprite.
    image->SetOverrideSprite(sprite);
    image->SetEnabled(true);
    if (Engine::UI::Image* glow = m_glow.get()) FitGlowToImage(*glow, *image, path);
}

void VitrelLocaliseAssetBundleImage::FitGlowToImage(Engine::UI::Image& glow, Engine::UI::Image& logo,
                                                    const std::string& imagePath) {
    const Engine::Sprite* logoSprite = logo.overrideSprite().get();
    const Engine::Sprite* glowSprite = glow.sprite().get();
    Engine::RectTransform* glowRect = glow.rectTransform();
    Engine::RectTransform* logoRect = logo.rectTransform();
    if (!logoSprite || !glowSprite || !glowRect || !logoRect) return;
    // Bounds are in units; multiplying by pixels per unit gives the sprite's size in pixels.
    const Engine::Vector3 logoPixels = logoSprite->bounds().size() * logoSprite->pixelsPerUnit();
    const Engine::Vector3 glowPixels = glowSprite->bounds().size() * glowSprite->pixelsPerUnit();
    // These sizes are divisors below.
    if (logoPixels.x <= 0.0f || logoPixels.y <= 0.0f) return;
    const Engine::Vector2 size = logoRect->rect().size();
    // A 400 x 100 logo with an 800 x 200 pixel sprite and a 200 x 100 pixel glow gives 400 * 1.25
    // = 500 by 100 * 1.5 = 150; for the dark logo the width then drops to 400.
    float width = size.x * (1.0f + glowPixels.x / logoPixels.x);
    const float height = size.y * (1.0f + glowPixels.y / logoPixels.y);
    if (imagePath == DARK_LOGO_PATH) width *= DARK_LOGO_GLOW_WIDTH;
    glowRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    glowRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

}  // namespace Vitrel::UI
