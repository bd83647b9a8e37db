/*
 * Applies a power-up's effect when a contact between it and the bat begins. OnCollision tries
 * ApplyEndless first in the endless and time attack modes and turns to ApplyClassic in other modes
 * or when that call returns false, so a power-up runs through one set of effects, not both. The
 * two switches share small helpers, which skip a missing controller but still play the pickup
 * sound. The effect and the message read the power-up's data first; only then is it marked as
 * collected and destroyed.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatPowerup.h"

#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/PowerUpMessageDisplayAction.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShuffle.h"
#include "gameplay/entities/effects/EffectsController.h"

namespace Vitrel::Gameplay::Behaviours {

// Without a level controller the mode falls back to Classic. ApplyEndless would return false for a
// null level as well, so the classic effects apply either way.
EntityBehaviourCollisionBatPowerup::EntityBehaviourCollisionBatPowerup(
    std::shared_ptr<Bat> bat, LevelController* levelController, PowerController* power, IScoreController* score,
    FragmentsController* fragments, LivesController* lives, BallsController* balls, EffectsController* effects,
    PowerUpMessageDisplayAction* powerUpMessageDisplayer, IRumbleController* rumble)
    : EntityBehaviourCollision<Bat, Powerup>(std::move(bat), {EntityBehaviourCollisionEventType::Enter}),
      _levelController(levelController), _powerController(power), _fragmentsController(fragments),
      _livesController(lives), _scoreController(score), _ballsController(balls), _particlesController(effects),
      _powerUpMessageDisplayer(powerUpMessageDisplayer), _rumbleController(rumble),
      _gameMode(levelController ? levelController->GameMode() : Gameplay::GameMode::Classic) {}

void EntityBehaviourCollisionBatPowerup::OnCollision(const std::shared_ptr<Bat>& bat,
                                                     const std::shared_ptr<Powerup>& powerup, Engine::Vector3,
                                                     Engine::Vector3, bool) {
    if (_particlesController) _particlesController->SpawnPowerupCollection(powerup->WorldPosition());
    // The && keeps ApplyEndless from running outside the endless and time attack modes. Its result
    // counts as "handled", so the classic effects follow only when the level turned out to be of
    // another class.
    if (!(GameModeExtensions::IsEndlessOrTimeAttack(_gameMode) && ApplyEndless(*bat, *powerup)))
        ApplyClassic(*bat, *powerup);

    if (_powerUpMessageDisplayer) _powerUpMessageDisplayer->ShowMessage(powerup->PowerupData());
    // The pit's collision behaviour reads this flag and leaves a collected power-up alone, so one
    // that touches bat and pit in the same step doesn't also cost the multiplier. It is set before
    // Destroy so that it already holds during the removal.
    powerup->SetHasPaddleCollision(true);
    powerup->Destroy(true);
    if (_rumbleController) _rumbleController->StartRumble(bat->PlayerIndex(), RumblePattern::BatPickupCollision);
    // The swap needs the shuffle behaviour on the bat that was touched; a co-op bat without it
    // keeps its place.
    if (GameModeExtensions::IsCoop(_gameMode))
        if (auto shuffle = bat->GetBehaviour<EntityBehaviourBatShuffle>()) shuffle->SwapBats();
}

bool EntityBehaviourCollisionBatPowerup::ApplyEndless(const Bat& bat, Powerup& powerup) {
    auto* endless = dynamic_cast<EndlessLevelController*>(_levelController);
    // The cast gives null both for a null level and for a level of another class. Returning false
    // then makes OnCollision apply the classic effect instead.
    if (!endless) return false;
    const PowerupType type = powerup.PowerupData().Type;
    // Extra life and power blast act at once and leave the level's current modifier as it was; the
    // other four types listed here replace it.
    switch (type) {
        case PowerupType::Node_PUUltimate_001:
            UnstoppableBalls(powerup);
            endless->SetCurrentModifier(type);
            break;
        case PowerupType::Node_PUExtra_001: ExtraLife(powerup); break;
        case PowerupType::Node_PUSharded_001:
            ManoeuvrableBalls(powerup);
            endless->SetCurrentModifier(type);
            break;
        // The fragment multiplier is only the level's modifier here.
        case PowerupType::Node_PUOMGBEES_001: endless->SetCurrentModifier(type); break;
        // The level takes the multiplier power-up itself here, so the doubling in ScoreMultiplier
        // is not used on this path.
        case PowerupType::Node_PUMultiplier_001:
            endless->AddScoreMultiplierPowerup();
            endless->SetCurrentModifier(type);
            break;
        case PowerupType::Node_PUPower_001: PowerBlast(bat, powerup); break;
        default: break;
    }
    // True is returned for a type the switch doesn't list, too, so such a power-up has no effect
    // and isn't tried again as a classic one.
    return true;
}

void EntityBehaviourCollisionBatPowerup::ApplyClassic(const Bat& bat, Powerup& powerup) {
    switch (powerup.PowerupData().Type) {
        case PowerupType::Node_PUUltimate_001: UnstoppableBalls(powerup); break;
        case PowerupType::Node_PUExtra_001: ExtraLife(powerup); break;
        case PowerupType::Node_PUSharded_001: ManoeuvrableBalls(powerup); break;
        case PowerupType::Node_PUOMGBEES_001: FragmentMultiplier(powerup); break;
        case PowerupType::Node_PUMultiplier_001: ScoreMultiplier(powerup); break;
        case PowerupType::Node_PUPower_001: PowerBlast(bat, powerup); break;
        default: break;
    }
}

void EntityBehaviourCollisionBatPowerup::ExtraLife(Powerup& powerup) {
    if (_livesController) _livesController->IncrementLivesByPowerup();
    powerup.PlaySound(Audio::AudioId::IngamePickupExtra);
}

void EntityBehaviourCollisionBatPowerup::PowerBlast(const Bat& bat, Powerup& powerup) {
    const int player = bat.PlayerIndex();
    if (_powerController) {
        // Both calls name the player of the bat that took the power-up: 20 fragments are reported
        // as collected, then 500 power is added in a call of its own.
        _powerController->OnFragmentCollected(player, PowerBlastFragments, false);
        _powerController->AddPower(player, PowerBlastPower);
    }
    powerup.PlaySound(Audio::AudioId::IngamePickupPowerBlast);
}

void EntityBehaviourCollisionBatPowerup::ManoeuvrableBalls(Powerup& powerup) {
    if (_ballsController) _ballsController->MakeManeuveraballs();
    powerup.PlaySound(Audio::AudioId::IngamePickupLighter);
}

void EntityBehaviourCollisionBatPowerup::UnstoppableBalls(Powerup& powerup) {
    if (_ballsController) _ballsController->MakeUnstoppaballs();
    powerup.PlaySound(Audio::AudioId::IngamePickupRealUltimatePower);
}

// A multiplier of 4 is passed as an increase of 4 and so becomes 8. The second argument is the
// lower limit, for which the pit passes its live balls; an increase needs none, so it is 0 here.
void EntityBehaviourCollisionBatPowerup::ScoreMultiplier(Powerup& powerup) {
    // Adding the multiplier to itself doubles it.
    if (_scoreController)
        _scoreController->AddToScoreMultiplier(static_cast<float>(_scoreController->GetMultiplyer()), 0.0f);
    powerup.PlaySound(Audio::AudioId::IngamePickupMultiplier);
}

void EntityBehaviourCollisionBatPowerup::FragmentMultiplier(Powerup& powerup) {
    if (_fragmentsController) {
        // Each pickup adds one rather than doubling: a factor of 2 becomes 3, then 4. The new
        // factor is stored before the event goes out, so a listener that asks the controller sees
        // the same value it is handed.
        const float factor = _fragmentsController->FragmentPowerupFactor() + 1.0f;
        _fragmentsController->SetFragmentPowerupFactor(factor);
        _fragmentsController->FragmensChanged.Invoke(factor);
    }
    powerup.PlaySound(Audio::AudioId::IngamePickupZOMGBEES);
}

}  // namespace Vitrel::Gameplay::Behaviours
