#pragma once
// The player's projectiles and the boss's hostile ball keep a constant speed
// and change type by exchanging their scene object. Declared here with what
// bricks call of them; the ball classes are completed beside it.
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {

class Ball : public GameEntity, public Interface::IHavePlayerIndex {
public:
    int PlayerIndex() const override { return m_playerIndex; }
    virtual void SetPlayerIndex(int value) { m_playerIndex = value; }
    // Set while two balls are merged into one double ball.
    bool IsDoubleBall() const { return m_isDoubleBall; }
    void SetIsDoubleBall(bool value) { m_isDoubleBall = value; }

protected:
    using GameEntity::GameEntity;

    int m_playerIndex = 0;
    bool m_isDoubleBall = false;
};

}  // namespace Vitrel::Gameplay
