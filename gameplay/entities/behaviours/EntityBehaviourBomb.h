#pragma once
// A brick special that blasts the bricks around it when it dies. So far it
// holds only what bricks read of it as a damage dealer; the blast itself is
// not written yet.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBomb final : public EntityBehaviour, public IDamageDealer, public Interface::IHavePlayerIndex {
public:
    explicit EntityBehaviourBomb(std::shared_ptr<GameEntity> brick) : EntityBehaviour(std::move(brick)) {}
    int DamageAmount() const override { return 500; }
    bool DealsShockwaveDamage() const override { return true; }
    // The entity's player.
    int PlayerIndex() const override {
        auto* owner = dynamic_cast<const Interface::IHavePlayerIndex*>(&gameEntity());
        return owner ? owner->PlayerIndex() : -1;
    }
};

}  // namespace Vitrel::Gameplay::Behaviours
