/*
 * Changes one mixer parameter either at once or through a routine that runs frame by frame. Set
 * keeps the handle of the running transition, so that a new request replaces it and two never
 * write the same parameter against each other.
 */
#include "shell/audio/MixerParameterSetter.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Vitrel::Audio {

MixerParameterSetter::MixerParameterSetter(std::shared_ptr<Engine::AudioMixer> mixer,
                                           Mirel::Common::ICoroutineProvider* provider, std::string parameterName,
                                           float onValue, float offValue)
    : _parameterName(std::move(parameterName)),
      _onValue(onValue),
      _offValue(offValue),
      _audioMixer(mixer),
      _coroutineProvider(provider) {}

void MixerParameterSetter::Set(float target, float time) {
    if (!_coroutineProvider) return;
    _coroutineProvider->StopCoroutineObj(_currentCoroutine);
    _currentCoroutine = {};
    if (time <= 0.0f) {
        // Asked for at once: a transition of no length would never set the value.
        if (auto mixer = _audioMixer.lock()) mixer->SetFloat(_parameterName, target);
        return;
    }
    _currentCoroutine = _coroutineProvider->StartCoroutine(Transition(_audioMixer, _parameterName, target, time));
}

Base::Routine MixerParameterSetter::Transition(std::weak_ptr<Engine::AudioMixer> weak, std::string name, float target,
                                               float time) {
    // The routine holds the mixer weakly and locks it only for each access, so a waiting
    // transition does not keep it alive. A parameter that cannot be read ends the routine
    // unchanged.
    auto mixer = weak.lock();
    float start = 0.0f;
    if (!mixer || !mixer->GetFloat(name, start)) co_return;
    mixer.reset();
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += Engine::Time::deltaTime();
        // From 22000 to 440 over 1 s, 0.25 s gives 16610. The clamp makes a late last frame land
        // exactly on the target.
        if (auto m = weak.lock()) m->SetFloat(name, start + (target - start) * std::clamp(elapsed / time, 0.0f, 1.0f));
        co_yield Base::NextFrame{};
    }
}

}  // namespace Vitrel::Audio
