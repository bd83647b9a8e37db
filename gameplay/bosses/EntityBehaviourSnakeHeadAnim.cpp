#include "gameplay/bosses/EntityBehaviourSnakeHeadAnim.h"

#include "engine/runtime/Mathf.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/IEntityEffects.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSnakeHeadAnim::EntityBehaviourSnakeHeadAnim(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider, IEntityEffects* effectsController,
    Bosses::DeathServices services, Audio::AudioEventId deathAudioEventId, int layer, float timer,
    std::optional<Audio::AudioEventId> damageAudioEventId, std::optional<Audio::AudioEventId> initialAudioEventId)
    : EntityBehaviour(brick),
      _brick(std::move(brick)),
      _updateProvider(updateProvider),
      _effectsController(effectsController),
      _services(services),
      _deathAudioEventId(deathAudioEventId),
      _layer(layer),
      _timer(timer),
      _damageAudioEventId(damageAudioEventId) {
    _brick->Damaged.Add(Base::Delegate<void(IDamageable*, IDamageDealer*, float)>(
        this, &EntityBehaviourSnakeHeadAnim::OnDamaged));
    _brick->PreDestroy.Add(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeHeadAnim::OnPreDestroy));
    if (initialAudioEventId) _brick->PlaySoundEvent(*initialAudioEventId);
}

void EntityBehaviourSnakeHeadAnim::OnDamaged(IDamageable*, IDamageDealer*, float amount) {
    if (Engine::Mathf::Approximately(amount, 0.0f)) return;
    Bosses::PlayState(*_brick, "Damage", _layer);
    if (_damageAudioEventId) _brick->PlaySoundEvent(*_damageAudioEventId);
}

void EntityBehaviourSnakeHeadAnim::OnPreDestroy(IDestroyable*, bool isIngame) {
    if (!Bosses::StartsDeath(isIngame, IsDying()) || !_updateProvider) return;
    m_death = _updateProvider->StartCoroutine(WaitAndDestroy());
    // The shake lasts until the body goes, which takes every behaviour off.
    if (const auto& factory = _brick->BehavioursFactory())
        factory->AddBehaviour(_brick, EntityBehaviourType::SnakeDeathCameraShake, {});
}

void EntityBehaviourSnakeHeadAnim::Unsubscribe() {
    _brick->Damaged.Remove(Base::Delegate<void(IDamageable*, IDamageDealer*, float)>(
        this, &EntityBehaviourSnakeHeadAnim::OnDamaged));
    _brick->PreDestroy.Remove(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeHeadAnim::OnPreDestroy));
}

Base::Routine EntityBehaviourSnakeHeadAnim::WaitAndDestroy() {
    Unsubscribe();
    _brick->SetIsIndestructible(true);
    _brick->RemoveAllBehavioursExcept(this);
    Bosses::BeginDeath(*_brick, _services, _deathAudioEventId, _timer);
    Bosses::PlayState(*_brick, "Destroy", _layer);
    co_yield Base::WaitForSeconds(_timer);
    if (_effectsController) {
        Engine::Transform* sceneObject = _brick->TransformRef();
        _effectsController->SpawnBrickExplosion(ParticlesType::Node_Particle_007, _brick->WorldPosition(),
                                                sceneObject ? sceneObject->forward() : Engine::Vector3::forward());
    }
    _brick->PlaySound(Audio::AudioId::IngameBossExplode);
    co_yield Base::WaitForSeconds(ExplodedSeconds);
    m_death = {};
    // Destroying the body destroys this behaviour too: nothing of it is
    // touched afterwards.
    const std::shared_ptr<Brick> body = _brick;
    Bosses::DestroyBossPart(*body);
}

void EntityBehaviourSnakeHeadAnim::Destroy() {
    if (m_death) {
        if (_updateProvider) _updateProvider->StopCoroutineObj(m_death);
        m_death = {};
    }
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
