/*
 * Passes low-pass requests on to the audio controller and, through a subscription held from
 * construction until Destroy, turns the filter off over 0.2 whenever a level is created.
 */
#include "shell/audio/AudioEffectsController.h"

namespace Vitrel::Audio {

AudioEffectsController::AudioEffectsController(IAudioController* audioController, Base::Event<>& levelCreated)
    : _audioController(audioController), _levelCreated(&levelCreated) {
    _levelCreated->Add(Base::Action(this, &AudioEffectsController::OnLevelCreated));
}

void AudioEffectsController::ApplyLowpass(float time) {
    if (_audioController) _audioController->ApplyLowpassToMusic(time);
}

void AudioEffectsController::TurnOffLowpass(float time) {
    if (_audioController) _audioController->TurnOffLowpassOnMusic(time);
}

// The event must still exist here. Clearing the pointer makes the destructor's call harmless after
// an explicit Destroy.
void AudioEffectsController::Destroy() {
    if (_levelCreated) _levelCreated->Remove(Base::Action(this, &AudioEffectsController::OnLevelCreated));
    _levelCreated = nullptr;
}

}  // namespace Vitrel::Audio
