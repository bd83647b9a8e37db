#pragma once
// The generic mover the boss fights chain: each physics step it pushes its
// entity toward a target point, harder the farther away it is and never with
// less than its minimum, and once within 5 units it replaces itself (and the
// snake contact rule) with the next behaviour type through the behaviour
// factory. Without a next type it stays and keeps holding the entity there.
#include <memory>
#include <optional>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityBehaviourType.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSnakeMove final : public EntityBehaviour {
public:
    // The authored force and minimum are scaled by this before use.
    static constexpr float ForceScale = 0.005f;
    // How close to the target counts as arrived.
    static constexpr float ArrivalDistance = 5.0f;

    // `behavioursFactory` may be null only for a mover without a next type.
    EntityBehaviourSnakeMove(std::shared_ptr<GameEntity> entity, Engine::Vector3 target,
                             Mirel::Common::IUpdateProvider* updateProvider, Engine::Vector3 force, float minForce,
                             std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                             std::optional<EntityBehaviourType> nextBehaviourType);

    // Hands over to the next type (nothing without one). The mover is gone
    // afterwards: callers touch nothing of it.
    void FinishMove();
    // Replaces the next type (the xenon cannon's rule).
    void SetNextBeh(EntityBehaviourType type) { _nextBehaviourType = type; }
    // The snake head touched the bat: the mover and the contact rule go, the
    // snake prepares its next attack and cries out.
    void InterruptAttack();
    void Destroy() override;

    std::optional<EntityBehaviourType> NextBehaviourType() const { return _nextBehaviourType; }

private:
    void OnFixedUpdate();
    // Takes the mover and the snake contact rule off the entity, then adds
    // `next`; plays nothing.
    static void HandOver(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<EntityBehavioursFactory>& factory,
                         EntityBehaviourType next);

    Engine::Vector3 _target;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Vector3 _force;
    float _minForce;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    std::optional<EntityBehaviourType> _nextBehaviourType;
};

}  // namespace Vitrel::Gameplay::Behaviours
