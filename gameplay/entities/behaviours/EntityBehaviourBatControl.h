#pragma once
// Moves the bat's rig from its player's input. So far it holds what the bat
// calls of it: switched on when the level starts, off when the bat departs
// or is stopped, stepped by the bat.
#include <memory>

#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBatControl final : public EntityBehaviour, public IBatControl {
public:
    explicit EntityBehaviourBatControl(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}
    void Activate() override {
        m_isActive = true;
        Activated.Invoke(true);
    }
    void Deactivate() override {
        m_isActive = false;
        Activated.Invoke(false);
    }
    void ManualUpdate() override {}
    bool IsActive() const { return m_isActive; }

    // True on activation, false on deactivation.
    Base::Event<bool> Activated;

private:
    bool m_isActive = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
