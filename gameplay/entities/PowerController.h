#pragma once
// The players' power meters as entity code sees them: the bat shows its
// player's meter and the power-ups turn a power drop into bees once every
// meter is full. The play counters (game flow) keep the meters.
#include "base/Event.h"

namespace Vitrel::Gameplay {

class PowerController {
public:
    // A full meter.
    static constexpr float MaxPower = 1000.0f;

    virtual ~PowerController() = default;
    virtual float GetPower(int playerIndex) const = 0;
    // Every player's meter is at least MaxPower.
    virtual bool AreAllCharged() const = 0;

    // (player index, new power)
    Base::Event<int, float> PowerChanged;
};

}  // namespace Vitrel::Gameplay
