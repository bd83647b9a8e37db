#pragma once
// The bat's shield: raised while the player holds the shield input and has
// power, lowered on release or when the player's meter runs dry. A held
// press is cleared only by releasing the input, so a shield that dropped for
// lack of power (or an input already held when the level starts) stays down
// until the player presses again. Bricks and the bat's collision rules ask
// it whether it is up (IBatShield).
#include <memory>

#include "base/Disposable.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IBatShield.h"
#include "gameplay/entities/IGameplayInput.h"

namespace Vitrel::Gameplay {

class Bat;
class LevelController;
class PowerController;
class WorldProgressController;

namespace Behaviours {

class EntityBehaviourBatShield final : public EntityBehaviour, public IBatShield {
public:
    // The power the shield needs to rise.
    static constexpr int _requiredPower = 1;

    EntityBehaviourBatShield(std::shared_ptr<Bat> bat, IGameplayInput* gameplayInput,
                             PowerController* powerController, LevelController* levelController,
                             WorldProgressController* worldProgressController);

    bool IsShielded() const override { return m_isShielded; }
    // The level has started: the shield may be raised.
    bool IsEnabled() const { return m_isEnabled; }

    void Destroy() override;

private:
    void OnGameplayStarted();
    void SetShield(bool value);
    void StartShield();
    void EndShield();
    void OnPowerChanged(int playerIndex, float power);
    void OnLevelCompleted(bool won);
    Bat& bat() const;

    IGameplayInput* _gameplayInput;
    PowerController* _powerController;
    LevelController* _levelController;
    WorldProgressController* _worldProgressController;
    bool m_isShielded = false;
    bool m_isEnabled = false;
    Base::Disposable _shieldSubscr;
};

}  // namespace Behaviours
}  // namespace Vitrel::Gameplay
