#pragma once
// The heavy ball's rule: it ploughs on through every brick it kills instead
// of bouncing off it; a brick that survives the hit bounces it as usual.
// The ball-brick rule comes first on every ball, so a brick killed by this
// very contact already counts as dead. Balls find it by its IUnstoppable
// mark when they change type.
#include <memory>

#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IUnstoppable.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourUnstoppable final : public EntityBehaviour, public IUnstoppable {
public:
    explicit EntityBehaviourUnstoppable(std::shared_ptr<GameEntity> entity);
    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);
};

}  // namespace Vitrel::Gameplay::Behaviours
