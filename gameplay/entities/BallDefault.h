#pragma once
// The player's ball in its normal, light, heavy and retrieval looks.
#include "gameplay/entities/Ball.h"

namespace Vitrel::Gameplay {

class BallDefault final : public Ball, public IDamageDealer {
public:
    BallDefault(GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Transform* parent)
        : Ball(entityTemplate, position, parent, Engine::Vector3(), Engine::Vector3(1, 1, 1)) {}

    int DamageAmount() const override { return m_damageAmount; }
    void SetDamageAmount(int value) { m_damageAmount = value; }

private:
    int m_damageAmount = 10;
};

}  // namespace Vitrel::Gameplay
