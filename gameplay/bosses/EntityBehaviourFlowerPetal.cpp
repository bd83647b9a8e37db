/*
 * Runs one petal brick from its place on the head's hinge to its flight or destruction. Init picks
 * one of two collision handlers by the brick's type and creates the stem, which a fixed update
 * subscription then keeps stretched between head and petal. The motor and limit methods act on the
 * joint while it exists, and Fire gives it up. The flag set by a wall hit links the attack handler
 * to Fire, which then gives no speed. Destroy undoes the subscriptions and removes the stem.
 */
#include "gameplay/bosses/EntityBehaviourFlowerPetal.h"

#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/EntityBehaviourFlowerGuillotinePetal.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/Pit.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/entities/behaviours/EntityBehaviourChancedCreatePowerupOnDestroy.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using CollisionHandler = IRigidbody::CollisionHandler;
using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;

// SetJointLimits uses this to pin the joint: held at 30 degrees, it may move between 29.5 and
// 30.5.
constexpr float kLimitSlack = 0.5f;  // degrees either side of the held angle
constexpr float kFiredBallModifier = 1.0f;
constexpr float kFiredShardStormModifier = 0.25f;
constexpr int kAttackLayer = 1;

// The petal's look: the second child of its transform.
Engine::Transform* VisualOf(Brick& brick) {
    // The count is checked before the child is fetched; a brick with fewer than two children
    // yields null, and UpdateAttachment then leaves the stem where it is.
    Engine::Transform* root = brick.TransformRef();
    return root && root->childCount() > 1 ? root->GetChild(1) : nullptr;
}

}  // namespace

// The base class and the first member both take the brick, so it is copied for the base before it
// is moved. The visual is looked up through _petalBrick, which must therefore stay declared ahead
// of _petalVisual.
EntityBehaviourFlowerPetal::EntityBehaviourFlowerPetal(std::shared_ptr<Brick> brick,
                                                       std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                                       Levels::EntitiesFactory* entitiesFactory,
                                                       Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(brick),
      _petalBrick(std::move(brick)),
      _behavioursFactory(std::move(behavioursFactory)),
      _entitiesFactory(entitiesFactory),
      _updateProvider(updateProvider),
      _petalVisual(VisualOf(*_petalBrick)) {
    if (Engine::Rigidbody2D* body = _petalBrick->Rigidbody2D()) body->SetMass(kMass);
    // Hooked up here and not in Init, so the smash sound does not depend on Init having run.
    _petalBrick->PreDestroy.Add(DestroyHandler(this, &EntityBehaviourFlowerPetal::OnPreDestroy));
}

bool EntityBehaviourFlowerPetal::IsAttackPetal() const { return _petalBrick->Type() == BrickType::Node_Flower_005; }

void EntityBehaviourFlowerPetal::Init(Engine::HingeJoint2D* joint) {
    // Only the first call counts; a later one would otherwise add a second stem and a second set
    // of handlers. A joint passed later is ignored too.
    if (_initialised) return;
    _initialised = true;
    _joint = joint;
    // The head is taken to be the first entity this petal is jointed from. It is held weakly, so
    // the petal does not keep it alive; once it is gone the stem stops being updated.
    if (!_petalBrick->JointsFrom().empty())
        _head = std::dynamic_pointer_cast<GameEntity>(_petalBrick->JointsFrom().front());
    if (_entitiesFactory) {
        // The record's position and scale are placeholders, since UpdateAttachment sets both from
        // the head and the visual.
        const LevelBrickData stem(Engine::Vector3(), Engine::Vector3(), Engine::Vector3::one(), BrickType::Node_Flower_006,
                                  -1, 1.0f, "", true);
        _attachment = _entitiesFactory->CreateEntity<Brick>(stem);
    }
    // Placed at once, so the stem does not stay at the origin until the first physics step.
    UpdateAttachment();
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFlowerPetal::UpdateAttachment));
    if (IsAttackPetal()) {
        _collidedDuringAttack = false;
        _petalBrick->Collided.Add(CollisionHandler(this, &EntityBehaviourFlowerPetal::OnCollisionAttack));
        _petalBrick->RemoveBehaviour<EntityBehaviourChancedCreatePowerupOnDestroy>();
        // The hinge motor can turn the petal only with rotation free; Fire freezes it again for
        // the flight.
        if (Engine::Rigidbody2D* body = _petalBrick->Rigidbody2D()) body->SetFreezeRotation(false);
    } else {
        // Damage from outside is blocked here and let through for one hit at a time by
        // OnCollisionDefend.
        _petalBrick->SetIsIndestructible(true);
        _petalBrick->Collided.Add(CollisionHandler(this, &EntityBehaviourFlowerPetal::OnCollisionDefend));
    }
}

void EntityBehaviourFlowerPetal::UpdateAttachment() {
    Brick* stem = _attachment.get();
    // The stem may have lost its scene object while this pointer still holds the brick, so both
    // are checked every step.
    if (!stem || !stem->gameEntityMono()) return;
    const std::shared_ptr<GameEntity> head = _head.lock();
    Engine::Transform* visual = _petalVisual.get();
    Engine::Transform* at = stem->TransformRef();
    if (!head || !visual || !at) return;
    const Engine::Vector3 tip = visual->position();
    const Engine::Vector3 from = head->WorldPosition();
    // With the head at the origin and the visual at (3, 4), the angle is atan2(-3, 4), about -37
    // degrees, a clockwise lean to the right. The stem's y scale becomes 5, the distance between
    // them, which assumes a stem one unit long at scale 1.
    const Engine::Vector2 toPetal(tip.x - from.x, tip.y - from.y);
    // The signed angle from straight up, counter-clockwise positive.
    const float angle = std::atan2(-toPetal.x, toPetal.y) * Engine::Mathf::Rad2Deg;
    at->SetPosition(tip);
    at->SetEulerAngles({0.0f, 0.0f, angle});
    at->SetLocalScale({1.0f, Engine::Vector3::Distance(from, tip), 1.0f});
}

bool EntityBehaviourFlowerPetal::HasJoint() const {
    Engine::HingeJoint2D* joint = _joint.get();
    return joint && joint->connectedBody();
}

bool EntityBehaviourFlowerPetal::EntityDestroyed() const {
    // Also true while the brick is still on its way out, before its scene object has gone.
    return !_petalBrick->gameEntityMono() || _petalBrick->IsDestroying();
}

void EntityBehaviourFlowerPetal::SetMotor(float speed, float torque) {
    Engine::HingeJoint2D* joint = _joint.get();
    Engine::Rigidbody2D* body = _petalBrick->Rigidbody2D();
    if (!joint || !body) return;
    // Scaling by mass keeps the turning strength the same for a heavier petal: torque 2 at mass 50
    // gives a motor torque of 100.
    joint->SetMotor({speed, torque * body->mass()});
    joint->SetUseMotor(true);
}

void EntityBehaviourFlowerPetal::StopMotor() {
    Engine::HingeJoint2D* joint = _joint.get();
    if (!joint) return;
    Engine::JointMotor2D motor = joint->motor();
    // The motor stays enabled with its torque, so at speed zero it works as a brake and does not
    // let the petal swing freely.
    motor.motorSpeed = 0.0f;
    joint->SetMotor(motor);
}

void EntityBehaviourFlowerPetal::SetJointLimits() {
    Engine::HingeJoint2D* joint = _joint.get();
    if (!joint) return;
    const float angle = joint->jointAngle();
    joint->SetLimits({angle - kLimitSlack, angle + kLimitSlack});
    joint->SetUseLimits(true);
}

void EntityBehaviourFlowerPetal::DisableLimits() {
    if (Engine::HingeJoint2D* joint = _joint.get()) joint->SetUseLimits(false);
}

void EntityBehaviourFlowerPetal::Fire(GameEntity& head, float speed) {
    // The joint goes first, since a petal still hinged could not fly off. With _joint emptied,
    // HasJoint turns false and the motor and limit methods do nothing from here on.
    GameEntity::RemoveJoint(head, *_petalBrick);
    _joint.reset();
    Engine::Rigidbody2D* body = _petalBrick->Rigidbody2D();
    Engine::Transform* at = _petalBrick->TransformRef();
    if (!body || !at) return;
    Engine::Vector2 velocity;
    // After a wall hit the velocity keeps its default, so the petal is released without being
    // launched.
    if (!_collidedDuringAttack) {
        const Engine::Vector3 up = at->up();
        velocity = {up.x * speed, up.y * speed};
    }
    // The large mass means that lighter bodies it meets hardly slow or turn it aside, and the
    // frozen rotation keeps it pointing along its flight.
    body->SetMass(kFiredMass);
    body->SetFreezeRotation(true);
    body->SetVelocity(velocity);
    _petalBrick->SetDamageModifierBall(kFiredBallModifier);
    _petalBrick->SetDamageModifierShardStorm(kFiredShardStormModifier);
}

void EntityBehaviourFlowerPetal::DestroyPetal() {
    // A defensive petal is normally indestructible, so the flag has to be lifted before the hit.
    // The brick passes itself as the damage dealer.
    _petalBrick->SetIsIndestructible(false);
    _petalBrick->HitBrick(_petalBrick.get());
}

float EntityBehaviourFlowerPetal::DistanceTo(Engine::Vector3 point) const {
    return Engine::Vector3::Distance(_petalBrick->WorldPosition(), point);
}

std::shared_ptr<EntityBehaviourFlowerGuillotinePetal> EntityBehaviourFlowerPetal::SetAsGuillotine(
    float fireSpeed, float headToPaddleDistance) {
    // Any earlier guillotine is removed first, so the petal carries one at most. The result is
    // null without a factory, or when the factory makes nothing of the expected type.
    _petalBrick->RemoveBehaviour<EntityBehaviourFlowerGuillotinePetal>();
    if (!_behavioursFactory) return nullptr;
    const auto made = _behavioursFactory->AddBehaviour(_petalBrick, EntityBehaviourType::FlowerGuillotinePetal, {});
    auto guillotine = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourFlowerGuillotinePetal>(made[0]);
    if (guillotine) guillotine->Init(fireSpeed, headToPaddleDistance, _joint.get());
    return guillotine;
}

void EntityBehaviourFlowerPetal::PlayAttackAnim() { Bosses::PlayState(*_petalBrick, "Attack", kAttackLayer); }

void EntityBehaviourFlowerPetal::OnCollisionDefend(const CollisionInfo& collision) {
    IRigidbody* other = collision.Right.get();
    // Pits, walls and other bricks are ruled out before the damage test, because a brick is itself
    // a damage dealer and neighbouring petals would otherwise hurt each other.
    if (!other || dynamic_cast<Pit*>(other) || dynamic_cast<Wall*>(other) || dynamic_cast<Brick*>(other)) return;
    auto* dealer = dynamic_cast<IDamageDealer*>(other);
    if (!dealer) return;
    // The flag is down only for this one hit and goes back up if the petal survives. After a kill
    // it stays down, so that nothing shields a brick that is being destroyed.
    _petalBrick->SetIsIndestructible(false);
    const bool killed = _petalBrick->HitBrick(dealer);
    if (!killed) _petalBrick->SetIsIndestructible(true);
}

void EntityBehaviourFlowerPetal::OnCollisionAttack(const CollisionInfo& collision) {
    if (!dynamic_cast<Wall*>(collision.Right.get())) return;
    // Clearing both speeds stops the petal, and making it kinematic keeps forces and later
    // contacts from moving it. This also applies to a wall touched while it is still on the hinge.
    if (Engine::Rigidbody2D* body = _petalBrick->Rigidbody2D()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
        body->SetIsKinematic(true);
    }
    _collidedDuringAttack = true;
    _petalBrick->PlaySoundEvent(Audio::AudioEventId::BossesFlowerBrickHitWall);
}

void EntityBehaviourFlowerPetal::OnPreDestroy(IDestroyable*, bool isIngame) {
    if (isIngame) _petalBrick->PlaySoundEvent(Audio::AudioEventId::BossesFlowerBrickSmash);
}

void EntityBehaviourFlowerPetal::Destroy() {
    // Undoes the kinematic state a wall hit may have left, so the body does not keep it once this
    // behaviour is gone.
    if (Engine::Rigidbody2D* body = _petalBrick->Rigidbody2D()) body->SetIsKinematic(false);
    if (_attachment) {
        // The head's or level's own clearing may already be destroying the stem; the check avoids
        // starting that twice.
        if (!_attachment->IsDestroying()) _attachment->Destroy(false);
        _attachment.reset();
    }
    // Init adds just one of these two handlers, depending on the type; removing both spares a
    // second look at the type.
    _petalBrick->Collided.Remove(CollisionHandler(this, &EntityBehaviourFlowerPetal::OnCollisionDefend));
    _petalBrick->Collided.Remove(CollisionHandler(this, &EntityBehaviourFlowerPetal::OnCollisionAttack));
    _petalBrick->PreDestroy.Remove(DestroyHandler(this, &EntityBehaviourFlowerPetal::OnPreDestroy));
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourFlowerPetal::UpdateAttachment));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
