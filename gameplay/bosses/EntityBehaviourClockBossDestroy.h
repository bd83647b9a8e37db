#pragma once
// The death of a clock part (the face or a hand). The part is kept out of
// the clearing of the level's bricks and held still; a frame later it plays
// "Death" with a continuous camera shake, and after the death's time either
// explodes in a slow-motion blow-up and goes when that ends (the face) or
// goes at once (a hand).
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBlowUpInSlowmotion;

class EntityBehaviourClockBossDestroy final : public EntityBehaviour {
public:
    EntityBehaviourClockBossDestroy(std::shared_ptr<GameEntity> gameEntity, Mirel::Common::IUpdateProvider* updateProvider,
                                    std::shared_ptr<EntityBehavioursFactory> behavioursFactory, float deathAnimTime,
                                    bool explode);

    void Destroy() override;

private:
    Base::Routine DestroyAnim();

    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Coroutine m_destroyAnim;
    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> _finalExplosion;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    float _deathAnimTime;
    bool _explode;
};

}  // namespace Vitrel::Gameplay::Behaviours
