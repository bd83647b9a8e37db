/*
 * Fills in the hooks of the shared boss-death behaviour for a body that ends with a plain
 * explosion. OnDamaged reacts to hits, OnDeathStarted adds the shake, and WaitAndDestroy runs the
 * death from BeginDying to the destruction of the body. No blow-up behaviour takes over here: the
 * coroutine destroys the body itself.
 */
#include "gameplay/bosses/EntityBehaviourSnakeHeadAnim.h"

#include "engine/runtime/Transform.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/IEntityEffects.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSnakeHeadAnim::EntityBehaviourSnakeHeadAnim(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider, IEntityEffects* effectsController,
    Bosses::DeathServices services, Audio::AudioEventId deathAudioEventId, int layer, float timer,
    std::optional<Audio::AudioEventId> damageAudioEventId, std::optional<Audio::AudioEventId> initialAudioEventId)
    : EntityBehaviourBossDeath(std::move(brick), updateProvider, services),
      _effectsController(effectsController),
      _deathAudioEventId(deathAudioEventId),
      _layer(layer),
      _timer(timer),
      _damageAudioEventId(damageAudioEventId) {
    // Played once, on construction, and not kept, unlike the damage event.
    if (initialAudioEventId) _brick->PlaySoundEvent(*initialAudioEventId);
}

void EntityBehaviourSnakeHeadAnim::OnDamaged() {
    Bosses::PlayState(*_brick, "Damage", _layer);
    if (_damageAudioEventId) _brick->PlaySoundEvent(*_damageAudioEventId);
}

// Uses the brick's own behaviours factory, as the constructor is given none; without one there is
// no shake.
void EntityBehaviourSnakeHeadAnim::OnDeathStarted() {
    // The shake lasts until the body goes, which takes every behaviour off.
    if (const auto& factory = _brick->BehavioursFactory())
        factory->AddBehaviour(_brick, EntityBehaviourType::SnakeDeathCameraShake, {});
}

// With a timer of 3 seconds, the explosion comes at 3 and the body goes at 4.2.
Base::Routine EntityBehaviourSnakeHeadAnim::WaitAndDestroy() {
    BeginDying(_deathAudioEventId, _timer);
    Bosses::PlayState(*_brick, "Destroy", _layer);
    co_yield Base::WaitForSeconds(_timer);
    if (_effectsController) {
        // The explosion faces the way the body does, or along the default forward axis when the
        // body has no transform.
        Engine::Transform* sceneObject = _brick->TransformRef();
        _effectsController->SpawnBrickExplosion(ParticlesType::Node_Particle_007, _brick->WorldPosition(),
                                                sceneObject ? sceneObject->forward() : Engine::Vector3::forward());
    }
    _brick->PlaySound(Audio::AudioId::IngameBossExplode);
    co_yield Base::WaitForSeconds(ExplodedSeconds);
    EndRoutine();
    // Destroying the body destroys this behaviour too: nothing of it is
    // touched afterwards.
    const std::shared_ptr<Brick> body = _brick;
    Bosses::DestroyBossPart(*body);
}

}  // namespace Vitrel::Gameplay::Behaviours
