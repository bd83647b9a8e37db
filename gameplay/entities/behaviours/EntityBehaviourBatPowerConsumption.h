#pragma once
// Spends the player's power while the bat's shield is up (100 a second) and
// while its shard storm is firing (1000 a second), in game time: each frame
// drains the rate times the frame time, so slow motion slows the drain too.
// The power controller never lets the meter go below empty.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {

class Bat;
class LevelController;
class PowerController;

namespace Behaviours {

class EntityBehaviourBatShardStorm;
class EntityBehaviourBatShield;

class EntityBehaviourBatPowerConsumption final : public EntityBehaviour {
public:
    // Power per second of game time.
    static constexpr int _stormConsumptionPerFrame = 1000;
    static constexpr int _shieldConsumptionPerFrame = 100;

    // Takes the bat's storm trigger and shield as they are now, so it comes
    // after both on the bat (either may be missing).
    EntityBehaviourBatPowerConsumption(std::shared_ptr<Bat> bat, Mirel::Common::IUpdateProvider* updateProvider,
                                       PowerController* powerController, LevelController* levelController);

    // The current drain in power per second.
    int Rate() const;

    void Destroy() override;

private:
    void OnUpdate();
    void OnLevelCompleted(bool won);
    Bat& bat() const;

    std::shared_ptr<EntityBehaviourBatShardStorm> _batShardStorm;
    std::shared_ptr<EntityBehaviourBatShield> _batShield;
    Mirel::Common::IUpdateProvider* _updateProvider;
    PowerController* _powerController;
    LevelController* _levelController;
};

}  // namespace Behaviours
}  // namespace Vitrel::Gameplay
