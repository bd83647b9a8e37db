#pragma once
// The camera shake source: two wobbles scaled by two magnitudes that decay
// to zero. Shakes below 250 feed the first magnitude, stronger ones the
// second, each capped; the owner steps it once a frame.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/Sinusoid.h"
#include "shell/visuals/ClampedLinearSeeker.h"

namespace Vitrel::Gameplay {

// The wave and magnitude tuning a shake source is built from.
struct ShakeTuning {
    Sinusoid::Parameters waveMin;
    Sinusoid::Parameters waveMax;
    Sinusoid::Parameters waveOtherMin;
    Sinusoid::Parameters waveOtherMax;
    ClampedLinearSeeker::Parameters magnitude;
    ClampedLinearSeeker::Parameters magnitudeOther;
    int numberOfSinusoids = 5;
};

// Two wobbles and their magnitudes; both Shaker and CameraShakable are one.
class ShakeSource {
public:
    // Shakes of this strength and above go to the second magnitude.
    static constexpr float kOtherThreshold = 250.0f;

    explicit ShakeSource(const ShakeTuning& tuning);

    // Steps both magnitudes towards 0 by `deltaTime` and answers the offset at
    // game time `time`.
    Engine::Vector3 Step(float deltaTime, float time);
    void AddShake(float strength);

    float Magnitude() const { return _shakeMagnitude->CurrentValue(); }
    float MagnitudeOther() const { return _shakeMagnitudeOther->CurrentValue(); }
    void ResetMagnitude() { _shakeMagnitude->SetCurrentValue(0.0f); }

private:
    WobbledVector3 _wave;
    WobbledVector3 _waveOther;
    std::unique_ptr<ClampedLinearSeeker> _shakeMagnitude;
    std::unique_ptr<ClampedLinearSeeker> _shakeMagnitudeOther;
};

class Shaker {
public:
    static constexpr int _numberOfSinusoinds = 5;
    static constexpr Sinusoid::Parameters _waveMinSinParams{0.5f, 40.0f, 0.0f};
    static constexpr Sinusoid::Parameters _waveMaxSinParams{0.5f, 60.0f, 0.0f};
    static constexpr Sinusoid::Parameters _waveOtherMinSinParams{0.5f, 20.0f, 0.0f};
    static constexpr Sinusoid::Parameters _waveOtherMaxSinParams{0.5f, 60.0f, 0.0f};
    static constexpr ClampedLinearSeeker::Parameters _shakeMagnitudeParams{0.0f, 0.0f, 100.0f, 0.0f, 200.0f};
    static constexpr ClampedLinearSeeker::Parameters _shakeMagnitudeOtherParams{0.0f, 0.0f, 150.0f, 0.0f, 250.0f};
    // Below this squared length the shaker counts as still.
    static constexpr float kStillSquaredLength = 9.9999994e-11f;

    Shaker();

    // One step by the frame's time at the current game time.
    void Update();
    void AddShake(float strength) { _source.AddShake(strength); }
    bool IsStill() const { return _currentPos.sqrMagnitude() < kStillSquaredLength; }
    // Stops the first magnitude at once; the second keeps decaying.
    void ResetShake() { _source.ResetMagnitude(); }
    Engine::Vector3 CurrentPos() const { return _currentPos; }

    float Magnitude() const { return _source.Magnitude(); }
    float MagnitudeOther() const { return _source.MagnitudeOther(); }

private:
    ShakeSource _source;
    Engine::Vector3 _currentPos;
};

}  // namespace Vitrel::Gameplay
