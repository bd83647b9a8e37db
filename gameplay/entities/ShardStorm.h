#pragma once
// A piece of a shard storm. So far it holds only what bricks read of it as a
// damage dealer.
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {

class ShardStorm : public GameEntity, public IDamageDealer, public Interface::IHavePlayerIndex {
public:
    int PlayerIndex() const override { return m_playerIndex; }
    int DamageAmount() const override { return m_damageAmount; }

protected:
    using GameEntity::GameEntity;

    int m_playerIndex = -1;
    int m_damageAmount = 0;
};

}  // namespace Vitrel::Gameplay
