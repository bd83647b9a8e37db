#include "shell/visuals/ClampedLinearSeeker.h"

#include <algorithm>

namespace Vitrel {

ClampedLinearSeeker::ClampedLinearSeeker(const Parameters& p)
    : LinearSeeker(p.currentValue, p.target, p.velocity), _min(p.min), _max(p.max) {}

ClampedLinearSeeker::ClampedLinearSeeker(Mirel::Common::IUpdateProvider* updateProvider, float current, float target,
                                         float velocity, float min, float max)
    : LinearSeeker(updateProvider, current, target, velocity), _min(min), _max(max) {}

void ClampedLinearSeeker::SetCurrentValue(float value) {
    // max first, then min: inverted bounds settle on min rather than failing.
    _currentValue = std::max(_min, std::min(_max, value));
}

}  // namespace Vitrel
