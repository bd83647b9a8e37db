/*
 * Drives the logo's animator and scrolling materials, and switches the post-process layer with the
 * quality setting. Enabling starts the loop state and subscribes to quality changes; disabling
 * ends the subscription. PlayStart and PlayAway each switch two animator states and then share one
 * coroutine that waits for the end and runs the callback; PlayStart also starts the scrolling.
 */
#include "ui/menus/title/VitrelLogo.h"

#include "engine/render/PostProcessing.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "shell/visuals/ShaderParameterSetter.h"

namespace Vitrel::UI {

void VitrelLogo::OnEnable() {
    if (Engine::Animator* animator = _animator.get()) animator->Play(LoopState);
    if (!QualitySettingsManager::Exists()) return;
    QualitySettingsManager* quality = QualitySettingsManager::Instance();
    quality->OnQualitySettingChanged.Add({this, &VitrelLogo::OnQualitySettingChanged});
    m_subscribed = true;
    // Applies the setting already in force, without waiting for the next change.
    OnQualitySettingChanged(quality->CurrentPlatformQualitySetting());
}

void VitrelLogo::OnDisable() {
    if (!m_subscribed) return;
    m_subscribed = false;
    // The manager may be gone before the logo; the flag is cleared in either case.
    if (QualitySettingsManager::Exists())
        QualitySettingsManager::Instance()->OnQualitySettingChanged.Remove({this, &VitrelLogo::OnQualitySettingChanged});
}

void VitrelLogo::OnQualitySettingChanged(const QualitySettingsManager::PlatformQualitySetting* setting) {
    if (!setting) return;
    auto* layer = gameObject()->GetComponentInChildren<Engine::PostProcessLayer>(true);
    if (layer) layer->SetEnabled(!setting->DisablePostProcess);
}

void VitrelLogo::PlayStart(Callback callback) {
    // From the start, also when the logo came in before: each title shown
    // brings it in again.
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play(StartState, -1, 0.0f);
        animator->Play(StartForBGState, -1, 0.0f);
    }
    StartCoroutine(PlayLoop());
    StartCoroutine(WaitEndOfStartAnimation(std::move(callback)));
}

void VitrelLogo::PlayAway(Callback callback) {
    if (!CanPlayAwayAnimation) return;
    if (Engine::Animator* animator = _animator.get()) {
        animator->Play(AwayState, -1, 0.0f);
        animator->Play(AwayForBGState, -1, 0.0f);
    }
    // The wait reads whatever state AnimationLayer is in, so despite its name it serves the away
    // animation too.
    StartCoroutine(WaitEndOfStartAnimation(std::move(callback)));
}

void VitrelLogo::Destroy() { Engine::Object::Destroy(gameObject()); }

Base::Routine VitrelLogo::WaitEndOfStartAnimation(Callback callback) {
    // Play switches the layer's state at once: the first reading already
    // sees the new one.
    auto ended = [this] {
        Engine::Animator* animator = _animator.get();
        // normalizedTime is the share of the state played: 0.98 waits another frame, 1.0 ends the
        // wait. Without an animator the callback runs with no wait.
        return !animator || animator->GetCurrentAnimatorStateInfo(AnimationLayer).normalizedTime >= 1.0f;
    };
    while (!ended()) co_yield Base::WaitForEndOfFrame{};
    if (callback) callback();
}

Base::Routine VitrelLogo::PlayLoop() {
    Engine::MeshRenderer* logo = _splashVitrelLogoRenderer.get();
    Engine::MeshRenderer* particles = _ambientParticlesRenderer.get();
    // Both renderers are needed; with one missing neither material scrolls.
    if (!logo || !particles) co_return;
    // The shared materials: everything drawn with them scrolls too.
    ShaderParameterSetter logoMaterial(logo->sharedMaterial());
    ShaderParameterSetter particlesMaterial(particles->sharedMaterial());
    while (true) {
        // Offsets are computed from the absolute time, not added up per frame, so the frame rate
        // does not affect them: at a speed of 0.05, time 10 gives 0.5 and time 20 gives 1.0.
        const float time = Engine::Time::time();
        logoMaterial.SetParameter(GasOffset, time * _vitrelLogoColorSpeed);
        particlesMaterial.SetParameter(DustOffsetU, time * _particlesSpeedU);
        particlesMaterial.SetParameter(DustOffsetV, time * _particlesSpeedV);
        co_yield Base::NextFrame{};
    }
}

}  // namespace Vitrel::UI
