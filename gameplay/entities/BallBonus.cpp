/*
 * Pulls the ball with the level's gravity at its position, then restores its constant speed, so
 * the pull changes its direction and not its pace. The handler added in OnInitialised is removed
 * in Destroy.
 */
#include "gameplay/entities/BallBonus.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelPhysicsController.h"
#include "gameplay/entities/PerpendicularForce.h"

namespace Vitrel::Gameplay {

BallBonus::BallBonus(LevelPhysicsController* levelPhysicsController, LevelController* levelController,
                     std::shared_ptr<GameEntitiesBallsResources> ballsResources, BallType type,
                     Engine::Vector3 position, Engine::Vector3 rotation, Engine::Transform* parent,
                     Gameplay::GameMode gameMode)
    : Ball(std::move(ballsResources), type, position, parent, rotation, Engine::Vector3(1, 1, 1), gameMode),
      _levelPhysicsController(levelPhysicsController),
      _levelController(levelController),
      m_rotation(rotation) {
    GravityForceMagnitude = static_cast<float>(ballData().GravityMagnitude);
}

void BallBonus::OnInitialised() {
    Ball::OnInitialised();
    // MoveWithConstantSpeed reads the heading from the visual when the body is at rest, so this
    // rotation sets the launch direction. With no rotation the right axis is (1, 0, 0) and the
    // ball leaves toward negative x.
    if (Engine::Transform* visual = Visual()) visual->SetRotation(Engine::Quaternion::Euler(m_rotation));
    Collided.Add(CollisionHandler(this, &BallBonus::OnCollided));
}

void BallBonus::Update() {
    // Until the level starts, neither the motion nor the base update runs.
    if (!_levelController || !_levelController->IsLevelStarted()) return;
    Engine::Rigidbody2D* body = Rigidbody2D();
    if (body && std::abs(GravityForceMagnitude) > 0.00001f && _levelPhysicsController) {
        const Engine::Vector3 at = WorldPosition();
        const Engine::Vector2 g = _levelPhysicsController->GetGravityForce(at.x, at.y);
        const Engine::Vector3 f =
            CalculatePerpendicularForce(*this, Engine::Vector3(g.x, g.y, 0.0f) * GravityForceMagnitude);
        body->AddForce(Engine::Vector2(f.x * 0.005f * 10.0f, f.y * 0.005f * 10.0f));
    }
    // Comes after the pull and runs even when the pull was skipped, so the ball keeps its speed
    // without gravity.
    MoveWithConstantSpeed(Speed);
    Ball::Update();
}

void BallBonus::Destroy(bool isIngame) {
    Collided.Remove(CollisionHandler(this, &BallBonus::OnCollided));
    Ball::Destroy(isIngame);
}

}  // namespace Vitrel::Gameplay
