#pragma once
// Bat steering's view of the input service's registry: each player's last
// input kind as the processors recorded it.
#include "gameplay/data/SteeringSources.h"

namespace Vitrel::Input {

class SteeringInputTypes final : public Gameplay::IPlayerInputTypes {
public:
    // A player the registry holds no entry for throws
    // Base::ArgumentOutOfRangeException.
    ActiveInputType LastActiveInputType(int playerIndex) const override;
};

}  // namespace Vitrel::Input
