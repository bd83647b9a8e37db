#pragma once
// The bat's shield. So far it answers only what bricks ask of it (whether it
// is raised, through IBatShield).
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IBatShield.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatShield final : public EntityBehaviour, public IBatShield {
public:
    explicit EntityBehaviourBatShield(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}
    bool IsShielded() const override { return m_isShielded; }

private:
    bool m_isShielded = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
