#include "gameplay/bosses/EntityBehaviourSnakeDeathAnim.h"

#include "engine/runtime/Mathf.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSnakeDeathAnim::EntityBehaviourSnakeDeathAnim(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
    std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory, Bosses::DeathServices services,
    Audio::AudioEventId audioEventId, int layer, float timer)
    : EntityBehaviour(brick),
      _brick(std::move(brick)),
      _updateProvider(updateProvider),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)),
      _services(services),
      _audioEventId(audioEventId),
      _layer(layer),
      _timer(timer) {
    _brick->Damaged.Add(Base::Delegate<void(IDamageable*, IDamageDealer*, float)>(
        this, &EntityBehaviourSnakeDeathAnim::OnDamaged));
    _brick->PreDestroy.Add(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeDeathAnim::OnPreDestroy));
}

void EntityBehaviourSnakeDeathAnim::OnDamaged(IDamageable*, IDamageDealer*, float amount) {
    if (!Engine::Mathf::Approximately(amount, 0.0f)) Bosses::PlayState(*_brick, "Damage", _layer);
}

void EntityBehaviourSnakeDeathAnim::OnPreDestroy(IDestroyable*, bool isIngame) {
    if (Bosses::StartsDeath(isIngame, IsDying()) && _updateProvider)
        m_death = _updateProvider->StartCoroutine(WaitAndDestroy());
}

void EntityBehaviourSnakeDeathAnim::Unsubscribe() {
    _brick->Damaged.Remove(Base::Delegate<void(IDamageable*, IDamageDealer*, float)>(
        this, &EntityBehaviourSnakeDeathAnim::OnDamaged));
    _brick->PreDestroy.Remove(
        Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourSnakeDeathAnim::OnPreDestroy));
}

Base::Routine EntityBehaviourSnakeDeathAnim::WaitAndDestroy() {
    Unsubscribe();
    _brick->SetIsIndestructible(true);
    _brick->RemoveAllBehavioursExcept(this);
    Bosses::BeginDeath(*_brick, _services, _audioEventId, _timer);
    if (_entityBehavioursFactory)
        _entityBehavioursFactory->AddBehaviour(_brick, EntityBehaviourType::SnakeDeathCameraShake, {});
    co_yield Base::WaitForSeconds(_timer);
    _brick->RemoveAllBehavioursExcept(this);
    Bosses::PlayState(*_brick, "Death", _layer);
    co_yield Base::WaitForSeconds(_timer * 0.5f);
    Bosses::PlayState(*_brick, "Explode", _layer);
    m_death = {};
    // The blow-up's construction takes every behaviour off the head, this
    // one included: what the rest of the step needs is held here, and the
    // handler that ends the fight holds the head, not this behaviour.
    const std::shared_ptr<Brick> head = _brick;
    const std::shared_ptr<EntityBehavioursFactory> factory = _entityBehavioursFactory;
    std::shared_ptr<EntityBehaviour> self;
    for (const auto& behaviour : head->Behaviours())
        if (behaviour.get() == this) self = behaviour;
    if (!factory) {
        Bosses::DestroyBossPart(*head);
        co_return;
    }
    const auto made = factory->AddBehaviour(head, EntityBehaviourType::BlowupInSlowmo, {});
    auto blowUp = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourBlowUpInSlowmotion>(made[0]);
    if (!blowUp) {
        Bosses::DestroyBossPart(*head);
        co_return;
    }
    _slowMotionBehaviour = blowUp;
    m_finish = Bosses::DestroyWhenSlowmoEnds(*blowUp, {head});
}

void EntityBehaviourSnakeDeathAnim::Destroy() {
    if (_slowMotionBehaviour) {
        _slowMotionBehaviour->SlowmoEnded.Remove(m_finish);
        _slowMotionBehaviour.reset();
    }
    if (m_death) {
        if (_updateProvider) _updateProvider->StopCoroutineObj(m_death);
        m_death = {};
    }
    Unsubscribe();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
