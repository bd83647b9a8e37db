#pragma once
// Lets animation events play sounds: while enabled and once the controller
// has been handed over, each call plays or stops through it. Clips call it
// by event name with the id as the event's int: "PlayAudioID",
// "PlayAudioEvent", "PlayAudioEventWithLoop", "StopLoopingAudioEvent".
#include "engine/animation/AnimationTarget.h"
#include "engine/runtime/Component.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Audio {

class AnimatorSoundBridge : public Engine::Cloneable<AnimatorSoundBridge>, public Engine::AnimationTarget {
public:
    // Set by the gameplay start-up once the audio controller exists.
    static void SetServices(IAudioController* audioController) { s_services = audioController; }

    void Awake() override {
        RegisterAnimationEvent("PlayAudioID", [this](AudioId id) { PlayAudioID(id); });
        RegisterAnimationEvent("PlayAudioEvent", [this](AudioEventId id) { PlayAudioEvent(id); });
        RegisterAnimationEvent("PlayAudioEventWithLoop", [this](AudioEventId id) { PlayAudioEventWithLoop(id); });
        RegisterAnimationEvent("StopLoopingAudioEvent", [this](AudioEventId id) { StopLoopingAudioEvent(id); });
    }

    void PlayAudioID(AudioId id) {
        if (Ready()) s_services->Play(id, false, 1.0f);
    }
    void PlayAudioEvent(AudioEventId id) {
        if (Ready()) s_services->PlayEvent(id, false, 1.0f);
    }
    void PlayAudioEventWithLoop(AudioEventId id) {
        if (Ready()) s_services->PlayEvent(id, true, 1.0f);
    }
    void StopLoopingAudioEvent(AudioEventId id) {
        if (Ready()) s_services->StopEvent(id, 0.3f);
    }

    float m_volume = 1.0f;

private:
    bool Ready() const { return s_services && isActiveAndEnabled(); }
    static inline IAudioController* s_services = nullptr;
};

}  // namespace Vitrel::Audio
