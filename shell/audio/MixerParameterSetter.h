#pragma once
// Moves one exposed mixer parameter between an on and an off value over
// time, as a routine of a coroutine provider (the music system's low-pass).
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Audio {

class MixerParameterSetter {
public:
    MixerParameterSetter(std::shared_ptr<Engine::AudioMixer> mixer, Mirel::Common::ICoroutineProvider* provider,
                         std::string parameterName = "Lowpass", float onValue = 440.0f, float offValue = 22000.0f);

    void On(float time) { Set(_onValue, time); }
    void Off(float time) { Set(_offValue, time); }
    // Stops the transition in progress and starts one to `target`. A time
    // of 0 or less sets the target at once.
    void Set(float target, float time);

private:
    static Base::Routine Transition(std::weak_ptr<Engine::AudioMixer> mixer, std::string name, float target,
                                    float time);

    std::string _parameterName;
    float _onValue;
    float _offValue;
    std::weak_ptr<Engine::AudioMixer> _audioMixer;
    Engine::Coroutine _currentCoroutine;
    Mirel::Common::ICoroutineProvider* _coroutineProvider;
};

}  // namespace Vitrel::Audio
