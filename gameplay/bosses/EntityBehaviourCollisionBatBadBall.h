#pragma once
// A bad ball hitting a player's bat: unless the bat is shielded or already
// frozen, the bat is frozen, its launch is told, its gust and vortex are
// off for a second, the enemy mocks the player and a running or starting
// shard storm ends.
#include <memory>

#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel::Gameplay {
class IBatShield;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatShardStorm;

class EntityBehaviourCollisionBatBadBall final : public EntityBehaviourCollision<Bat, BadBall> {
public:
    // Looks the bat's shield and storm up now: they are its earlier behaviours.
    explicit EntityBehaviourCollisionBatBadBall(std::shared_ptr<Bat> gameEntity);

protected:
    void OnCollision(const std::shared_ptr<Bat>& bat, const std::shared_ptr<BadBall>& ball, Engine::Vector3 position,
                     Engine::Vector3 normal, bool collisionResponded) override;

private:
    std::weak_ptr<IBatShield> _batShield;
    std::weak_ptr<EntityBehaviourBatShardStorm> _batShardStorm;
};

}  // namespace Vitrel::Gameplay::Behaviours
