#pragma once
// Creates the level's bats and keeps them by player. So far it holds only
// what balls call of it.
#include <memory>
#include <vector>

#include "gameplay/entities/Bat.h"
#include "gameplay/entities/GameEntityController.h"

namespace Vitrel::Gameplay {

class BatsController : public GameEntityController {
public:
    using GameEntityController::GameEntityController;

    // The bats by player index (player one first).
    const std::vector<std::shared_ptr<Bat>>& PlayerBats() const { return m_playerBats; }
    // The bat of a player, or null for an index without one.
    std::shared_ptr<Bat> PlayerBat(int playerIndex) const {
        return playerIndex >= 0 && playerIndex < static_cast<int>(m_playerBats.size()) ? m_playerBats[playerIndex]
                                                                                        : nullptr;
    }

protected:
    std::vector<std::shared_ptr<Bat>> m_playerBats;
};

}  // namespace Vitrel::Gameplay
