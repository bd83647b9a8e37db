/*
 * Finds the bat nearest to a point by a single pass over the spawned bats and returns its facing
 * direction reversed.
 */
#include "gameplay/levels/LevelPhysicsController.h"

#include "gameplay/entities/BatsController.h"

namespace Vitrel::Gameplay::Levels {

Engine::Vector2 LevelPhysicsController::GetGravityForce(float x, float y) const {
    if (!_batsController) return {0.0f, 0.0f};
    const GameEntity* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& bat : _batsController->SpawnedReadonly()) {
        if (!bat) continue;
        const Engine::Vector3 at = bat->WorldPosition();
        const float dx = at.x - x;
        const float dy = at.y - y;
        // Left squared: the order of distances is the same without the root.
        const float distance = dx * dx + dy * dy;
        // Strictly nearer only: on a tie the earlier bat keeps the pull.
        if (!nearest || distance < nearestDistance) {
            nearest = bat.get();
            nearestDistance = distance;
        }
    }
    if (!nearest) return {0.0f, 0.0f};
    const Engine::Vector3 facing = nearest->FacingDirection();
    // A bat facing (0, 1) pulls towards (0, -1).
    return {-facing.x, -facing.y};
}

}  // namespace Vitrel::Gameplay::Levels
