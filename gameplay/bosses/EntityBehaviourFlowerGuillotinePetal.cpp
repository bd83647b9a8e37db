/*
 * Moves one petal by rewriting the y of its hinge's connected anchor, with x left alone. Init must
 * come first: it takes the joint, the signed speed and the target, and shuts off damage. Update is
 * then called step after step until it returns true, Retract swaps the goal for the starting y,
 * and Update is run again for the way back. SetVulnerable is a separate call that neither end of
 * the slide makes by itself.
 */
#include "gameplay/bosses/EntityBehaviourFlowerGuillotinePetal.h"

#include "engine/physics/HingeJoint2D.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/Brick.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// The ball and storm modifiers a guillotine gets back once it is in again.
constexpr float kVulnerableBall = 1.0f;
constexpr float kVulnerableShardStorm = 0.5f;
constexpr float kVulnerablePaddle = 1.0f;
// How far past the bat the slide aims.
constexpr float kBeyondPaddle = 10.0f;

}  // namespace

EntityBehaviourFlowerGuillotinePetal::EntityBehaviourFlowerGuillotinePetal(std::shared_ptr<Brick> brick)
    : EntityBehaviour(brick), _brick(std::move(brick)) {}

void EntityBehaviourFlowerGuillotinePetal::Init(float fireSpeed, float headToPaddleDistance,
                                                Engine::HingeJoint2D* joint) {
    _joint = joint;
    // Outward is negative y. With fireSpeed 20 and a distance of 30 the speed becomes -20 and the
    // target -40, whatever the origin was.
    guillotine_speed = -fireSpeed;
    guillotine_origin = joint ? joint->connectedAnchor().y : 0.0f;
    guillotine_target = -kBeyondPaddle - headToPaddleDistance;
    _brick->SetDamageModifierBall(0.0f);
    _brick->SetDamageModifierShardStorm(0.0f);
    _brick->SetDamageModifierPaddle(0.0f);
}

bool EntityBehaviourFlowerGuillotinePetal::Update(float timeDelta) {
    Engine::HingeJoint2D* joint = _joint.get();
    // A lost joint or body counts as arrival, so a caller waiting for true does not wait for ever.
    if (!joint || !joint->connectedBody()) return true;
    const float y = joint->connectedAnchor().y + guillotine_speed * timeDelta;
    // The sign of the speed picks the comparison, so one test serves both directions. At -39.9
    // with a step of -0.4, y would be -40.3; the anchor is set to exactly -40 instead.
    const bool reached = guillotine_speed > 0.0f ? y >= guillotine_target : y <= guillotine_target;
    SetJointLocalAnchorY(reached ? guillotine_target : y);
    return reached;
}

void EntityBehaviourFlowerGuillotinePetal::Retract() {
    guillotine_speed = -guillotine_speed;
    guillotine_target = guillotine_origin;
}

void EntityBehaviourFlowerGuillotinePetal::SetVulnerable(bool vulnerable) {
    _brick->SetDamageModifierBall(vulnerable ? kVulnerableBall : 0.0f);
    _brick->SetDamageModifierShardStorm(vulnerable ? kVulnerableShardStorm : 0.0f);
    _brick->SetDamageModifierPaddle(vulnerable ? kVulnerablePaddle : 0.0f);
    if (vulnerable && _brick->gameEntityMono()) _brick->SetCurrentHp(_brick->BrickData().InitialHp);
}

void EntityBehaviourFlowerGuillotinePetal::SetJointLocalAnchorY(float y) {
    if (Engine::HingeJoint2D* joint = _joint.get()) joint->SetConnectedAnchor({joint->connectedAnchor().x, y});
}

void EntityBehaviourFlowerGuillotinePetal::PlayAttackAnim() { Bosses::PlayState(*_brick, "Attack", 1); }

}  // namespace Vitrel::Gameplay::Behaviours
