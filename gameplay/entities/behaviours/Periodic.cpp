/*
 * Turns frame time into evenly spaced events: the constructor subscribes Step, which adds each
 * frame's delta to the accumulator and pays it out in whole intervals.
 */
#include "gameplay/entities/behaviours/Periodic.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {
namespace {

float CheckedInterval(float interval) {
    // Written as a negation so that NaN is refused too.
    if (!(interval > 0.0f))
        throw Base::ArgumentOutOfRangeException(
            Base::Format("The interval of a Periodic must be positive, not {0}", interval));
    return interval;
}

}  // namespace

Periodic::Periodic(float interval, float accumulator, Mirel::Common::IUpdateProvider& updateProvider)
    : m_interval(CheckedInterval(interval)), m_accumulator(accumulator), _updateProvider(&updateProvider) {
    _updateProvider->SubscribeUpdate(Base::Action(this, &Periodic::Step));
}

Periodic::~Periodic() { Destroy(); }

void Periodic::Destroy() {
    // Clearing the pointer afterwards lets the destructor follow an explicit Destroy without
    // unsubscribing twice.
    if (_updateProvider) _updateProvider->UnsubscribeUpdate(Base::Action(this, &Periodic::Step));
    _updateProvider = nullptr;
}

void Periodic::SetInterval(float interval) { m_interval = CheckedInterval(interval); }

void Periodic::Step() {
    m_accumulator += Engine::Time::deltaTime();
    // With interval 0.5 and 1.2 accumulated, it raises twice and keeps 0.2.
    while (m_accumulator >= m_interval) {
        if (OnElapsed.HasHandlers()) OnElapsed.Invoke();
        // Subtracted after the raise, so a handler that sets the accumulator to 0 leaves it at
        // minus one interval.
        m_accumulator -= m_interval;
    }
}

}  // namespace Vitrel::Gameplay
