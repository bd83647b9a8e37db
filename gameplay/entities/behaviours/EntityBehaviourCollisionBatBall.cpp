/*
 * Steers a ball off the bat by replacing the direction of its velocity, then hands out effects,
 * score, rumble and power. The new direction depends only on where the ball is relative to a point
 * on the bat's local x axis, not on the direction it came from. The bounce itself is static and
 * needs just two entities, so other rules can use it without an instance.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBall.h"

#include <typeinfo>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Quaternion.h"
#include "gameplay/entities/BallBonus.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/effects/EffectsController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
// Degrees about z. The physics body is preferred, the physical transform is the fallback, and an
// entity with neither counts as unrotated.
float BatRotation(const GameEntity& bat) {
    if (Engine::Rigidbody2D* body = bat.Rigidbody2D()) return body->rotation();
    Engine::Transform* physical = bat.Physical();
    return physical ? physical->eulerAngles().z : 0.0f;
}

// Used in pairs: a negative angle brings a world vector into the bat's frame, the positive one
// takes it back.
Engine::Vector3 Rz(float degrees, Engine::Vector3 v) { return Engine::Quaternion::Euler(0.0f, 0.0f, degrees) * v; }
}  // namespace

EntityBehaviourCollisionBatBall::EntityBehaviourCollisionBatBall(std::shared_ptr<Bat> bat, IScoreController* score,
                                                                 PowerController* power, IRumbleController* rumble,
                                                                 EffectsController* effects,
                                                                 LevelController* levelController)
    : EntityBehaviourCollision<Bat, Ball>(std::move(bat), {EntityBehaviourCollisionEventType::Enter}),
      m_scoreController(score), m_powerController(power), m_rumbleController(rumble), m_effectsController(effects),
      m_isCoopMode(levelController && GameModeExtensions::IsCoop(levelController->GameMode())) {}

Engine::Vector3 EntityBehaviourCollisionBatBall::GetBatDeflectionOrigin(const GameEntity& bat) {
    return bat.WorldPosition() + Rz(BatRotation(bat), Engine::Vector3(20.0f, 0.0f, 0.0f));
}

// For an unrotated bat, an object 20 in front of the origin and 15 to the side has l = (-0.8,
// 0.6). Scaling gives (-2.8, 2.1), squaring the side part gives 4.41, so it leaves about 58
// degrees off the centre line instead of 37. Level with the centre, y is 0 and it goes straight
// back.
void EntityBehaviourCollisionBatBall::BounceObjectOffBatShape(const GameEntity& bat, GameEntity& obj) {
    Engine::Rigidbody2D* body = obj.Rigidbody2D();
    if (!body) return;
    const float rotation = BatRotation(bat);
    Engine::Vector3 r = obj.WorldPosition() - GetBatDeflectionOrigin(bat);
    // Keeps a difference in depth from shortening the sideways and forward parts when the vector
    // is normalised.
    r.z = 0.0f;
    const Engine::Vector3 l = Rz(-rotation, r).normalized();
    const float x = 3.5f * l.x;
    const float y = 3.5f * l.y;
    const float z = 3.5f * l.z;
    // Squaring loses the sign, so it is put back to keep the object on its own side. Scaled values
    // below 1 shrink and those above 1 grow, which is what flattens the middle and bends the ends.
    const float bent = y >= 0.0f ? y * y : -y * y;
    const Engine::Vector3 d = Rz(rotation, Engine::Vector3(x, bent, z)).normalized();
    const float speed = body->velocity().magnitude();
    body->SetVelocity(Engine::Vector2(d.x * speed, d.y * speed));
}

void EntityBehaviourCollisionBatBall::OnCollision(const std::shared_ptr<Bat>& bat, const std::shared_ptr<Ball>& ball,
                                                  Engine::Vector3 position, Engine::Vector3 normal,
                                                  bool collisionResponded) {
    // A co-op ball passes through the bat the engine let it through.
    if (m_isCoopMode && !collisionResponded) return;
    if (m_effectsController) m_effectsController->SpawnBallOnBatImpact(position, normal);
    BounceObjectOffBatShape(*bat, *ball);
    bat->PlayAnimBallReflect();

    const int player = bat->PlayerIndex();
    // Matches the exact class, which makes the static_cast below valid. A class derived from
    // BallBonus would take the other branch.
    if (typeid(*ball) == typeid(BallBonus)) {
        auto& bonus = static_cast<BallBonus&>(*ball);
        bonus.Speed += BonusBallSpeedGain;
        bonus.GravityForceMagnitude += BonusBallGravityGain;
        if (m_scoreController) m_scoreController->AddScoreBonusBallBounce(player, BonusBallBounceScore);
        if (m_rumbleController) m_rumbleController->StartRumble(-1, RumblePattern::BonusBallContact);
    } else {
        if (m_scoreController) m_scoreController->IncrementStatistics(GameStatistics::Counted::BALL_HITS_BAT);
        if (m_rumbleController) m_rumbleController->StartRumble(player, RumblePattern::BatBallCollision);
        ball->SetPlayerIndex(player);
    }
    // Given for both kinds of ball, after the bounce.
    if (m_powerController) m_powerController->AddPower(player, PowerPerBounce);
}

}  // namespace Vitrel::Gameplay::Behaviours
