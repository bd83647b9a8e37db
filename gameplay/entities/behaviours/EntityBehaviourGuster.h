#pragma once
// A brick that blows: every physics step from the end of its spawn animation
// it pushes default balls, fragments and other bricks lying in a cone along
// minus its right axis. The push fades to nothing at the cone's radius and
// at its edge; default balls are pushed harder and steered so the gust never
// brakes them. Bricks carrying the gust-immunity marker are left alone.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {
class Brick;
class GameEntity;
class LevelEntitiesController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourGuster final : public EntityBehaviour {
public:
    // The animator trigger of the blowing effect, set once the brick's
    // layer-0 state has played through.
    static const int GusterFx;

    // force is the authored strength (stored × 0.005 × 2.5); maxAngle in
    // degrees, either side of the blowing axis; maxRadiusForBallModifyer
    // scales the radius for default balls.
    EntityBehaviourGuster(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                          LevelEntitiesController* levelEntitiesController, float force, float maxRadius,
                          float maxAngle, float maxRadiusForBallModifyer);

    float Force() const { return _force; }
    // Radians.
    float MaxAngle() const { return _maxAngle; }
    bool IsGusterFXStarted() const { return _isGusterFXStarted; }

    void Destroy() override;

private:
    void OnFixedUpdate();
    void Blow(GameEntity& target, Engine::Vector3 axis) const;

    LevelEntitiesController* _levelEntitiesController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    float _force;
    float _maxRadius;
    float _maxRadiusForBallModifyer;
    float _maxAngle;
    Brick* _brick;
    bool _isGusterFXStarted = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
