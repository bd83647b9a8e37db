/*
 * Turns a storm command into a storm behaviour on the bat and follows that storm to its end. A
 * level start switches the trigger on; an accepted command has the factory build the storm,
 * subscribes to its Destroyed event and switches the trigger off. That event is the way back: it
 * clears the stored storm, informs the power controller and switches the trigger on again. The
 * subscription must therefore be in place for every storm that is kept.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"

#include <any>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Debug.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"
#include "shell/audio/IAudioController.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

// Null when the bat has no scene object or that object has no audio controller. Callers test for
// it, so a storm then runs without sound.
Audio::IAudioController* AudioOf(const Bat& bat) {
    GameEntityMono* mono = bat.gameEntityMono();
    return mono ? mono->AudioController() : nullptr;
}

void PlayOpeningSounds(const Bat& bat) {
    if (Audio::IAudioController* audio = AudioOf(bat)) {
        audio->Play(Audio::AudioId::IngameShardStormPowerup, false, 1.0f);
        audio->Play(Audio::AudioId::IngameShardStorm, false, 1.0f);
    }
}

// Runs on the bat's scene object, so it ends with it; the bat is held
// weakly in case it goes first.
Base::Routine DelayedOpeningSounds(std::weak_ptr<GameEntity> bat, float delay) {
    co_yield Base::WaitForSeconds(delay);
    if (auto alive = bat.lock()) PlayOpeningSounds(static_cast<const Bat&>(*alive));
}

}  // namespace

EntityBehaviourBatShardStorm::EntityBehaviourBatShardStorm(EntityBehavioursFactory* entitiesBehavioursFactory,
                                                           std::shared_ptr<Bat> bat, IGameplayInput* gameplayInput,
                                                           PowerController* powerController,
                                                           WorldProgressController* progressController)
    : EntityBehaviour(std::move(bat)),
      _entitiesBehavioursFactory(entitiesBehavioursFactory),
      _gameplayInput(gameplayInput),
      _powerController(powerController),
      _progressController(progressController) {
    if (_gameplayInput) _gameplayInput->ShardStorm().Add(Base::Action(this, &EntityBehaviourBatShardStorm::OnShardStorm));
    if (_progressController)
        _progressController->LevelStarted.Add(Base::Action(this, &EntityBehaviourBatShardStorm::OnLevelStarted));
}

Bat& EntityBehaviourBatShardStorm::bat() const { return static_cast<Bat&>(gameEntity()); }

void EntityBehaviourBatShardStorm::OnLevelStarted() { _enabled = true; }

void EntityBehaviourBatShardStorm::OnShardStorm() {
    // `_enabled` also covers the opening delay, when a storm exists but IsStorming is still false.
    // IsStorming in turn covers a storm placed through SetCurrentShardStorm, which leaves
    // `_enabled` unchanged.
    if (!_enabled || IsStorming() || bat().IsFrozen()) return;
    if (!_powerController || !_entitiesBehavioursFactory) return;
    const float power = _powerController->GetPower(bat().PlayerIndex());
    // A meter at 999.5 is refused and one at 1000 passes.
    if (power < _shardStormMin) return;

    // std::any keeps the exact type, so the power travels as a float and has to be read back as a
    // float, not as an int or double.
    const EntityBehavioursFactory::Behaviours made = _entitiesBehavioursFactory->AddBehaviour(
        GameEntityPtr(), EntityBehaviourType::ShardStorm, std::vector<std::any>{power});
    auto storm = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourShardStorm>(made.front());
    if (!VITREL_CHECK(storm != nullptr)) return;
    // A storm refused by the bat (one already attached) is destroyed at
    // once and would never report its end.
    if (storm->IsDestroyed()) return;
    // Sharing ownership keeps the storm valid for IsStorming and Destroy even if the bat lets go
    // of it first.
    m_currentShardStorm = storm;
    storm->Destroyed.Add(EntityBehaviour::DestroyedHandler(this, &EntityBehaviourBatShardStorm::OnShardStormDestroyed));

    if (Tutorial::VitrelTutorialSwitches::IsInTutorial() && bat().gameEntityMono())
        bat().gameEntityMono()->StartCoroutine(DelayedOpeningSounds(GameEntityPtr(), TutorialSoundDelay));
    else
        PlayOpeningSounds(bat());
    _powerController->OnShardStormStarted();
    _enabled = false;
}

void EntityBehaviourBatShardStorm::OnShardStormDestroyed(EntityBehaviour* behaviour) {
    // The handler is rebuilt from the same object and method, which is how it matches the one
    // added in OnShardStorm.
    behaviour->Destroyed.Remove(
        EntityBehaviour::DestroyedHandler(this, &EntityBehaviourBatShardStorm::OnShardStormDestroyed));
    if (Audio::IAudioController* audio = AudioOf(bat())) {
        audio->Play(Audio::AudioId::IngameShardStormTurnOff, false, 1.0f);
        audio->Stop(Audio::AudioId::IngameShardStorm, 0.0f);
    }
    // This may release the last reference to the storm, so `behaviour` must not be used below. It
    // also means IsStorming is already false when the power controller hears of the end.
    m_currentShardStorm.reset();
    if (_powerController) _powerController->OnShardStormEnded();
    _enabled = true;
}

// When the trigger goes before its storm, the storm sound is stopped without the turn-off sound.
// The handler is removed because it holds a bare `this`, and the storm may outlive this object.
void EntityBehaviourBatShardStorm::Destroy() {
    if (m_currentShardStorm) {
        if (Audio::IAudioController* audio = AudioOf(bat())) audio->Stop(Audio::AudioId::IngameShardStorm, 0.0f);
        m_currentShardStorm->Destroyed.Remove(
            EntityBehaviour::DestroyedHandler(this, &EntityBehaviourBatShardStorm::OnShardStormDestroyed));
    }
    if (_gameplayInput)
        _gameplayInput->ShardStorm().Remove(Base::Action(this, &EntityBehaviourBatShardStorm::OnShardStorm));
    if (_progressController)
        _progressController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourBatShardStorm::OnLevelStarted));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
