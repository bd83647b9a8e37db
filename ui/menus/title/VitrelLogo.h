#pragma once
// The 3D title logo behind the menus: an entrance animation, an endless
// idle loop with scrolling shader offsets on the logo and its ambient
// particles, and an exit animation, each end reported to a callback. It
// switches its post-processing with the quality tier.
#include <functional>

#include "base/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "shell/visuals/QualitySettingsManager.h"

namespace Vitrel::UI {

class VitrelLogo final : public Engine::Cloneable<VitrelLogo, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* StartState = "Start.Start";
    static constexpr const char* StartForBGState = "StartForBG.StartForBG";
    static constexpr const char* LoopState = "MenuLoop.Loop";
    static constexpr const char* AwayState = "Away.Away";
    static constexpr const char* AwayForBGState = "AwayForBG.AwayForBG";
    static constexpr const char* GasOffset = "msl_Brick_1_GasOffset";
    static constexpr const char* DustOffsetU = "SpaceDust_1_offset_u";
    static constexpr const char* DustOffsetV = "SpaceDust_1_offset_v";
    // The layer whose state the start and away animations wait on.
    static constexpr int AnimationLayer = 1;

    void OnEnable() override;
    void OnDisable() override;

    void PlayStart(Callback callback);
    // Only when CanPlayAwayAnimation is set; otherwise nothing happens and
    // the callback is never called.
    void PlayAway(Callback callback);
    void Destroy();
    void OnQualitySettingChanged(const QualitySettingsManager::PlatformQualitySetting* setting);

    // Authored.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::MeshRenderer> _splashVitrelLogoRenderer;
    float _vitrelLogoColorSpeed = -0.2f;
    Engine::Ref<Engine::MeshRenderer> _ambientParticlesRenderer;
    float _particlesSpeedU = 1.0f;
    float _particlesSpeedV = 1.0f;
    bool CanPlayAwayAnimation = false;

private:
    Base::Routine PlayLoop();
    Base::Routine WaitEndOfStartAnimation(Callback callback);

    bool m_subscribed = false;
};

}  // namespace Vitrel::UI
