#pragma once
// Two balls that touch while moving the same way (within 40 degrees, or
// either at rest) merge into one double ball: both take the sum of their
// directions times the first ball's speed, and one collider grows to three
// times its radius, set back along the motion. The pair splits again when
// the halves drift apart. A double ball ploughs through bombs and dead
// bricks and bounces off living ones.
//
// Merging rides on the balls' trigger colliders (on each ball's root, where
// its entity component is); it follows the ball to the new scene component
// when the ball changes type.
#include <memory>

#include "engine/runtime/Ref.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Engine {
class Collider2D;
}
namespace Vitrel::Gameplay {
class Ball;
class GameEntityMono;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourDoubleBall final : public EntityBehaviour {
public:
    static constexpr float MergeAngleMax = 40.0f;
    static constexpr float SplitAngleMin = 1.0f;
    static constexpr float ColliderScale = 3.0f;
    static constexpr float ColliderOffset = -0.74f;

    explicit EntityBehaviourDoubleBall(std::shared_ptr<GameEntity> entity);
    void Destroy() override;

private:
    // Moves the trigger listeners to `mono` (null: drops them).
    void ListenTo(GameEntityMono* mono);
    void OnBallTypeChange(Ball* ball, BallType type);
    void OnTriggerEntered(Engine::Collider2D* other);
    void OnTriggerExited(Engine::Collider2D* other);
    void OnCollided(const CollisionInfo& collision);
    // The ball bound to the other collider's scene object, or null.
    static std::shared_ptr<Ball> BallOf(Engine::Collider2D* other);

    Engine::Ref<GameEntityMono> m_mono;
};

}  // namespace Vitrel::Gameplay::Behaviours
