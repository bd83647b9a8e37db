#pragma once
// The point the world's cameras follow: the centre of the box around the
// tracked entities (balls, bats and bricks of the level). Retired balls,
// bricks that opt out of camera tracking and destroyed entities leave it.
#include <memory>
#include <vector>

#include "engine/runtime/Vector2.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/GameEntityController.h"

namespace Vitrel::Gameplay {

class Ball;
class Brick;

class CenterOfMass {
public:
    CenterOfMass() = default;
    // Lets go of the tracked entities; the controllers must be left with
    // Destroy while they still exist.
    ~CenterOfMass() { UntrackAll(); }
    CenterOfMass(const CenterOfMass&) = delete;
    CenterOfMass& operator=(const CenterOfMass&) = delete;

    // Tracks every entity each controller has spawned and will spawn.
    void SetTrackToControllers(const std::vector<GameEntityController*>& controllers);
    void TrackEntity(const std::shared_ptr<GameEntity>& entity);
    // The centre of the tracked entities' bounding box; (0, 0) without any.
    Engine::Vector2 GetMassCenter() const;
    Engine::Vector2 AnchorMassCenter() const { return _anchorMassCenter; }
    int TrackedCount() const { return static_cast<int>(_gameEntities.size()); }
    // Stops listening to the controllers and the tracked entities.
    void Destroy();

private:
    void Untrack(GameEntity* entity);
    void UntrackAll() {
        while (!_gameEntities.empty()) Untrack(_gameEntities.back().get());
    }
    void OnBallTypeChange(Ball* ball, BallType type);
    void OnCameraTrackingDisabled(Brick* brick, bool enabled);
    void OnDestroyed(IDestroyable* entity, bool isIngame);

    std::vector<GameEntityController*> _controllers;
    std::vector<std::shared_ptr<GameEntity>> _gameEntities;  // a set: each entity once
    Engine::Vector2 _anchorMassCenter;
};

}  // namespace Vitrel::Gameplay
