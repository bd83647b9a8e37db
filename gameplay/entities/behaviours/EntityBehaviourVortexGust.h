#pragma once
// The bat's vortex and gust powers. So far it holds what balls call of it
// (the steered push) and the switch a hit on the bat turns off.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/PerpendicularForce.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourVortexGust final : public EntityBehaviour, public IVortexGust {
public:
    explicit EntityBehaviourVortexGust(std::shared_ptr<GameEntity> bat) : EntityBehaviour(std::move(bat)) {}

    enum class VortexGustStatus : int { None = 0, Vortex = 1, Gust = 2 };

    // The push unchanged unless it would brake the body; then the same size
    // at right angles to the motion (entity code calls the free function).
    static Engine::Vector3 CalculatePerpendicularForce(const IRigidbody& body, Engine::Vector3 force) {
        return Gameplay::CalculatePerpendicularForce(body, force);
    }

    bool IsEnabled() const override { return m_isEnabled; }
    void SetIsEnabled(bool value) override { m_isEnabled = value; }

private:
    bool m_isEnabled = true;
};

}  // namespace Vitrel::Gameplay::Behaviours
