/*
 * Runs a brick through two timed phases, each with its own timer and animation. A per-frame update
 * counts down the lifetime, then unsubscribes and hands over to a coroutine that plays the closing
 * animation and destroys the brick. Both phases need the update provider, and Destroy can cut off
 * either of them, since it drops the subscriptions and stops a running coroutine.
 */
#include "gameplay/entities/behaviours/EntityBehaviourTimeoutBubble.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

int EntityBehaviourTimeoutBubble::s_expiringAnim() {
    static const int hash = Engine::Animator::StringToHash("Expiring");
    return hash;
}

int EntityBehaviourTimeoutBubble::s_destroyingAnim() {
    static const int hash = Engine::Animator::StringToHash("Destroying");
    return hash;
}

EntityBehaviourTimeoutBubble::EntityBehaviourTimeoutBubble(std::shared_ptr<Brick> brick,
                                                           LevelController* levelController,
                                                           Mirel::Common::IUpdateProvider* updateProvider,
                                                           float timeFull, float destroyAnimTime)
    : EntityBehaviour(brick),
      _levelController(levelController),
      _updateProvider(updateProvider),
      _timeFull(timeFull),
      _destroyAnimTime(destroyAnimTime),
      _brick(brick.get()),
      _timer(timeFull),
      _destroyTimer(destroyAnimTime) {
    // A bubble created during play has already missed the start event, so it begins at once; one
    // created earlier waits for it. Without a level controller the countdown never begins.
    if (_levelController && _levelController->IsLevelStarted())
        OnLevelStarted();
    else if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourTimeoutBubble::OnLevelStarted));
}

void EntityBehaviourTimeoutBubble::OnLevelStarted() {
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourTimeoutBubble::OnLevelStarted));
    if (_updateProvider) _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourTimeoutBubble::OnUpdate));
}

void EntityBehaviourTimeoutBubble::OnUpdate() {
    // The timer stands still here, so time spent in the spawn animation does not shorten the
    // lifetime.
    if ((_levelController && _levelController->IsLevelEnded()) || !_brick->IsSpawnAnimPlayed) return;
    _timer -= Engine::Time::deltaTime();
    // Age as a fraction of the lifetime: with 8 seconds in full and 6 left, (8 - 6) / 8 puts the
    // animation at 0.25.
    if (Engine::Animator* animator = _brick->AnimatorRef())
        AnimatorExtensions::PlayVitrelAnim(*animator, s_expiringAnim(), 0, (_timeFull - _timer) / _timeFull);
    if (_timer > 0.0f) return;
    if (_updateProvider) {
        // Unsubscribing first keeps a later frame from starting a second routine.
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourTimeoutBubble::OnUpdate));
        _destroyRoutine = _updateProvider->StartCoroutine(DestroyRoutine());
    }
}

Base::Routine EntityBehaviourTimeoutBubble::DestroyRoutine() {
    if (_levelController && _levelController->IsLevelEnded()) co_yield Base::NextFrame{};
    // A destroy time of zero or less skips the loop, and with it the division by that time.
    while (_destroyTimer > 0.0f) {
        _destroyTimer -= Engine::Time::deltaTime();
        if (Engine::Animator* animator = _brick->AnimatorRef())
            AnimatorExtensions::PlayVitrelAnim(*animator, s_destroyingAnim(), 0,
                                               (_destroyAnimTime - _destroyTimer) / _destroyAnimTime);
        co_yield Base::NextFrame{};
    }
    // Destroying the brick destroys this behaviour: the routine must not
    // stop itself, and nothing of this object is touched afterwards.
    _destroyRoutine = {};
    _brick->SpawnParticlesAtDeath = false;
    _brick->SpawnFragmentsAtDeath = false;
    // This local reference keeps the brick alive until its Destroy call returns.
    const std::shared_ptr<GameEntity> brick = GameEntityPtr();
    brick->Destroy(true);
}

void EntityBehaviourTimeoutBubble::Destroy() {
    // The handle is already empty when the routine itself destroys the brick, so only an
    // interrupted routine is stopped here.
    if (_destroyRoutine) {
        if (_updateProvider) _updateProvider->StopCoroutineObj(_destroyRoutine);
        _destroyRoutine = {};
    }
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourTimeoutBubble::OnLevelStarted));
    if (_updateProvider) _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourTimeoutBubble::OnUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
