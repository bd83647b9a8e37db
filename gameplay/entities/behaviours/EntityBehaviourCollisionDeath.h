#pragma once
// Shards and storm parts die on any contact but the bat's, at the end of the
// frame, so every contact of that frame still acts. Each contact starts its
// own end-of-frame destruction (the entity ignores all but the first); this
// behaviour's Destroy cancels the ones still waiting.
#include <memory>

#include "base/CancellationToken.h"
#include "base/Routine.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class ICoroutineProvider;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionDeath final : public EntityBehaviour {
public:
    EntityBehaviourCollisionDeath(std::shared_ptr<GameEntity> entity, Mirel::Common::ICoroutineProvider* coroutines);
    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);
    static Base::Routine DestroyAtEndOfFrame(std::weak_ptr<GameEntity> entity, Base::CancellationToken token);

    std::unique_ptr<Base::CancellationTokenSource> m_destroyCancellationTokenSource;
    Mirel::Common::ICoroutineProvider* m_coroutines;
};

}  // namespace Vitrel::Gameplay::Behaviours
