/*
 * Turns shake strengths into a camera offset. AddShake raises one of two magnitudes, and Step lets
 * both decay and scales one wobble by each. Shaker wraps a source built from its constants and
 * stores the offset once per Update, so a shake added or reset between updates shows in the offset
 * only after the next one.
 */
#include "gameplay/entities/Shaker.h"

#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

ShakeSource::ShakeSource(const ShakeTuning& tuning)
    : _wave(tuning.waveMin, tuning.waveMax, tuning.numberOfSinusoids),
      _waveOther(tuning.waveOtherMin, tuning.waveOtherMax, tuning.numberOfSinusoids),
      _shakeMagnitude(std::make_unique<ClampedLinearSeeker>(tuning.magnitude)),
      _shakeMagnitudeOther(std::make_unique<ClampedLinearSeeker>(tuning.magnitudeOther)) {}

Engine::Vector3 ShakeSource::Step(float deltaTime, float time) {
    // Both magnitudes move before they are used, so the offset already includes this step's decay.
    _shakeMagnitude->Update(deltaTime);
    _shakeMagnitudeOther->Update(deltaTime);
    return _wave.Calculate(time) * _shakeMagnitude->CurrentValue() +
           _waveOther.Calculate(time) * _shakeMagnitudeOther->CurrentValue();
}

void ShakeSource::AddShake(float strength) {
    // The limit itself belongs to the second magnitude: 249 goes to the first, 250 to the second.
    if (strength < kOtherThreshold)
        _shakeMagnitude->AddToCurrent(strength);
    else
        _shakeMagnitudeOther->AddToCurrent(strength);
}

Shaker::Shaker()
    : _source(ShakeTuning{_waveMinSinParams, _waveMaxSinParams, _waveOtherMinSinParams, _waveOtherMaxSinParams,
                          _shakeMagnitudeParams, _shakeMagnitudeOtherParams, _numberOfSinusoinds}) {}

void Shaker::Update() { _currentPos = _source.Step(Engine::Time::deltaTime(), Engine::Time::time()); }

}  // namespace Vitrel::Gameplay
