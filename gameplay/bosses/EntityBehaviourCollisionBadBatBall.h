#pragma once
// Balls hitting an enemy bat: the ball bounces off the bat's curved face as
// off a player's bat, and a player's ball makes the bat gust for a while
// (its gust effect plays and it blows like a blowing brick); each new hit
// restarts that time. A wall contact stops the bat.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Engine {
class ParticleSystem;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class EffectsController;
class EntityBehavioursFactory;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionBadBatBall final : public EntityBehaviourCollision<Brick, GameEntity> {
public:
    // Any service may be null: without a provider or a factory no gust.
    EntityBehaviourCollisionBadBatBall(std::shared_ptr<Brick> gameEntity, float gusterDelay,
                                       Mirel::Common::IUpdateProvider* updateProvider,
                                       EffectsController* effectsController,
                                       std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory);

    bool IsGusting() const { return static_cast<bool>(m_guster); }
    void Destroy() override;

protected:
    void OnCollision(const std::shared_ptr<Brick>& bat, const std::shared_ptr<GameEntity>& other,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    Base::Routine GusterBehaviour();
    // The bat's gust effect's particles, or null without one.
    Engine::ParticleSystem* GustParticles() const;
    void StopGust();

    Engine::Coroutine m_guster;
    float _gusterDelay;
    Mirel::Common::IUpdateProvider* _updateProvider;
    EffectsController* _effectsController;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
};

}  // namespace Vitrel::Gameplay::Behaviours
