#pragma once
// A number that moves towards a target at a fixed rate and never overshoots
// it. Either its owner advances it with Update(deltaTime), or, built with an
// update provider, it advances itself on every physics step until Destroy().
//
//   LinearSeeker decay(&hub, 1.0f, 0.0f, 2.0f);   // falls to 0 in half a second
//   ...
//   decay.Destroy();
#include "base/Lifetime.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel {

class LinearSeeker : public Base::Lifetime {
public:
    // Advanced by its owner.
    LinearSeeker(float current, float target, float velocity);
    // Subscribed to the provider's fixed-step channel: each physics step
    // advances it by the step (the frame delta the engine reports there).
    LinearSeeker(Mirel::Common::IUpdateProvider* updateProvider, float current, float target, float velocity);
    LinearSeeker(const LinearSeeker&) = delete;
    LinearSeeker& operator=(const LinearSeeker&) = delete;
    // A seeker destroyed without Destroy() is skipped by the channel (it is a
    // Lifetime target), but the subscription stays until the provider drops it.
    ~LinearSeeker() override = default;

    // Every read and write of the value goes through these, so a derived
    // seeker can bound each step.
    virtual float CurrentValue() const { return _currentValue; }
    virtual void SetCurrentValue(float value) { _currentValue = value; }

    // One step towards Target of at most Velocity x deltaTime.
    void Update(float deltaTime);
    void AddToCurrent(float value) { SetCurrentValue(CurrentValue() + value); }
    // Unsubscribes from the fixed-step channel (the hub-driven form only).
    void Destroy();

    float Target = 0;
    float Velocity = 0;  // units per second, used as a magnitude

protected:
    float _currentValue = 0;
    Mirel::Common::IUpdateProvider* _updateProvider = nullptr;

private:
    void FixedStep();
};

}  // namespace Vitrel
