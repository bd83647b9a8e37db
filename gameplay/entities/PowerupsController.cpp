/*
 * Turns a drop request into a concrete power-up: SpawnPowerup picks a kind, the TrySpawn methods
 * may swap it for another according to lives and power, and DoSpawnPowerup creates it. The number
 * of extra-life power-ups on the field goes up there and comes down in OnEntityDestroyed, and it
 * feeds back into the next pick.
 */
#include "gameplay/entities/PowerupsController.h"

#include "base/Random.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"

namespace Vitrel::Gameplay {

PowerupsController::PowerupsController(bool isEndlessMode, bool showBossBar,
                                       std::shared_ptr<PowerupsResources> resources, LivesController* livesController,
                                       PowerController* powerController,
                                       Mirel::Common::IUpdateProvider* updateProvider,
                                       Engine::Transform* gameEntitiesObject)
    : GameEntityController(updateProvider, gameEntitiesObject),
      m_resources(std::move(resources)),
      _livesController(livesController),
      _powerController(powerController),
      _showBossBar(showBossBar),
      _isEndlessMode(isEndlessMode) {}

bool PowerupsController::ShouldSpawnExtraLifePowerup() const {
    // The total covers the reserve and the balls in play. One of each makes 2, so a drop is
    // steered to an extra life; with that one on the field the sum is 3 and the steering stops.
    const int lives = _livesController ? _livesController->TotalLivesAmount() : 0;
    return lives + _extraLifePowerups < 3;
}

std::shared_ptr<Powerup> PowerupsController::SpawnPowerup(Engine::Vector3 position, int playerIndex,
                                                          int numPlayers) {
    (void)playerIndex;
    (void)numPlayers;
    int kind = Base::Random::Range(0, 6);
    // Replaces the random draw. Endless mode skips this, though it can still draw kind 1 by
    // chance.
    if (!_isEndlessMode && ShouldSpawnExtraLifePowerup()) kind = 1;
    // A boss-bar level has no multiplier: the draw becomes the extra-life choice.
    if (kind == 0 && _showBossBar) kind = 1;
    std::shared_ptr<Powerup> powerup;
    switch (kind) {
        case 0: powerup = DoSpawnPowerup(PowerupType::Node_PUMultiplier_001, position); break;
        // Only an offer: the lives controller draws again, and with one player and 2 in reserve
        // about half of these become the power kind instead.
        case 1: powerup = TrySpawnPUExtraLife(position); break;
        case 2: powerup = TrySpawnPUPower(position); break;
        case 3: powerup = DoSpawnPowerup(PowerupType::Node_PUOMGBEES_001, position); break;
        case 4: powerup = DoSpawnPowerup(PowerupType::Node_PUSharded_001, position); break;
        // Takes whatever the draw gives beyond 4, so each draw leads to a spawn attempt.
        default: powerup = DoSpawnPowerup(PowerupType::Node_PUUltimate_001, position); break;
    }
    return powerup;
}

std::shared_ptr<Powerup> PowerupsController::TrySpawnPUExtraLife(Engine::Vector3 position) {
    if (_livesController && _livesController->ShouldAddExtraLife())
        return DoSpawnPowerup(PowerupType::Node_PUExtra_001, position);
    // Also the way taken without a lives controller.
    return TrySpawnPUPower(position);
}

std::shared_ptr<Powerup> PowerupsController::TrySpawnPUPower(Engine::Vector3 position) {
    // More power is no use once all meters are full, so another kind drops instead. Without a
    // power controller the meters count as not full.
    const bool allCharged = _powerController && _powerController->AreAllCharged();
    return DoSpawnPowerup(allCharged ? PowerupType::Node_PUOMGBEES_001 : PowerupType::Node_PUPower_001, position);
}

// Skips the draw and the checks on lives and power.
std::shared_ptr<Powerup> PowerupsController::SpawnPUOMGBEES(Engine::Vector3 position) {
    return DoSpawnPowerup(PowerupType::Node_PUOMGBEES_001, position);
}

std::shared_ptr<Powerup> PowerupsController::DoSpawnPowerup(PowerupType type, Engine::Vector3 position) {
    std::shared_ptr<PowerupData> data = m_resources ? m_resources->GetPowerup(type) : nullptr;
    // Leaves before anything is created or counted, so the count stays right when the content
    // lacks the type.
    if (!data) return nullptr;  // logged by the look-up
    auto powerup = GameEntity::Create<Powerup>(std::move(data), position, GameEntitiesObject());
    powerup->PlaySound(Audio::AudioId::IngamePowerUpSpawn);
    SpawnFinish(powerup);
    // Counted wherever one is spawned, as every destruction takes one off.
    if (type == PowerupType::Node_PUExtra_001) SetExtraLifePowerups(_extraLifePowerups + 1);
    return powerup;
}

// Raises the event on every call, even when the value is the same.
void PowerupsController::SetExtraLifePowerups(int value) {
    _extraLifePowerups = value;
    ExtraLifePowerupsChanged.Invoke(value);
}

void PowerupsController::OnEntityDestroyed(IDestroyable* entity, bool isIngame) {
    // Applies to every destruction whatever isIngame says, so a power-up cleared at level end is
    // taken off just like one a bat took.
    if (const auto* powerup = dynamic_cast<const Powerup*>(entity))
        if (powerup->PowerupData().Type == PowerupType::Node_PUExtra_001) SetExtraLifePowerups(_extraLifePowerups - 1);
    // The base class still has to handle the destruction, for other kinds of power-up too.
    GameEntityController::OnEntityDestroyed(entity, isIngame);
}

}  // namespace Vitrel::Gameplay
