#pragma once
// The level controller of the endless and time-attack modes, as entity code
// sees it: the timed power-up modifier that changes what balls spawn as, and
// the speed the bricks drift at.
#include <optional>

#include "gameplay/entities/LevelController.h"

namespace Vitrel::Gameplay {

class EndlessLevelController : public LevelController {
public:
    // The current timed power-up modifier, if one is set.
    virtual std::optional<PowerupType> CurrentPowerupType() const = 0;
    // World units per second; the level flow raises it in steps during play.
    float BrickSpeed() const { return m_brickSpeed; }

protected:
    float m_brickSpeed = 0.0f;
};

}  // namespace Vitrel::Gameplay
