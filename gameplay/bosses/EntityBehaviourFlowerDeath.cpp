/*
 * Plays out the flower head's death and then has the head destroyed. The constructor makes the
 * head indestructible and starts a coroutine, which switches the animator to the death layer,
 * waits out the death animation and sets off the explosion. m_death holds that coroutine so that
 * Destroy can stop it if the behaviour is removed early.
 */
#include "gameplay/bosses/EntityBehaviourFlowerDeath.h"

#include "engine/animation/Animator.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// The head's animator: the bricks' layer, the fight's and the death's.
constexpr int kFightLayer = 1;
constexpr int kDeathLayer = 2;

}  // namespace

// The base takes a copy of the pointer before it is moved into _head, so the body must use _head;
// the parameter is empty by then.
EntityBehaviourFlowerDeath::EntityBehaviourFlowerDeath(std::shared_ptr<Brick> head, Bosses::DeathServices services,
                                                       Mirel::Common::IUpdateProvider* updateProvider,
                                                       std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviour(head),
      _head(std::move(head)),
      _services(services),
      _updateProvider(updateProvider),
      _behavioursFactory(std::move(behavioursFactory)) {
    // Vetoes the destruction that brought this behaviour.
    _head->SetIsIndestructible(true);
    if (_updateProvider) m_death = _updateProvider->StartCoroutine(Death());
}

Base::Routine EntityBehaviourFlowerDeath::Death() {
    Bosses::PlayState(*_head, "Idle", kFightLayer);
    if (Engine::Animator* animator = _head->AnimatorRef()) {
        animator->SetLayerWeight(0, 0.0f);
        animator->SetLayerWeight(kFightLayer, 0.0f);
        animator->SetLayerWeight(kDeathLayer, 1.0f);
    }
    Bosses::BeginDeath(*_head, _services, Audio::AudioEventId::BossesFlowerDeath, kClearingSeconds);
    Bosses::PlayState(*_head, "Death", kDeathLayer);
    co_yield Base::WaitForSeconds(_deathAnimTime);
    Bosses::PlayState(*_head, "Explode", kDeathLayer);
    // Emptied first, so that Destroy, reached through the blow-up, doesn't stop the coroutine it
    // is running inside.
    m_death = {};
    // The blow-up takes every behaviour off the head, this one included.
    std::shared_ptr<EntityBehaviour> self;
    // This extra owner lives in the coroutine's frame and keeps the object, and the members passed
    // below, alive until the call returns.
    for (const auto& behaviour : _head->Behaviours())
        if (behaviour.get() == this) self = behaviour;
    Base::Event<>::Handler finish;
    Bosses::BlowUpThenDestroy(_behavioursFactory.get(), _head, finish);
}

void EntityBehaviourFlowerDeath::Destroy() {
    if (m_death && _updateProvider) _updateProvider->StopCoroutineObj(m_death);
    m_death = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
