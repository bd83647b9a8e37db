#pragma once
// One running shard storm of a bat. So far it holds its phase (the opening
// delay, then firing) and what a cancelled storm is asked: to end at its
// next step.
#include <memory>

#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourShardStorm final : public EntityBehaviour, public IShardStormRun {
public:
    explicit EntityBehaviourShardStorm(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}
    void RequireDestroy() override { m_isDestroyRequired = true; }
    bool IsDestroyRequired() const { return m_isDestroyRequired; }

    // Parts are being fired.
    bool IsStormActive = false;
    // The opening delay (the slow-down before the first parts) is running.
    bool IsDelayStarted = false;

private:
    bool m_isDestroyRequired = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
