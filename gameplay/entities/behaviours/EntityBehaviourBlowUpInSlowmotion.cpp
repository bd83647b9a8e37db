/*
 * Plays a brick's final explosion and bends game time around it. The constructor fires the effect
 * and sound, then hands a coroutine to the update provider; that coroutine slows the game, waits,
 * restores the speed, waits again and raises SlowmoEnded. m_slowmo is set while the sequence is
 * pending, and Destroy relies on it to know whether there is a time scale to restore.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"

#include "engine/runtime/Transform.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/IEntityEffects.h"
#include "shell/audio/AudioEffectsController.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/ITimeController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourBlowUpInSlowmotion::EntityBehaviourBlowUpInSlowmotion(
    std::shared_ptr<Brick> brick, IEntityEffects* effectsController, ITimeController* timeController,
    Mirel::Common::IUpdateProvider* updateProvider, Audio::AudioEffectsController* audioEffectsController,
    Engine::Vector3 explosionOffset)
    : EntityBehaviour(brick),
      _timeController(timeController),
      _updateProvider(updateProvider),
      _audioEffectsController(audioEffectsController) {
    // The effect's direction is negated when it is placed, so this gives it
    // the entity's own forward axis.
    Engine::Transform* sceneObject = brick->TransformRef();
    const Engine::Vector3 forward = sceneObject ? sceneObject->forward() : Engine::Vector3::forward();
    if (effectsController)
        effectsController->SpawnBrickExplosion(ParticlesType::Node_Particle_007,
                                               brick->WorldPosition() + explosionOffset, forward * -1.0f);
    brick->PlaySound(Audio::AudioId::IngameBossExplode);
    if (_updateProvider) m_slowmo = _updateProvider->StartCoroutine(Slowmo());
}

Base::Routine EntityBehaviourBlowUpInSlowmotion::Slowmo() {
    if (_audioEffectsController) _audioEffectsController->ApplyLowpass(RampSeconds);
    if (_timeController) _timeController->SetTargetScale(SlowmoScale, RampSeconds);
    // The wait counts game time: 0.5 s at scale 0.2 is 2.5 real seconds, somewhat less in practice
    // because the ramp down starts from a faster speed.
    co_yield Base::WaitForSeconds(SlowSeconds);
    if (_timeController) _timeController->SetTargetScale(1.0f, RampSeconds);
    // At a scale of at most 1, 0.3 game seconds last at least 0.3 real seconds, so the ramp back
    // has finished before the event.
    co_yield Base::WaitForSeconds(SettleSeconds);
    // Cleared before the event, so a listener that destroys this behaviour does not make Destroy
    // stop the coroutine that is still running.
    m_slowmo = {};
    // A listener may take this behaviour off its entity (a death sequence
    // clears the boss): it is kept alive until its event has been raised.
    std::shared_ptr<EntityBehaviour> keep;
    for (const auto& behaviour : gameEntity().Behaviours())
        if (behaviour.get() == this) keep = behaviour;
    SlowmoEnded.Invoke();
}

void EntityBehaviourBlowUpInSlowmotion::Destroy() {
    if (m_slowmo) {
        // The coroutine works on this object's members, so it must not resume after the object is
        // gone.
        if (_updateProvider) _updateProvider->StopCoroutineObj(m_slowmo);
        m_slowmo = {};
        if (_timeController) _timeController->SetTargetScale(1.0f, 0.0f);
    }
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
