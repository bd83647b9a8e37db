#pragma once
// A repeating timer on the per-frame channel: OnElapsed is raised once for
// every Interval of frame time that has accumulated (several times in one
// long frame). Handlers may change Accumulator or Interval; the loop reads
// both again after each raise.
#include "base/Event.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay {

class Periodic {
public:
    // An interval of zero or less would never let the loop end: refused with
    // Base::ArgumentOutOfRangeException.
    Periodic(float interval, float accumulator, Mirel::Common::IUpdateProvider& updateProvider);
    ~Periodic();
    Periodic(const Periodic&) = delete;
    Periodic& operator=(const Periodic&) = delete;

    void Destroy();

    float Interval() const { return m_interval; }
    // Values of zero or less are refused like the constructor's.
    void SetInterval(float interval);
    float Accumulator() const { return m_accumulator; }
    void SetAccumulator(float value) { m_accumulator = value; }

    Base::Event<> OnElapsed;

private:
    void Step();

    float m_interval;
    float m_accumulator;
    Mirel::Common::IUpdateProvider* _updateProvider;
};

}  // namespace Vitrel::Gameplay
