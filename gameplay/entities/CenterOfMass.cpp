/*
 * Keeps a list of entities that follows their lifetime through events and computes the centre of
 * their positions on request. Controllers announce new entities, which are subscribed to and
 * stored; a ball's retirement, a brick's opt-out or a destruction then leads back to one removal
 * routine. That routine undoes exactly the subscriptions made on entry, so the two have to change
 * together.
 */
#include "gameplay/entities/CenterOfMass.h"

#include <algorithm>
#include <limits>

#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"

namespace Vitrel::Gameplay {

void CenterOfMass::SetTrackToControllers(const std::vector<GameEntityController*>& controllers) {
    _controllers = controllers;
    for (GameEntityController* controller : _controllers) {
        if (!controller) continue;
        for (const auto& entity : controller->SpawnedReadonly()) TrackEntity(entity);
        controller->EntitySpawned.Add(
            Base::Delegate<void(const std::shared_ptr<GameEntity>&)>(this, &CenterOfMass::TrackEntity));
    }
    // Measured once, after the existing entities are in; later spawns and removals do not move the
    // anchor.
    _anchorMassCenter = GetMassCenter();
}

void CenterOfMass::TrackEntity(const std::shared_ptr<GameEntity>& entity) {
    if (!entity || entity->IsDestroying()) return;
    // A second entry would also subscribe the handlers twice, while Untrack removes one entry.
    if (std::find(_gameEntities.begin(), _gameEntities.end(), entity) != _gameEntities.end()) return;
    if (auto* ball = dynamic_cast<Ball*>(entity.get()))
        ball->OnBallTypeChange.Add(Base::Delegate<void(Ball*, BallType)>(this, &CenterOfMass::OnBallTypeChange));
    if (auto* brick = dynamic_cast<Brick*>(entity.get()))
        brick->CameraTrackingDisabled.Add(
            Base::Delegate<void(Brick*, bool)>(this, &CenterOfMass::OnCameraTrackingDisabled));
    entity->Destroyed.Add(IDestroyable::DestroyHandler(this, &CenterOfMass::OnDestroyed));
    _gameEntities.push_back(entity);
}

// Delegates are matched by object and method, so freshly built ones remove those added in
// TrackEntity. An entity that is not in the list is ignored.
void CenterOfMass::Untrack(GameEntity* entity) {
    auto it = std::find_if(_gameEntities.begin(), _gameEntities.end(),
                           [entity](const auto& tracked) { return tracked.get() == entity; });
    if (it == _gameEntities.end()) return;
    if (auto* ball = dynamic_cast<Ball*>(entity))
        ball->OnBallTypeChange.Remove(Base::Delegate<void(Ball*, BallType)>(this, &CenterOfMass::OnBallTypeChange));
    if (auto* brick = dynamic_cast<Brick*>(entity))
        brick->CameraTrackingDisabled.Remove(
            Base::Delegate<void(Brick*, bool)>(this, &CenterOfMass::OnCameraTrackingDisabled));
    entity->Destroyed.Remove(IDestroyable::DestroyHandler(this, &CenterOfMass::OnDestroyed));
    // Erased last because this entry may hold the last reference to the entity, which the lines
    // above still use.
    _gameEntities.erase(it);
}

void CenterOfMass::OnBallTypeChange(Ball* ball, BallType type) {
    if (type == BallType::Node_Node_BallRetrieval_001) Untrack(ball);
}

void CenterOfMass::OnCameraTrackingDisabled(Brick* brick, bool enabled) {
    // Untracking also drops this handler, so switching tracking back on later does not bring the
    // brick back by itself.
    if (!enabled) Untrack(brick);
}

void CenterOfMass::OnDestroyed(IDestroyable* entity, bool) {
    if (auto* gameEntity = dynamic_cast<GameEntity*>(entity)) Untrack(gameEntity);
}

Engine::Vector2 CenterOfMass::GetMassCenter() const {
    // Without this exit the infinite start values would be added together and give NaN.
    if (_gameEntities.empty()) return Engine::Vector2();
    float minX = std::numeric_limits<float>::infinity(), minY = minX;
    float maxX = -std::numeric_limits<float>::infinity(), maxY = maxX;
    for (const auto& entity : _gameEntities) {
        const Engine::Vector3 p = entity->WorldPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The middle of the extremes, not the average: x positions 0, 1 and 10 give 5, so a crowd on
    // one side does not pull the point towards it.
    return Engine::Vector2((minX + maxX) / 2.0f, (minY + maxY) / 2.0f);
}

void CenterOfMass::Destroy() {
    for (GameEntityController* controller : _controllers)
        if (controller)
            controller->EntitySpawned.Remove(
                Base::Delegate<void(const std::shared_ptr<GameEntity>&)>(this, &CenterOfMass::TrackEntity));
    _controllers.clear();
    UntrackAll();
}

}  // namespace Vitrel::Gameplay
