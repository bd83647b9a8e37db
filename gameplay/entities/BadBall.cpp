/*
 * Update re-aims the ball at Speed, adds the frame time to Lifetime and then runs the shared ball
 * update. Destroy takes the contact handler off again before the base class tears the ball down.
 */
#include "gameplay/entities/BadBall.h"

#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

BadBall::BadBall(std::shared_ptr<GameEntitiesBallsResources> ballsResources, BallType type, Engine::Vector3 position,
                 Engine::Transform* parent, Engine::Vector3 rotation, int pitHits, Gameplay::GameMode gameMode)
    : Ball(std::move(ballsResources), type, position, parent, rotation, Engine::Vector3(1, 1, 1), gameMode),
      PitHits(pitHits) {}

void BadBall::OnInitialised() {
    Ball::OnInitialised();
    Collided.Add(CollisionHandler(this, &BadBall::OnCollided));
}

void BadBall::Update() {
    if (IsDestroying() || !Rigidbody2D()) return;
    MoveWithConstantSpeed(Speed);
    Lifetime += Engine::Time::deltaTime();
    Ball::Update();
}

// With PitHits at 1, the first call lowers it to 0 and returns false, and the second destroys the
// ball.
bool BadBall::TryToDestroy() {
    if (PitHits > 0) {
        --PitHits;
        return false;
    }
    Destroy(true);
    --PitHits;
    return true;
}

void BadBall::Destroy(bool isIngame) {
    Collided.Remove(CollisionHandler(this, &BadBall::OnCollided));
    Ball::Destroy(isIngame);
}

}  // namespace Vitrel::Gameplay
