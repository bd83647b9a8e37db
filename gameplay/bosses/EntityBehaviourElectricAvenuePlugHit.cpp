/*
 * Handles the loss of one plug when a ball or shard storm hits it. The plug is swapped for a loose
 * brick that keeps its motion, the body's live beam is ended and its plug counter goes down by
 * one. The hit that takes the last plug also strips the body of its attack and movement behaviours
 * and opens it to damage. A target effect marks the plug meanwhile; it is spawned by a task that
 * shares a small slot with this object, so either may finish first.
 */
#include "gameplay/bosses/EntityBehaviourElectricAvenuePlugHit.h"

#include <typeinfo>

#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/ElectricAvenueRig.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenue.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueFireBeam.h"
#include "gameplay/bosses/EntityBehaviourFollowPlayerElectricAvenue.h"
#include "gameplay/bosses/EntityBehaviourLookAtPlayer.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"

namespace Vitrel::Gameplay::Behaviours {

// Hashed once, so playing the animation needs no string lookup.
const int EntityBehaviourElectricAvenuePlugHit::s_shieldDownAnim = Engine::Animator::StringToHash("ShieldDown");

namespace {

// How much each dealer hurts the body once its shield is down.
constexpr float kOpenDamageShardStorm = 0.1f;
// Balls and shards count in full, ten times the storm's share.
constexpr float kOpenDamageBall = 1.0f;
constexpr float kOpenDamageShard = 1.0f;
constexpr int kShieldLayer = 1;

}  // namespace

EntityBehaviourElectricAvenuePlugHit::EntityBehaviourElectricAvenuePlugHit(
    std::shared_ptr<Brick> brick, Levels::EntitiesFactory* entitiesFactory, BricksController* bricksController,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory, EffectsController* effectsController,
    Mirel::Common::IUpdateProvider*)
    : EntityBehaviour(brick),
      _brick(*brick),
      _entitiesFactory(entitiesFactory),
      _bricksController(bricksController),
      _behavioursFactory(std::move(behavioursFactory)),
      _effectsController(effectsController),
      _targetFx(std::make_shared<TargetSlot>()) {
    _brick.Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenuePlugHit::OnCollided));
    // The task is not awaited. It gets the shared slot and a weak plug pointer instead of this,
    // because the behaviour may be gone by the time it resumes.
    SpawnTarget(_targetFx, GameEntityPtr(), _effectsController);
}

Base::Task<void> EntityBehaviourElectricAvenuePlugHit::SpawnTarget(std::shared_ptr<TargetSlot> slot,
                                                                  std::weak_ptr<GameEntity> plug,
                                                                  EffectsController* effectsController) {
    // The plug may die during this wait, which is why its pointer and the cancel flag are checked
    // afterwards and not before.
    co_await Base::Task<>::WaitForEndOfFrame();
    const std::shared_ptr<GameEntity> entity = plug.lock();
    if (slot->isCancelled || !entity || !effectsController) co_return;
    // The facing is reversed, so the marker looks the opposite way from the plug.
    slot->fx = effectsController->SpawnTarget(entity->WorldPosition(), entity->FacingDirection() * -1.0f);
}

Engine::GameObject* EntityBehaviourElectricAvenuePlugHit::TargetFx() const { return _targetFx->fx.get(); }

void EntityBehaviourElectricAvenuePlugHit::OnCollided(const CollisionInfo& collision) {
    // A plug that is already going must not be counted twice if another contact arrives in the
    // meantime.
    if (_brick.IsDestroying()) return;
    const IRigidbody* other = collision.Right.get();
    const bool isBall = dynamic_cast<const Ball*>(other) != nullptr;
    // The ball test accepts derived ball types, but the storm test compares the exact dynamic
    // type, so a class derived from ShardStorm would not count.
    const bool isStorm = other && typeid(*other) == typeid(ShardStorm);
    if (!isBall && !isStorm) return;
    // Everything below may end this behaviour (the plug dies last); what is
    // needed is held here.
    const std::shared_ptr<GameEntity> keep = GameEntityPtr();
    _brick.PlaySoundEvent(Audio::AudioEventId::BossesElectricAvenuePlugHitConnected);

    if (_entitiesFactory) {
        Engine::Transform* transform = _brick.TransformRef();
        const Engine::Quaternion rotation = transform ? transform->rotation() : Engine::Quaternion::identity();
        if (std::shared_ptr<Brick> loose = ElectricAvenueRig::ReplacePlug(
                *_entitiesFactory, _brick, BrickType::Node_ElectricAvenue_003, _brick.WorldPosition(), rotation)) {
            Engine::Rigidbody2D* from = _brick.Rigidbody2D();
            Engine::Rigidbody2D* to = loose->Rigidbody2D();
            // The loose plug carries on at the speed of the one it replaces, so the swap shows no
            // jump in motion.
            if (from && to) to->SetVelocity(from->velocity());
            // The loose brick is a leftover, so its vulnerability is set to zero.
            loose->SetVulnerability(0.0f);
        }
    }

    if (std::shared_ptr<Brick> body = _bricksController ? ElectricAvenueRig::FindBody(*_bricksController) : nullptr) {
        // This has to come before DropShield, which removes the beam behaviour from the body.
        if (auto beam = body->GetBehaviour<EntityBehaviourElectricAvenueFireBeam>()) beam->EndWeapon();
        if (auto counter = body->GetBehaviour<EntityBehaviourElectricAvenue>()) {
            const int was = counter->PlugsIn();
            counter->SetPlugsIn(was - 1);
            // Compares the count from before the hit, so the shield drops on the step from 1 to 0.
            // With three plugs the hits read 3, 2 and 1, and the third one opens the body.
            if (was == 1) DropShield(*body);
        }
    }
    // Comes last because it may end this behaviour, and the steps above still use its members.
    _brick.Destroy(true);
}

// Ends the shielded phase: the body stops following, moving, firing and aiming before its damage
// modifiers are raised.
void EntityBehaviourElectricAvenuePlugHit::DropShield(Brick& body) {
    body.RemoveBehaviour<EntityBehaviourFollowPlayerElectricAvenue>();
    body.RemoveBehaviour<EntityBehaviourSnakeMove>();
    body.RemoveBehaviour<EntityBehaviourElectricAvenueFireBeam>();
    body.RemoveBehaviour<EntityBehaviourLookAtPlayer>();
    body.SetDamageModifierShardStorm(kOpenDamageShardStorm);
    body.SetDamageModifierBall(kOpenDamageBall);
    body.SetDamageModifierShard(kOpenDamageShard);
    if (Engine::Animator* animator = body.AnimatorRef())
        AnimatorExtensions::PlayVitrelAnim(*animator, s_shieldDownAnim, kShieldLayer, 0.0f);
    if (_entitiesFactory) {
        // The power-up is released from the body's position, not from the plug that was hit.
        const LevelPowerupData drop(0, body.WorldPosition(), Engine::Vector3(), Engine::Vector3(1.0f, 1.0f, 1.0f));
        _entitiesFactory->CreateEntity(drop);
    }
    // The factory takes an owning pointer, which the plain reference has to recover from the body
    // itself.
    if (_behavioursFactory)
        _behavioursFactory->AddBehaviour(body.shared_from_this(), EntityBehaviourType::ElectricAvenueVolnerable, {});
}

void EntityBehaviourElectricAvenuePlugHit::Destroy() {
    _brick.Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenuePlugHit::OnCollided));
    // Covers both orders: a spawn still waiting sees the flag and creates nothing, while an effect
    // that already exists is handed back to the pool below.
    _targetFx->isCancelled = true;
    if (Engine::GameObject* fx = _targetFx->fx.get()) {
        if (auto* pool = Corvane::Core::ObjectPoolManager::Instance()) pool->DespawnGeneric(fx, -1);
        _targetFx->fx.reset();
    }
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
