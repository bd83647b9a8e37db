#pragma once
// Colours a wall background from its world's wall colours through property
// blocks (the wall material stays shared), fades it in when a level starts,
// and switches the wall shader's "LOW_QUALITY" variant with the quality
// tier. A setter enabled while no quality manager (or no tier) exists keeps
// its authored variant for as long as it stays enabled.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel::Gameplay {

class WallMatSetter : public Engine::Cloneable<WallMatSetter> {
public:
    static constexpr const char* ColourProperty = "_Colour";
    static constexpr const char* RimLightColourProperty = "_RimLightColour";
    static constexpr const char* FadeProperty = "_Fade";
    static constexpr const char* SparkTintProperty = "Math_color_abs_1_input";
    static constexpr const char* LowQualityKeyword = "LOW_QUALITY";

    float m_fadeInDuration = 1.0f;
    Engine::Ease m_easeMode = Engine::Ease::OutQuad;
    bool m_useWorldVisualWallColour = true;
    Engine::Ref<Engine::Renderer> m_meshRenderer;
    Engine::Ref<Engine::Renderer> m_borderRenderer;
    std::vector<Engine::Ref<Engine::Renderer>> m_sparkRenderers;
    Engine::Color m_wallColour{1, 1, 1, 0};
    Engine::Color m_wallRimColour{1, 1, 1, 0};
    Engine::Color m_borderColour{1, 1, 1, 0};

    WallMatSetter() = default;
    WallMatSetter(const WallMatSetter& other);

    void SetWallColour(Engine::Color wall, Engine::Color rim, Engine::Color border);
    // Applies the colours; the wall starts invisible ("_Fade" 0).
    void Initialise();
    // Tweens "_Fade" from 0 to 1 over m_fadeInDuration with m_easeMode.
    std::shared_ptr<Engine::Tween> FadeIn();

    void OnEnable() override;
    void OnDisable() override;

private:
    using Entry = QualitySettingsManager::PlatformQualitySetting;
    void ApplyQuality(const Entry* entry);
    Engine::MaterialPropertyBlock WallBlock() const;

    Base::Delegate<void(const Entry*)> m_qualityHandler{this, &WallMatSetter::ApplyQuality};
};

}  // namespace Vitrel::Gameplay
