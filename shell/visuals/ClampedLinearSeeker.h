#pragma once
// A linear seeker whose value stays inside [min, max]: every write is
// clamped, so with a target outside the bounds it rests on the nearer bound
// (and keeps pressing against it on every step).
#include "shell/visuals/LinearSeeker.h"

namespace Vitrel {

class ClampedLinearSeeker : public LinearSeeker {
public:
    struct Parameters {
        float currentValue = 0;
        float target = 0;
        float velocity = 0;
        float min = 0;
        float max = 0;
    };

    // Advanced by its owner. The starting value is stored as given, unclamped.
    explicit ClampedLinearSeeker(const Parameters& parameters);
    ClampedLinearSeeker(Mirel::Common::IUpdateProvider* updateProvider, float current, float target, float velocity,
                        float min, float max);

    float CurrentValue() const override { return _currentValue; }
    void SetCurrentValue(float value) override;

    // New bounds; the current value is not re-clamped until the next write.
    void SetValues(float min, float max) {
        _min = min;
        _max = max;
    }
    float Min() const { return _min; }
    float Max() const { return _max; }

private:
    float _min = 0;
    float _max = 0;
};

}  // namespace Vitrel
