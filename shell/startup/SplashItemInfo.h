#pragma once
// One logo card of the splash: its logo, its background picture and tint,
// how the background is sized, how long it is held and faded, and on which
// platforms it shows. The asset's name is the card's name.
#include <cstdint>
#include <memory>

#include "engine/content/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"

namespace Vitrel {

class SplashItemInfo : public Engine::DataAsset {
public:
    enum class SizeMode : int32_t { Stretch = 0, BestFit = 1 };

    const std::shared_ptr<Engine::Sprite>& Image() const { return _image; }
    const std::shared_ptr<Engine::Sprite>& BackgroundImage() const { return m_backgroundImage; }
    Engine::Color BackgroundColour() const { return m_backgroundColour; }
    SizeMode BackgroundSizeMode() const { return m_backgroundSizeMode; }
    float VisibleDuration() const { return m_visibleDuration; }
    float FadeDuration() const { return m_fadeDuration; }
    // This build shows the cards enabled for Android.
    bool ShouldShow() const { return (m_enabledPlatformFlags & 1) != 0; }

    static void RegisterContent();

    std::shared_ptr<Engine::Sprite> _image;
    std::shared_ptr<Engine::Sprite> m_backgroundImage;
    Engine::Color m_backgroundColour = Engine::Color::white();
    SizeMode m_backgroundSizeMode = SizeMode::Stretch;
    float m_visibleDuration = 2.0f;
    float m_fadeDuration = 1.0f;
    int32_t m_enabledPlatformFlags = -1;
};

}  // namespace Vitrel
