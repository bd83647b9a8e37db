#pragma once
// Creates one bat per player, at most two, in spawn order: the first bat is
// player one's and reads player one's input, the second player two's.
#include <array>
#include <memory>

#include "gameplay/data/EntityResources.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/IGameplayInput.h"

namespace Vitrel::Gameplay {

class PowerController;
class WorldProgressController;

class BatsController final : public GameEntityController {
public:
    static constexpr int MaxBats = 2;

    BatsController(std::shared_ptr<BatsResources> resources, IInputProvider* gameplayInput,
                   PowerController* powerController, WorldProgressController* worldProgressController,
                   Mirel::Common::IUpdateProvider* updateProvider, Engine::Transform* gameEntitiesObject);

    // The player index is the number of live bats, whatever the entry says.
    // A third bat is refused with a logged error (null).
    std::shared_ptr<Bat> SpawnBat(const LevelBatData& entry);
    int GetNumActivePlayers() const { return SpawnedCount(); }

    // The bats by player index (player one first); empty slots are null.
    const std::array<std::shared_ptr<Bat>, MaxBats>& PlayerBats() const { return m_playerBats; }
    // The bat of a player, or null for an index without one.
    std::shared_ptr<Bat> PlayerBat(int playerIndex) const {
        return playerIndex >= 0 && playerIndex < MaxBats ? m_playerBats[playerIndex] : nullptr;
    }

    // Raised once per bat when its arrival has ended.
    Base::Event<> BatsSpawned;

private:
    void OnBatSpawnAnimPlayed(Bat* bat);

    std::shared_ptr<BatsResources> _resources;
    IInputProvider* _gameplayInput;
    PowerController* _powerController;
    WorldProgressController* _worldProgressController;
    std::array<std::shared_ptr<Bat>, MaxBats> m_playerBats;
};

}  // namespace Vitrel::Gameplay
