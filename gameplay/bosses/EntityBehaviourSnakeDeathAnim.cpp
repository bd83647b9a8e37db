/*
 * Supplies the snake head's own steps to the shared boss-death behaviour: the damage state and the
 * death coroutine. WaitAndDestroy plays the timed states and then hands the head over to a
 * slow-motion blow-up, whose SlowmoEnded event finishes the job through the handler kept in
 * m_finish. Destroy withdraws that handler if the blow-up is already recorded.
 */
#include "gameplay/bosses/EntityBehaviourSnakeDeathAnim.h"

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSnakeDeathAnim::EntityBehaviourSnakeDeathAnim(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
    std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory, Bosses::DeathServices services,
    Audio::AudioEventId audioEventId, int layer, float timer)
    : EntityBehaviourBossDeath(std::move(brick), updateProvider, services),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)),
      _audioEventId(audioEventId),
      _layer(layer),
      _timer(timer) {}

void EntityBehaviourSnakeDeathAnim::OnDamaged() { Bosses::PlayState(*_brick, "Damage", _layer); }

// With a timer of 4 seconds, "Death" starts at 4 and "Explode" at 6, where the blow-up is added at
// once.
Base::Routine EntityBehaviourSnakeDeathAnim::WaitAndDestroy() {
    BeginDying(_audioEventId, _timer);
    if (_entityBehavioursFactory)
        _entityBehavioursFactory->AddBehaviour(_brick, EntityBehaviourType::SnakeDeathCameraShake, {});
    co_yield Base::WaitForSeconds(_timer);
    // This behaviour must stay, since its own coroutine still has the later steps to run.
    _brick->RemoveAllBehavioursExcept(this);
    Bosses::PlayState(*_brick, "Death", _layer);
    co_yield Base::WaitForSeconds(_timer * 0.5f);
    Bosses::PlayState(*_brick, "Explode", _layer);
    EndRoutine();
    // The blow-up's construction takes every behaviour off the head, this
    // one included: what the rest of the step needs is held here, and the
    // handler that ends the fight holds the head, not this behaviour.
    const std::shared_ptr<Brick> head = _brick;
    const std::shared_ptr<EntityBehavioursFactory> factory = _entityBehavioursFactory;
    // A strong reference to this behaviour, taken from the head's list, keeps the object alive
    // through its own removal, so the two members set at the end can still be written.
    std::shared_ptr<EntityBehaviour> self;
    for (const auto& behaviour : head->Behaviours())
        if (behaviour.get() == this) self = behaviour;
    const auto made = factory ? factory->AddBehaviour(head, EntityBehaviourType::BlowupInSlowmo, {})
                              : EntityBehavioursFactory::Behaviours{};
    auto blowUp = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourBlowUpInSlowmotion>(made[0]);
    // Reached with no factory, an empty result or a first behaviour of another type. The head is
    // then destroyed directly, as no SlowmoEnded event would come to do it.
    if (!blowUp) {
        Bosses::DestroyBossPart(*head);
        co_return;
    }
    _slowMotionBehaviour = blowUp;
    m_finish = Bosses::DestroyWhenSlowmoEnds(*blowUp, {head});
}

void EntityBehaviourSnakeDeathAnim::Destroy() {
    // A Destroy that comes while the blow-up is being constructed finds this empty and removes
    // nothing; the handler is added only afterwards and so still ends the fight.
    if (_slowMotionBehaviour) {
        _slowMotionBehaviour->SlowmoEnded.Remove(m_finish);
        _slowMotionBehaviour.reset();
    }
    EntityBehaviourBossDeath::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
