/*
 * Ties a ball to two level controllers: one decides whether Update does anything, the other
 * supplies the force that bends its path.
 */
#pragma once
// The bonus level's ball: bent toward the bats by a steered pull once the
// level has started.
#include "gameplay/entities/Ball.h"

namespace Vitrel::Gameplay {

class LevelController;
class LevelPhysicsController;

class BallBonus final : public Ball {
public:
    BallBonus(LevelPhysicsController* levelPhysicsController, LevelController* levelController,
              std::shared_ptr<GameEntitiesBallsResources> ballsResources, BallType type, Engine::Vector3 position,
              Engine::Vector3 rotation, Engine::Transform* parent, Gameplay::GameMode gameMode);

    float VortexModifier() const override { return 0.0f; }
    float GustModifier() const override { return 0.0f; }
    void Update() override;
    void Destroy(bool isIngame) override;

    // Starts from the ball data; a value near zero switches the pull off.
    float GravityForceMagnitude = 0.0f;

protected:
    void OnInitialised() override;

private:
    void OnCollided(const CollisionInfo& collision) { AddTrailCorner(collision); }

    // Neither controller is owned. Without this one the ball flies straight between contacts.
    LevelPhysicsController* _levelPhysicsController;
    LevelController* _levelController;
    // Kept from construction until OnInitialised can turn the visual.
    Engine::Vector3 m_rotation;
};

}  // namespace Vitrel::Gameplay
