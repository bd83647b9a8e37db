/*
 * Counts down on the provider's update and starts the snake's next attack each time the count runs
 * out. OnUpdate takes the current mover off the head, adds the wind-up through the factory and
 * plays the warning sound. This behaviour stays on the head throughout, so the countdown also runs
 * during the attack itself.
 */
#include "gameplay/bosses/EntityBehaviourSnakeWaitBetweenAttack.h"

#include "engine/runtime/Time.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

// The wait is kept twice: the full length for restarting, and the remainder that OnUpdate counts
// down. The first attack therefore also comes after a full wait.
EntityBehaviourSnakeWaitBetweenAttack::EntityBehaviourSnakeWaitBetweenAttack(
    std::shared_ptr<GameEntity> entity, Mirel::Common::IUpdateProvider* updateProvider, float timeToWait,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviour(std::move(entity)),
      _updateProvider(updateProvider),
      _behavioursFactory(std::move(behavioursFactory)),
      _fullTimeToWait(timeToWait),
      _timeToWait(timeToWait) {
    // With no provider the count never moves and no attack starts from here.
    if (_updateProvider)
        _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourSnakeWaitBetweenAttack::OnUpdate));
}

void EntityBehaviourSnakeWaitBetweenAttack::OnUpdate() {
    _timeToWait -= Engine::Time::deltaTime();
    if (_timeToWait > 0.0f) return;
    // The overshoot is dropped: with 0.02 s left and a frame of 0.05 s, a wait of 5 starts again
    // at 5, not 4.97. A long frame thus starts one attack at most, while a wait of zero starts one
    // on every update.
    _timeToWait = _fullTimeToWait;
    // A running lunge keeps its contact rule: only the mover is replaced.
    const std::shared_ptr<GameEntity> head = GameEntityPtr();
    // The old mover goes before the wind-up is added, so that the two don't steer the head
    // together.
    head->RemoveBehaviour<EntityBehaviourSnakeMove>();
    if (_behavioursFactory) _behavioursFactory->AddBehaviour(head, EntityBehaviourType::SnakePrepareAttack, {});
    // The sound needs both the head's scene component and its audio controller; without either the
    // attack starts silently.
    if (GameEntityMono* mono = head->gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController())
            audio->Play(Audio::AudioId::BossesSnakePrepareAttack, false, 1.0f);
}

// The provider holds a callback into this object, so it has to be withdrawn before the behaviour
// goes.
void EntityBehaviourSnakeWaitBetweenAttack::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourSnakeWaitBetweenAttack::OnUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
