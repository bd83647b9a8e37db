#pragma once
// One petal of the flower: a brick on a hinge held by the head, with a stem
// brick drawn from the head to it every physics step. A defensive petal
// cannot be broken by the generic rules; it takes the hit of whatever
// damaging thing touches it itself. An attack petal spins on its hinge and,
// fired, flies off along its up axis and stops dead at the first wall.
#include <memory>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Engine {
class HingeJoint2D;
class Transform;
}  // namespace Engine
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EntityBehavioursFactory;
class GameEntity;
class IDestroyable;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFlowerGuillotinePetal;

class EntityBehaviourFlowerPetal final : public EntityBehaviour {
public:
    static constexpr float kMass = 50.0f;
    static constexpr float kFiredMass = 100000.0f;

    EntityBehaviourFlowerPetal(std::shared_ptr<Brick> brick, std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                               Levels::EntitiesFactory* entitiesFactory, Mirel::Common::IUpdateProvider* updateProvider);

    // Takes the hinge the head holds it by (may be null), grows the stem
    // and sets the petal up as an attack or a defensive one by its kind.
    void Init(Engine::HingeJoint2D* joint);
    void UpdateAttachment();
    // Motor on at `speed`, with `torque` per unit of the petal's mass.
    void SetMotor(float speed, float torque);
    void StopMotor();
    // Limits on at the present joint angle, half a degree either way.
    void SetJointLimits();
    void DisableLimits();
    // Off the hinge and away along the petal's up axis (standing still
    // when it already hit a wall).
    void Fire(GameEntity& head, float speed);
    // Breaks the petal with a hit of its own.
    void DestroyPetal();
    float DistanceTo(Engine::Vector3 point) const;
    // Makes this petal the guillotine (replacing any earlier one on it).
    std::shared_ptr<EntityBehaviourFlowerGuillotinePetal> SetAsGuillotine(float fireSpeed, float headToPaddleDistance);
    void PlayAttackAnim();

    bool HasJoint() const;
    // The petal's scene object is gone.
    bool EntityDestroyed() const;
    Engine::HingeJoint2D* Joint() const { return _joint.get(); }
    Brick& PetalBrick() const { return *_petalBrick; }
    const std::shared_ptr<Brick>& PetalBrickPtr() const { return _petalBrick; }
    Brick* Attachment() const { return _attachment.get(); }
    bool CollidedDuringAttack() const { return _collidedDuringAttack; }

    void Destroy() override;

private:
    void OnCollisionDefend(const CollisionInfo& collision);
    void OnCollisionAttack(const CollisionInfo& collision);
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    bool IsAttackPetal() const;

    std::shared_ptr<Brick> _petalBrick;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Levels::EntitiesFactory* _entitiesFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Ref<Engine::HingeJoint2D> _joint;
    std::weak_ptr<GameEntity> _head;
    std::shared_ptr<Brick> _attachment;
    Engine::Ref<Engine::Transform> _petalVisual;
    bool _collidedDuringAttack = false;
    bool _initialised = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
