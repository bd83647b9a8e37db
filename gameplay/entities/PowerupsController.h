#pragma once
// Decides what a drop becomes and spawns it, keeping the extra lives in play
// in check: while the players hold fewer than three lives counting the
// extra-life power-ups on the field, every drop offers one.
#include <memory>

#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/GameEntityController.h"
#include "gameplay/entities/Powerup.h"

namespace Vitrel::Gameplay {

class LivesController;
class PowerController;

class PowerupsController final : public GameEntityController {
public:
    PowerupsController(bool isEndlessMode, bool showBossBar, std::shared_ptr<PowerupsResources> resources,
                       LivesController* livesController, PowerController* powerController,
                       Mirel::Common::IUpdateProvider* updateProvider, Engine::Transform* gameEntitiesObject);

    // A power-up of a random kind (the players do not change it); null when
    // the content lacks the kind drawn.
    std::shared_ptr<Powerup> SpawnPowerup(Engine::Vector3 position, int playerIndex, int numPlayers);
    // Lives plus extra-life power-ups in play below 3.
    bool ShouldSpawnExtraLifePowerup() const;
    std::shared_ptr<Powerup> TrySpawnPUExtraLife(Engine::Vector3 position);
    std::shared_ptr<Powerup> TrySpawnPUPower(Engine::Vector3 position);
    std::shared_ptr<Powerup> SpawnPUOMGBEES(Engine::Vector3 position);
    std::shared_ptr<Powerup> DoSpawnPowerup(PowerupType type, Engine::Vector3 position);

    const std::shared_ptr<PowerupsResources>& Resources() const { return m_resources; }
    int ExtraLifePowerups() const { return _extraLifePowerups; }
    void SetExtraLifePowerups(int value);
    // The number of extra-life power-ups in play changed.
    Base::Event<int> ExtraLifePowerupsChanged;

    void OnEntityDestroyed(IDestroyable* entity, bool isIngame) override;

private:
    std::shared_ptr<PowerupsResources> m_resources;
    LivesController* _livesController;
    PowerController* _powerController;
    bool _showBossBar;
    bool _isEndlessMode;
    int _extraLifePowerups = 0;
};

}  // namespace Vitrel::Gameplay
