#pragma once
// Starts the bat's shard storms. So far it holds the running storm, which a
// boss's death cancels through the bat.
#include <memory>

#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatShardStorm final : public EntityBehaviour, public IBatShardStorm {
public:
    explicit EntityBehaviourBatShardStorm(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}
    IShardStormRun* CurrentShardStorm() const override { return m_currentShardStorm.get(); }

private:
    std::shared_ptr<EntityBehaviourShardStorm> m_currentShardStorm;
};

}  // namespace Vitrel::Gameplay::Behaviours
