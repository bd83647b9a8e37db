/*
 * Entering a trigger merges two balls, leaving it splits them, and a collision handler lets a
 * merged ball go through certain bricks. The state shared by the pair is IsDoubleBall on both
 * balls: merging needs both flags clear and splitting needs both set, so once one ball's handler
 * has changed them, the same event on the other ball does nothing. Trigger handlers sit on the
 * scene component and move with it, while the type-change and collision handlers stay on the
 * entity.
 */
#include "gameplay/entities/behaviours/EntityBehaviourDoubleBall.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/behaviours/PassThrough.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

using ColliderHandler = Base::Delegate<void(Engine::Collider2D*)>;
using TypeChangeHandler = Base::Delegate<void(Ball*, BallType)>;

// A ball without a body gives a zero vector, which AngleBetween reports as -1.
Engine::Vector2 Direction(const Ball& ball) {
    const Engine::Rigidbody2D* body = ball.Rigidbody2D();
    return body ? body->velocity().normalized() : Engine::Vector2();
}

// Degrees between two directions; negative when either has no length.
float AngleBetween(Engine::Vector3 a, Engine::Vector3 b) {
    // The -1 is below both angle limits, so callers need no special case: on entering it passes
    // the merge test, and on leaving it keeps a close pair together.
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-15f) return -1.0f;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    const float cosine = std::clamp(Engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * Engine::Mathf::Rad2Deg;
}

}  // namespace

EntityBehaviourDoubleBall::EntityBehaviourDoubleBall(std::shared_ptr<GameEntity> entity)
    : EntityBehaviour(std::move(entity)) {
    ListenTo(gameEntity().gameEntityMono());
    if (auto* ball = dynamic_cast<Ball*>(&gameEntity()))
        ball->OnBallTypeChange.Add(TypeChangeHandler(this, &EntityBehaviourDoubleBall::OnBallTypeChange));
    gameEntity().Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourDoubleBall::OnCollided));
}

// The old component is unhooked first, so a repeated call with the same component still leaves one
// subscription rather than two.
void EntityBehaviourDoubleBall::ListenTo(GameEntityMono* mono) {
    if (GameEntityMono* old = m_mono.get()) {
        old->TriggerEntered.Remove(ColliderHandler(this, &EntityBehaviourDoubleBall::OnTriggerEntered));
        old->TriggerExited.Remove(ColliderHandler(this, &EntityBehaviourDoubleBall::OnTriggerExited));
    }
    m_mono = mono;
    if (mono) {
        mono->TriggerEntered.Add(ColliderHandler(this, &EntityBehaviourDoubleBall::OnTriggerEntered));
        mono->TriggerExited.Add(ColliderHandler(this, &EntityBehaviourDoubleBall::OnTriggerExited));
    }
}

// A type change swaps the ball's scene object: the old one goes back to the
// pool (and may serve another ball), so the triggers to hear are the new one's.
void EntityBehaviourDoubleBall::OnBallTypeChange(Ball* ball, BallType) { ListenTo(ball->gameEntityMono()); }

// Looks only on the collider's own game object; the cast then turns bricks and other entities that
// are not balls into null.
std::shared_ptr<Ball> EntityBehaviourDoubleBall::BallOf(Engine::Collider2D* other) {
    if (!other) return nullptr;
    auto* mono = other->gameObject()->GetComponent<GameEntityMono>();
    return mono ? std::dynamic_pointer_cast<Ball>(mono->GameEntity()) : nullptr;
}

void EntityBehaviourDoubleBall::OnTriggerEntered(Engine::Collider2D* other) {
    auto* own = dynamic_cast<Ball*>(&gameEntity());
    std::shared_ptr<Ball> theirs = BallOf(other);
    // Both must still be single, so a double ball cannot take in a third.
    if (!own || !theirs || !own->gameEntityMono() || own->IsDoubleBall() || theirs->IsDoubleBall()) return;
    const Engine::Vector2 d1 = Direction(*own), d2 = Direction(*theirs);
    const float angle = AngleBetween({d1.x, d1.y, 0.0f}, {d2.x, d2.y, 0.0f});
    if (angle > MergeAngleMax) return;
    // The directions are added, not averaged, so the pair speeds up: with Speed 10, two parallel
    // balls get 20, and two that are 40 degrees apart get about 18.8.
    const Engine::Vector2 velocity = (d1 + d2) * own->Speed;
    for (Ball* ball : {own, theirs.get()})
        if (Engine::Rigidbody2D* body = ball->Rigidbody2D()) body->SetVelocity(velocity);
    if (!theirs->HasCollider()) return;
    // Only the other ball's collider grows. A default radius of 0.1 becomes 0.3, and its offset
    // along x becomes -0.74 × 0.3, about -0.22.
    const float radius = theirs->DefaultColliderRadius() * ColliderScale;
    theirs->SetColliderRadius(radius);
    theirs->SetColliderOffset({ColliderOffset * radius, 0.0f});
    own->SetIsDoubleBall(true);
    theirs->SetIsDoubleBall(true);
}

void EntityBehaviourDoubleBall::OnTriggerExited(Engine::Collider2D* other) {
    auto* own = dynamic_cast<Ball*>(&gameEntity());
    std::shared_ptr<Ball> theirs = BallOf(other);
    if (!own || !theirs || !own->IsDoubleBall() || !theirs->IsDoubleBall()) return;
    const float distance = Engine::Vector3::Distance(own->WorldPosition(), theirs->WorldPosition());
    // Leaving the trigger is not enough while the centres are close: with a default radius of 0.1,
    // balls less than 0.3 apart split only if their facings differ by at least 1 degree. Farther
    // apart they split whatever the angle.
    if (distance < own->DefaultColliderRadius() * ColliderScale) {
        const float angle = AngleBetween(own->FacingDirection(), theirs->FacingDirection());
        if (angle < SplitAngleMin) return;  // no facing, or still side by side
    }
    if (theirs->HasCollider()) {
        theirs->SetColliderRadius(theirs->DefaultColliderRadius());
        theirs->SetColliderOffset({0.0f, 0.0f});
    }
    own->SetIsDoubleBall(false);
    theirs->SetIsDoubleBall(false);
}

void EntityBehaviourDoubleBall::OnCollided(const CollisionInfo& collision) {
    auto* own = dynamic_cast<Ball*>(&gameEntity());
    auto* brick = dynamic_cast<Brick*>(collision.Right.get());
    if (!own || !own->IsDoubleBall() || !brick) return;
    // The type test lets that kind of brick be passed through whatever hit points it has left.
    if (brick->CurrentHp() <= 0.0f || brick->Type() == BrickType::Node_Brick_020) PassThrough(gameEntity());
}

void EntityBehaviourDoubleBall::Destroy() {
    // Drops the trigger handlers from whichever component the last type change left in m_mono.
    ListenTo(nullptr);
    if (auto* ball = dynamic_cast<Ball*>(&gameEntity()))
        ball->OnBallTypeChange.Remove(TypeChangeHandler(this, &EntityBehaviourDoubleBall::OnBallTypeChange));
    gameEntity().Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourDoubleBall::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
