/*
 * Forwards a button's two configurable event ids to the audio controller as single plays at normal
 * pitch.
 */
#pragma once
// Plays the selection and press sounds of a UI button.
#include <memory>

#include "engine/runtime/Component.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Audio {

class ButtonAudioComponent : public Engine::Cloneable<ButtonAudioComponent> {
public:
    void PlaySelectionAudio() { PlayEvent(m_selectionAudio); }
    void PlayPressAudio() { PlayEvent(m_pressAudio); }

    std::shared_ptr<AudioControllerProvider> m_audioControllerProvider;
    AudioEventId m_selectionAudio = AudioEventId::UIButtonMove;
    AudioEventId m_pressAudio = AudioEventId::UIButtonPress;

private:
    // The controller is looked up on each call, so one set on the provider later is picked up;
    // until then the button stays silent.
    void PlayEvent(AudioEventId id) {
        if (m_audioControllerProvider && m_audioControllerProvider->Controller())
            m_audioControllerProvider->Controller()->PlayEvent(id, false, 1.0f);
    }
};

}  // namespace Vitrel::Audio
