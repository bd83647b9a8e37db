#pragma once
// A storm part's impact effect at every contact but the bat's, taken from
// the generic pool beside the part.
#include <memory>

#include "engine/runtime/Ref.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Engine {
class GameObject;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionShardStormAny final : public EntityBehaviourCollision<GameEntity, GameEntity> {
public:
    EntityBehaviourCollisionShardStormAny(std::shared_ptr<GameEntity> part, Engine::GameObject* impactTemplate);

protected:
    void OnCollision(const std::shared_ptr<GameEntity>& part, const std::shared_ptr<GameEntity>& other,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    Engine::Ref<Engine::GameObject> m_impactTemplate;
};

}  // namespace Vitrel::Gameplay::Behaviours
