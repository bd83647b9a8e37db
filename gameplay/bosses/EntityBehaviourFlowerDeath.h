#pragma once
// The flower head's death, added when the head is destroyed in game. The
// head survives that destruction; the death layer takes over its animator,
// the other bricks are cleared, the balls celebrate and player one's shard
// storm ends; after the death animation the head explodes in slow motion
// and, when that ends, goes.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class EntityBehavioursFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFlowerDeath final : public EntityBehaviour {
public:
    static constexpr float _deathAnimTime = 2.02f;
    static constexpr float kClearingSeconds = 1.01f;

    // Any service may be null; its step is then skipped. Without a factory
    // the head goes when it would blow up.
    EntityBehaviourFlowerDeath(std::shared_ptr<Brick> head, Bosses::DeathServices services,
                               Mirel::Common::IUpdateProvider* updateProvider,
                               std::shared_ptr<EntityBehavioursFactory> behavioursFactory);
    void Destroy() override;

private:
    Base::Routine Death();

    std::shared_ptr<Brick> _head;
    Bosses::DeathServices _services;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Engine::Coroutine m_death;
};

}  // namespace Vitrel::Gameplay::Behaviours
