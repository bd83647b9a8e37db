/*
 * Runs on the fixed update from construction until Destroy. Each step first waits for the brick to
 * have its scene object and a finished spawn animation, then starts the blowing effect once, then
 * walks the live entities and hands the accepted ones to Blow. Blow alone decides by distance and
 * angle whether a target lies in the cone, and turns both into a force on its body. Starting the
 * effect and blowing are independent, so the push does not wait for the trigger.
 */
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/PerpendicularForce.h"
#include "gameplay/entities/behaviours/EntityBehaviourRemoveGustVortexEffect.h"
#include "gameplay/entities/behaviours/LiveEntities.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

// Default balls are pushed six times harder (and six times again once
// steered).
constexpr float BallForceFactor = 6.0f;

// The casts also accept derived types. The marker is looked up for bricks only, so it gives a ball
// or a fragment no immunity.
bool IsTarget(const GameEntity& entity) {
    if (dynamic_cast<const BallDefault*>(&entity) || dynamic_cast<const Fragment*>(&entity)) return true;
    return dynamic_cast<const Brick*>(&entity) && !entity.ContainsBehaviour<EntityBehaviourRemoveGustVortexEffect>();
}

}  // namespace

const int EntityBehaviourGuster::GusterFx = Engine::Animator::StringToHash("GusterFX");

// An authored force of 80 is stored as 80 × 0.005 × 2.5 = 1.0, and an angle of 90 degrees as about
// 1.571 radians, ready to compare with the result of acos.
EntityBehaviourGuster::EntityBehaviourGuster(std::shared_ptr<Brick> brick,
                                             Mirel::Common::IUpdateProvider* updateProvider,
                                             LevelEntitiesController* levelEntitiesController, float force,
                                             float maxRadius, float maxAngle, float maxRadiusForBallModifyer)
    : EntityBehaviour(brick),
      _levelEntitiesController(levelEntitiesController),
      _updateProvider(updateProvider),
      _force(force * 0.005f * 2.5f),
      _maxRadius(maxRadius),
      _maxRadiusForBallModifyer(maxRadiusForBallModifyer),
      _maxAngle(maxAngle / 360.0f * 2.0f * std::numbers::pi_v<float>),
      _brick(brick.get()) {
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourGuster::OnFixedUpdate));
}

void EntityBehaviourGuster::OnFixedUpdate() {
    if (!_brick->gameEntityMono() || !_brick->IsSpawnAnimPlayed) return;
    if (!_isGusterFXStarted) {
        Engine::Animator* animator = _brick->AnimatorRef();
        // A normalizedTime of 1 means the state has played through once. Without an animator the
        // flag stays false and the test repeats each step.
        if (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
            animator->SetTrigger(GusterFx);
            _isGusterFXStarted = true;
        }
    }
    if (!_levelEntitiesController) return;
    Engine::Transform* transform = _brick->TransformRef();
    if (!transform) return;
    const Engine::Vector3 axis = -transform->right();
    ForEachLiveEntity(*_levelEntitiesController, [&](const std::shared_ptr<GameEntity>& target) {
        if (target.get() != _brick && IsTarget(*target)) Blow(*target, axis);
    });
}

void EntityBehaviourGuster::Blow(GameEntity& target, Engine::Vector3 axis) const {
    Engine::Rigidbody2D* body = target.Rigidbody2D();
    if (!body) return;
    const bool isBall = dynamic_cast<const BallDefault*>(&target) != nullptr;
    const float radius = isBall ? _maxRadius * _maxRadiusForBallModifyer : _maxRadius;
    const Engine::Vector3 offset = target.WorldPosition() - _brick->WorldPosition();
    const float d = offset.magnitude();
    // Beyond the radius the falloff below would turn negative and pull. At almost no distance
    // there is no direction to divide out.
    if (d > radius || d < 0.0001f) return;
    const Engine::Vector3 dir = offset / d;
    // Rounding can carry the dot product just past 1, where acos returns NaN, hence the clamp.
    const float theta = std::acos(std::clamp(Engine::Vector3::Dot(dir, axis), -1.0f, 1.0f));
    if (theta > _maxAngle) return;
    const float f = isBall ? _force * BallForceFactor : _force;
    // A cone of no width still blows straight along its axis (and never
    // divides by zero).
    const float edge = _maxAngle > 0.0f ? 1.0f - theta / _maxAngle : 1.0f;
    // Both falloffs are linear and multiply. With a stored force of 1, radius 10, distance 5, a
    // maximum angle of 90 degrees and a target 45 degrees off the axis, a brick gets 1 × 0.5 × 0.5
    // = 0.25. At the same relative distance a ball has 1.5 before steering.
    Engine::Vector3 push = dir * (f * (1.0f - d / radius) * edge);
    if (isBall) push = CalculatePerpendicularForce(target, push) * BallForceFactor;
    body->AddForce(Engine::Vector2(push.x, push.y), Engine::ForceMode2D::Force);
}

void EntityBehaviourGuster::Destroy() {
    // A repeated call ends here, so the handler is taken off the update once.
    if (IsDestroyed()) return;
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourGuster::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
