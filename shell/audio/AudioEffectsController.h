#pragma once
// The running world's music effects: the low-pass for slow motion and the
// shard storm, turned off whenever a new level has been built.
#include "base/Event.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Audio {

class AudioEffectsController {
public:
    // `levelCreated` is the world progress's event raised once a level's
    // objects are built.
    AudioEffectsController(IAudioController* audioController, Base::Event<>& levelCreated);
    ~AudioEffectsController() { Destroy(); }
    AudioEffectsController(const AudioEffectsController&) = delete;
    AudioEffectsController& operator=(const AudioEffectsController&) = delete;

    void ApplyLowpass(float time);
    void TurnOffLowpass(float time);
    void Destroy();

private:
    void OnLevelCreated() { TurnOffLowpass(0.2f); }

    IAudioController* _audioController;
    Base::Event<>* _levelCreated;
};

}  // namespace Vitrel::Audio
