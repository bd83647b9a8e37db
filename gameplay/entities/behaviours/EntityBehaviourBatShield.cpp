/*
 * Combines a held input, the level's progress and the player's power into one flag, m_isShielded,
 * and plays the matching bat animation when that flag changes. Input changes arrive through
 * SetShield, while an empty meter lowers the shield on its own. All paths end in StartShield or
 * EndShield, the two places that write the flag, so flag and animation stay in step. Completing
 * the level makes the behaviour ask its entity to remove it.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBatShield.h"

#include "gameplay/entities/Bat.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/WorldProgressController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourBatShield::EntityBehaviourBatShield(std::shared_ptr<Bat> bat, IGameplayInput* gameplayInput,
                                                   PowerController* powerController,
                                                   LevelController* levelController,
                                                   WorldProgressController* worldProgressController)
    : EntityBehaviour(std::move(bat)),
      _gameplayInput(gameplayInput),
      _powerController(powerController),
      _levelController(levelController),
      _worldProgressController(worldProgressController) {
    // The current value arrives at once, while the shield is still disabled:
    // an input held from before the level only counts once pressed again.
    if (_gameplayInput)
        _shieldSubscr = _gameplayInput->Shield().Subscribe([this](const bool& held) { SetShield(held); });
    if (_powerController)
        _powerController->PowerChanged.Add(
            Base::Delegate<void(int, float)>(this, &EntityBehaviourBatShield::OnPowerChanged));
    if (_levelController)
        _levelController->LevelCompleted.Add(
            Base::Delegate<void(bool)>(this, &EntityBehaviourBatShield::OnLevelCompleted));
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Add(Base::Action(this, &EntityBehaviourBatShield::OnGameplayStarted));
}

Bat& EntityBehaviourBatShield::bat() const { return static_cast<Bat&>(gameEntity()); }

// One-shot: it unsubscribes itself on the first level start. The controller needs no null check,
// as the subscription exists only when there is one.
void EntityBehaviourBatShield::OnGameplayStarted() {
    _worldProgressController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourBatShield::OnGameplayStarted));
    m_isEnabled = true;
}

void EntityBehaviourBatShield::SetShield(bool value) {
    if (value)
        StartShield();
    else
        EndShield();
}

void EntityBehaviourBatShield::StartShield() {
    // Rising needs at least 1 power, but a raised shield stays up until the meter reaches 0. At
    // 0.5 power a raised shield holds, while a new press is refused.
    if (!_powerController || _powerController->GetPower(bat().PlayerIndex()) < _requiredPower) return;
    if (m_isShielded || !m_isEnabled) return;
    m_isShielded = true;
    bat().PlayAnimShieldOn();
}

void EntityBehaviourBatShield::EndShield() {
    if (!m_isShielded) return;
    m_isShielded = false;
    bat().PlayAnimShieldOff();
}

void EntityBehaviourBatShield::OnPowerChanged(int playerIndex, float power) {
    // The event carries a player index, so the other player's empty meter must not lower this
    // bat's shield.
    if (playerIndex == bat().PlayerIndex() && power <= 0.0f) EndShield();
}

void EntityBehaviourBatShield::OnLevelCompleted(bool) { gameEntity().RemoveBehaviour(this); }

void EntityBehaviourBatShield::Destroy() {
    // Needed when the level never started. After a start the handler is already gone, so this
    // Remove finds nothing to take out.
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourBatShield::OnGameplayStarted));
    if (_levelController)
        _levelController->LevelCompleted.Remove(
            Base::Delegate<void(bool)>(this, &EntityBehaviourBatShield::OnLevelCompleted));
    // Lowers a raised shield first, so the bat is not left in its shielded pose and anyone still
    // holding this behaviour reads IsShielded as false.
    EndShield();
    // The subscribed lambda captures a bare `this`, so it has to be released before the object
    // goes.
    _shieldSubscr.Dispose();
    if (_powerController)
        _powerController->PowerChanged.Remove(
            Base::Delegate<void(int, float)>(this, &EntityBehaviourBatShield::OnPowerChanged));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
