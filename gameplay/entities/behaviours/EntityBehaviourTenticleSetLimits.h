#pragma once
// Stiffens or loosens the octopus's tentacles: built on the head with limits
// in radians, it walks the joints from the head, depth first, to every
// tentacle controller it reaches (a brick carrying one is not walked
// further), sets the limits in degrees on all of that tentacle's hinges and
// takes itself off at once. It keeps nothing.
#include <memory>
#include <vector>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourTenticlesController;

class EntityBehaviourTenticleSetLimits final : public EntityBehaviour {
public:
    static constexpr float RadiansToDegrees = 57.29578f;

    EntityBehaviourTenticleSetLimits(std::shared_ptr<GameEntity> entity, float minRadians, float maxRadians);

    // The controllers the walk from `from` reaches, in walk order. A joint
    // loop is walked once.
    static std::vector<std::shared_ptr<EntityBehaviourTenticlesController>> FindControllers(GameEntity& from);
};

}  // namespace Vitrel::Gameplay::Behaviours
