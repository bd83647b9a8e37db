#pragma once
// An octopus tentacle's controller as its writhe and the head's limits see
// it: the writhe reverses the tentacle's motors through it and ends when it
// is destroyed (the base Destroyed event); the head stiffens or loosens the
// tentacle's hinges through it. The octopus boss's controller derives from
// it.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourTenticlesController : public EntityBehaviour {
public:
    // Negates the tentacle's motor speed; the five joints nearest the tip
    // are driven at the new speed, every other joint's motor is switched off.
    virtual void ReverseTenticleMotors() = 0;
    // Sets the angle limits (degrees) of every hinge of the tentacle that
    // still exists.
    virtual void SetJointsLimits(float min, float max) = 0;

protected:
    explicit EntityBehaviourTenticlesController(std::shared_ptr<GameEntity> entity)
        : EntityBehaviour(std::move(entity)) {}
};

}  // namespace Vitrel::Gameplay::Behaviours
