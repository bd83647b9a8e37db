#pragma once
// The base of components that show an image whose content is loaded first.
// A request fades the old image out (when there was one), loads the new
// content, swaps it in and fades in; a newer request cancels the older one
// and releases what it had taken, even mid-load, so only the newest request
// ever reaches the swap. Visibility is the canvas group's alpha on the same
// object (0 hidden, 1 shown); at most one fade runs at a time. Fades are in
// unscaled time. Main thread only.
//
//   image->Set(field);         // fade in once loaded
//   image->Set(field, true);   // the same field again: release, reload, fade out and in
//   image->Set(nullptr);       // fade to nothing and release
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "core/Log.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI {

template <typename T>
class AAsyncImage : public Engine::Behaviour {
public:
    static constexpr float FADE_DURATION = 0.1f;
    static constexpr Engine::Ease FADE_EASE = Engine::Ease::Linear;

    // When the loaded content is released.
    enum class UnloadTiming : int32_t { WhenDisabled = 0, WhenDestroyed = 1 };

    // Authored.
    UnloadTiming m_unload = UnloadTiming::WhenDisabled;

    // The canvas group on this object, found on first use.
    Engine::CanvasGroup* CanvasGroup() {
        if (!m_canvasGroup) m_canvasGroup = GetComponent<Engine::CanvasGroup>();
        return m_canvasGroup.get();
    }

    // Requests `asset` (none fades to nothing). The same asset again does
    // nothing unless forced. The load starts at once; when it completes at
    // once and nothing was shown, the swap and fade-in start before Set returns.
    void Set(std::shared_ptr<T> asset, bool forceFadeInOut = false) {
        if (!asset) {
            FadeToNone();
            return;
        }
        if (asset == m_lastSpriteData && !forceFadeInOut) return;
        const bool hadSprite = m_lastSpriteData != nullptr;
        ClearState();
        m_lastSpriteData = std::move(asset);
        m_loadCancellationTokenSource = std::make_unique<Base::CancellationTokenSource>();
        // Runs by itself from here; a failure is reported as unobserved.
        Base::Task<void> routine = LoadRoutine(hadSprite, m_loadCancellationTokenSource->Token());
        (void)routine;
    }

    // Hidden at once, then ClearState.
    void ResetImage() {
        if (Engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0.0f);
        ClearState();
    }

    // Cancels the running load, releases the content and kills the fade
    // where it stands; the alpha is left as it is.
    void ClearState() {
        if (auto source = std::exchange(m_loadCancellationTokenSource, nullptr)) {
            source->Cancel();
            source->Dispose();
        }
        if (auto data = std::exchange(m_lastSpriteData, nullptr)) Unload(*data);
        if (auto tween = std::exchange(m_currentTween, nullptr)) tween->Kill(false);
    }

    // ClearState, then fades out from the current alpha (0.1 s from fully
    // shown). The image keeps its last content.
    void FadeToNone() {
        ClearState();
        m_currentTween = FadeTo(0.0f, Alpha() * FADE_DURATION);
    }

    // Fades out, runs `onFadedOut`, fades back in; at once to the fade-in
    // when already hidden. `onFadedOut` may reset this component: the
    // fade-in still follows.
    void FadeOutAndIn(std::function<void()> onFadedOut) {
        auto sequence = Engine::Tweens::NewSequence();
        sequence->SetIgnoreTimeScale(true);
        const float alpha = Alpha();
        if (alpha <= 0.0001f) {
            if (Engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0.0f);
            if (onFadedOut) onFadedOut();
        } else {
            if (auto fadeOut = FadeTo(0.0f, alpha * FADE_DURATION)) sequence->Append(fadeOut);
            sequence->AppendCallback([this, onFadedOut = std::move(onFadedOut)] {
                // The sequence that calls this is not one of the fades a reset stops.
                auto running = std::exchange(m_currentTween, nullptr);
                if (onFadedOut) onFadedOut();
                if (!m_currentTween) m_currentTween = std::move(running);
            });
        }
        if (auto fadeIn = FadeTo(1.0f, FADE_DURATION)) sequence->Append(fadeIn);
        if (Engine::CanvasGroup* group = CanvasGroup()) sequence->SetTarget(group);
        m_currentTween = sequence;
    }

    // What was last requested (loading or loaded); none when cleared.
    const std::shared_ptr<T>& LastRequested() const { return m_lastSpriteData; }
    // The fade last started, while it is held.
    const std::shared_ptr<Engine::Tween>& CurrentTween() const { return m_currentTween; }

    void OnDisable() override {
        if (m_unload == UnloadTiming::WhenDisabled) ClearState();
    }
    void OnDestroy() override { ClearState(); }

protected:
    AAsyncImage() = default;
    // A copy shares no request, load or fade with the original.
    AAsyncImage(const AAsyncImage& other) : Engine::Behaviour(other), m_unload(other.m_unload) {}

    virtual Base::Task<void> Load(std::shared_ptr<T> data, Base::CancellationToken token) = 0;
    virtual void UpdateImage(const T& data) = 0;
    virtual void Unload(T& data) = 0;

private:
    float Alpha() {
        Engine::CanvasGroup* group = CanvasGroup();
        return group ? group->alpha() : 1.0f;
    }

    // An alpha fade of the canvas group in unscaled time; none without a group.
    std::shared_ptr<Engine::Tween> FadeTo(float alpha, float duration) {
        Engine::CanvasGroup* group = CanvasGroup();
        if (!group) {
            Core::Log::Error(LogID::UI(), "{0} needs a CanvasGroup on its object to fade", name());
            return nullptr;
        }
        Engine::Ref<Engine::CanvasGroup> target(group);
        auto tween = Engine::Tweens::To<float>([target] { return target ? target->alpha() : 0.0f; },
                                               [target](float value) {
                                                   if (target) target->SetAlpha(value);
                                               },
                                               alpha, duration);
        tween->SetEase(FADE_EASE)->SetIgnoreTimeScale(true)->SetTarget(group);
        return tween;
    }

    Base::Task<void> LoadRoutine(bool hadSprite, Base::CancellationToken token) {
        // Held here: a newer request replaces the member while this one loads.
        std::shared_ptr<T> data = m_lastSpriteData;
        std::shared_ptr<Engine::Tween> fadeOut;
        if (hadSprite) m_currentTween = fadeOut = FadeTo(0.0f, Alpha() * FADE_DURATION);
        co_await Load(data, token);
        // Overtaken, reset or gone meanwhile: nothing here is ours to touch.
        if (token.IsCancellationRequested()) co_return;
        if (fadeOut && fadeOut->IsPlaying()) {
            auto fadedOut = [fadeOut] { return !fadeOut->IsPlaying(); };
            co_await Base::Task<void>::WaitUntil(fadedOut, token);
        }
        UpdateImage(*data);
        m_currentTween = FadeTo(1.0f, FADE_DURATION);
    }

    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    std::shared_ptr<T> m_lastSpriteData;
    std::unique_ptr<Base::CancellationTokenSource> m_loadCancellationTokenSource;
    std::shared_ptr<Engine::Tween> m_currentTween;
};

}  // namespace Corvane::UI
