/*
 * Moves a value towards its target by a step scaled with time, driven either by the owner or by a
 * fixed-step subscription that calls the same Update.
 */
#include "shell/visuals/LinearSeeker.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel {

LinearSeeker::LinearSeeker(float current, float target, float velocity)
    : Target(target), Velocity(velocity), _currentValue(current) {}

LinearSeeker::LinearSeeker(Mirel::Common::IUpdateProvider* updateProvider, float current, float target, float velocity)
    : LinearSeeker(current, target, velocity) {
    _updateProvider = updateProvider;
    if (_updateProvider) _updateProvider->SubscribeFixedUpdate(Base::Action(this, &LinearSeeker::FixedStep));
}

void LinearSeeker::Update(float deltaTime) {
    const float step = std::fabs(Velocity) * deltaTime;
    if (CurrentValue() < Target) {
        SetCurrentValue(CurrentValue() + step);
        // The value is read again because a derived setter may have bounded it. From 0.9 towards 1
        // with a step of 0.2, it reaches 1.1 and is set to 1.
        if (CurrentValue() > Target) SetCurrentValue(Target);
    } else if (CurrentValue() > Target) {
        SetCurrentValue(CurrentValue() - step);
        if (CurrentValue() < Target) SetCurrentValue(Target);
    }
}

void LinearSeeker::Destroy() {
    if (!_updateProvider) return;
    _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &LinearSeeker::FixedStep));
    // Clearing the pointer makes a second call harmless.
    _updateProvider = nullptr;
}

void LinearSeeker::FixedStep() { Update(Engine::Time::deltaTime()); }

}  // namespace Vitrel
