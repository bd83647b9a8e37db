#pragma once
// Swaps the co-op bats' sides. So far it holds what the bat calls of it
// during its arrival.
#include <memory>

#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatShuffle final : public EntityBehaviour, public IBatShuffle {
public:
    explicit EntityBehaviourBatShuffle(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}
    void Init() override { m_isInitialised = true; }
    bool IsInitialised() const { return m_isInitialised; }

private:
    bool m_isInitialised = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
