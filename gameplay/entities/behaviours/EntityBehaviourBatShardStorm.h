#pragma once
// Starts the bat's shard storms. So far it holds the running storm, which a
// boss's death cancels through the bat and whose phase the bat control reads.
#include <memory>

#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatShardStorm final : public EntityBehaviour, public IBatShardStorm {
public:
    explicit EntityBehaviourBatShardStorm(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}
    EntityBehaviourShardStorm* CurrentShardStorm() const override { return m_currentShardStorm.get(); }
    void SetCurrentShardStorm(std::shared_ptr<EntityBehaviourShardStorm> storm) {
        m_currentShardStorm = std::move(storm);
    }
    // A storm is firing.
    bool IsStorming() const { return m_currentShardStorm && m_currentShardStorm->IsStormActive; }
    // A storm is still in its opening delay.
    bool IsDelayStarted() const { return m_currentShardStorm && m_currentShardStorm->IsDelayStarted; }

private:
    std::shared_ptr<EntityBehaviourShardStorm> m_currentShardStorm;
};

}  // namespace Vitrel::Gameplay::Behaviours
