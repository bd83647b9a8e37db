#pragma once
// A player ball's small blast: each time the ball begins touching anything,
// every live brick within the radius of the contact point takes 2 damage
// (scaled by its shockwave modifier) for the ball's player, on top of the
// ball's own hit. An impact effect shows unless the other side is a ball.
#include <memory>

#include "gameplay/entities/Ball.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel::Gameplay {
class BricksController;
class EffectsController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBallCollisionCreateShockwave final : public EntityBehaviourCollision<Ball, GameEntity>,
                                                          public IDamageDealer,
                                                          public Interface::IHavePlayerIndex {
public:
    static constexpr int Damage = 2;

    // The services may be null (no blast, no effect).
    EntityBehaviourBallCollisionCreateShockwave(std::shared_ptr<GameEntity> ball, BricksController* bricksController,
                                                EffectsController* effectsController, float radius);

    int DamageAmount() const override { return Damage; }
    bool DealsShockwaveDamage() const override { return true; }
    // The player of the ball at its latest contact.
    int PlayerIndex() const override { return m_playerIndex; }

protected:
    void OnCollision(const std::shared_ptr<Ball>& ball, const std::shared_ptr<GameEntity>& other,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    BricksController* _bricksController;
    EffectsController* _particlesController;
    float _radius;
    int m_playerIndex;
};

}  // namespace Vitrel::Gameplay::Behaviours
