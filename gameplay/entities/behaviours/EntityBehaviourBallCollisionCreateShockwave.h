#pragma once
// A player ball's small blast on the bricks around each contact. So far it
// holds only what bricks read of it as a damage dealer; the blast itself is
// not written yet.
#include <memory>

#include "gameplay/entities/Ball.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBallCollisionCreateShockwave final : public EntityBehaviourCollision<Ball, GameEntity>,
                                                          public IDamageDealer,
                                                          public Interface::IHavePlayerIndex {
public:
    explicit EntityBehaviourBallCollisionCreateShockwave(std::shared_ptr<GameEntity> ball)
        : EntityBehaviourCollision<Ball, GameEntity>(std::move(ball), {EntityBehaviourCollisionEventType::Enter}) {}
    int DamageAmount() const override { return m_damageAmount; }
    bool DealsShockwaveDamage() const override { return true; }
    // The ball's player.
    int PlayerIndex() const override {
        auto* owner = dynamic_cast<const Interface::IHavePlayerIndex*>(&gameEntity());
        return owner ? owner->PlayerIndex() : -1;
    }

protected:
    void OnCollision(const std::shared_ptr<Ball>&, const std::shared_ptr<GameEntity>&, Engine::Vector3, Engine::Vector3,
                     bool) override {}

private:
    int m_damageAmount = 0;
};

}  // namespace Vitrel::Gameplay::Behaviours
