#pragma once
// The level controller of the endless and time-attack modes, as entity code
// sees it: the timed power-up modifier that changes what balls spawn as, the
// pick-ups that set it, and the speed the brick waves move at. The defaults
// keep no modifier and move nothing; the level flow overrides them.
#include <optional>

#include "gameplay/entities/LevelController.h"

namespace Vitrel::Gameplay {

class EndlessLevelController : public virtual LevelController {
public:
    // The current timed power-up modifier, if one is set.
    virtual std::optional<PowerupType> CurrentPowerupType() const = 0;
    // A picked-up power-up becomes the level's modifier (none clears it).
    virtual void SetCurrentModifier(std::optional<PowerupType> powerupType) { (void)powerupType; }
    // The score-multiplier pick-up's own effect in these modes.
    virtual void AddScoreMultiplierPowerup() {}
    // How fast the brick waves move, in units per second.
    virtual float EndlessMoveSpeed() const { return 0.0f; }
};

}  // namespace Vitrel::Gameplay
