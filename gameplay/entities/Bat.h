#pragma once
// The player's paddle. So far it holds only what bricks and balls call of it;
// construction, movement and powers are not written yet.
#include <memory>

#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/IBatShield.h"

namespace Vitrel::Gameplay {

class Bat : public GameEntity, public IDamageDealer, public Interface::IHavePlayerIndex {
public:
    int PlayerIndex() const override { return m_playerIndex; }
    int DamageAmount() const override { return m_damageAmount; }
    // Whether the bat's shield behaviour reports it raised (false without one).
    bool IsShielded() const {
        auto shield = GetBehaviour<IBatShield>();
        return shield && shield->IsShielded();
    }

    // Set by a ball's prediction dot when the ball is heading for this bat.
    bool HitByFutureBall = false;

protected:
    using GameEntity::GameEntity;

    int m_playerIndex = 0;
    int m_damageAmount = 0;
};

}  // namespace Vitrel::Gameplay
