#pragma once
// A shard fired by the bat. So far it holds only what bricks read of it as a
// damage dealer.
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {

class Shard : public GameEntity, public IDamageDealer, public Interface::IHavePlayerIndex {
public:
    int PlayerIndex() const override { return m_playerIndex; }
    int DamageAmount() const override { return m_damageAmount; }

protected:
    using GameEntity::GameEntity;

    int m_playerIndex = -1;
    int m_damageAmount = 0;
};

}  // namespace Vitrel::Gameplay
