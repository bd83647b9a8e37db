/*
 * Turns a ball's contact into an area hit: it notes the ball's player, shows the effect and then
 * hits the bricks near the contact point. The behaviour passes itself to the bricks as the dealer,
 * so its damage and player index must be right before the walk begins.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBallCollisionCreateShockwave.h"

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/effects/EffectsController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourBallCollisionCreateShockwave::EntityBehaviourBallCollisionCreateShockwave(
    std::shared_ptr<GameEntity> ball, BricksController* bricksController, EffectsController* effectsController,
    float radius)
    : EntityBehaviourCollision<Ball, GameEntity>(std::move(ball), {EntityBehaviourCollisionEventType::Enter}),
      _bricksController(bricksController),
      _particlesController(effectsController),
      _radius(radius),
      m_playerIndex(-1) {
    // Gives a usable index before the first contact; it stays -1 when the entity has no player
    // index.
    if (auto* owner = dynamic_cast<const Interface::IHavePlayerIndex*>(&gameEntity())) m_playerIndex = owner->PlayerIndex();
}

void EntityBehaviourBallCollisionCreateShockwave::OnCollision(const std::shared_ptr<Ball>& ball,
                                                              const std::shared_ptr<GameEntity>& other,
                                                              Engine::Vector3 position, Engine::Vector3, bool) {
    m_playerIndex = ball->PlayerIndex();
    if (_particlesController && !dynamic_cast<Ball*>(other.get())) _particlesController->SpawnBallImpact(position);
    if (!_bricksController) return;
    // A copy: bricks killed here leave the list later, but a walk must not
    // depend on it.
    for (const std::shared_ptr<GameEntity>& entity : _bricksController->SpawnedReadonly()) {
        auto* brick = dynamic_cast<Brick*>(entity.get());
        if (!brick || brick->IsDestroying()) continue;
        // The distance runs to the brick's position, not its edge, and the limit is inclusive:
        // with a radius of 10, a brick 10 away is hit and one 10.5 away is not.
        if (Engine::Vector3::Distance(brick->WorldPosition(), position) <= _radius) brick->HitBrick(this);
    }
}

}  // namespace Vitrel::Gameplay::Behaviours
