#pragma once
// Starts the bat's shard storms. Once the level has started, the player's
// storm command with a full meter (1000) asks the behaviour factory for a
// running storm on the bat (type ShardStorm, the power as its argument),
// plays the storm's opening sounds and tells the power controller. While
// that storm lives the trigger is off; when it ends (run out, level over,
// bat hit, boss died) the trigger plays the turn-off sound, tells the power
// controller and is on again. Commands that find it off, a storm firing, the
// bat frozen or the meter short are dropped silently.
#include <memory>

#include "gameplay/entities/BatBehaviourContracts.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IGameplayInput.h"
#include "gameplay/entities/behaviours/EntityBehaviourShardStorm.h"

namespace Vitrel::Gameplay {

class Bat;
class EntityBehavioursFactory;
class PowerController;
class WorldProgressController;

namespace Behaviours {

class EntityBehaviourBatShardStorm final : public EntityBehaviour, public IBatShardStorm {
public:
    // The power a storm needs.
    static constexpr int _shardStormMin = 1000;
    // Seconds of game time the opening sounds wait while the tutorial runs.
    static constexpr float TutorialSoundDelay = 0.1f;

    EntityBehaviourBatShardStorm(EntityBehavioursFactory* entitiesBehavioursFactory, std::shared_ptr<Bat> bat,
                                 IGameplayInput* gameplayInput, PowerController* powerController,
                                 WorldProgressController* progressController);

    EntityBehaviourShardStorm* CurrentShardStorm() const override { return m_currentShardStorm.get(); }
    // Makes `storm` the running one without starting it (the bat control's
    // tests pose a storm's phases this way).
    void SetCurrentShardStorm(std::shared_ptr<EntityBehaviourShardStorm> storm) {
        m_currentShardStorm = std::move(storm);
    }
    // A storm is firing.
    bool IsStorming() const { return m_currentShardStorm && m_currentShardStorm->IsStormActive; }
    // A storm is still in its opening delay.
    bool IsDelayStarted() const { return m_currentShardStorm && m_currentShardStorm->IsDelayStarted; }
    // A storm command would be heard (a level has started, no storm of this
    // bat is running).
    bool IsEnabled() const { return _enabled; }

    void Destroy() override;

private:
    void OnLevelStarted();
    void OnShardStorm();
    void OnShardStormDestroyed(EntityBehaviour* behaviour);
    Bat& bat() const;

    EntityBehavioursFactory* _entitiesBehavioursFactory;
    IGameplayInput* _gameplayInput;
    PowerController* _powerController;
    std::shared_ptr<EntityBehaviourShardStorm> m_currentShardStorm;
    WorldProgressController* _progressController;
    bool _enabled = false;
};

}  // namespace Behaviours
}  // namespace Vitrel::Gameplay
