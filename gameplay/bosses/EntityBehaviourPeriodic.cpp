/*
 * Runs one endless coroutine per behaviour that waits, plays the sound and has the factory add the
 * next type. The coroutine works on its own copies, and ends when Destroy stops it or when it
 * wakes to find the entity gone.
 */
#include "gameplay/bosses/EntityBehaviourPeriodic.h"

#include "base/Exceptions.h"
#include "base/Routine.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// Holds what it needs itself: the next type may take the behaviour off
// while a step runs.
Base::Routine Perform(std::weak_ptr<GameEntity> entity, float period, EntityBehaviourType next,
                      std::shared_ptr<EntityBehavioursFactory> factory, std::optional<Audio::AudioEventId> sound) {
    while (true) {
        co_yield Base::WaitForSeconds(period);
        // Locked for one turn only and let go before the next wait, so the timer does not keep the
        // entity alive.
        const std::shared_ptr<GameEntity> host = entity.lock();
        if (!host) co_return;
        if (auto* brick = dynamic_cast<Brick*>(host.get()); brick && sound) brick->PlaySoundEvent(*sound);
        if (factory) factory->AddBehaviour(host, next, {});
    }
}

}  // namespace

EntityBehaviourPeriodic::EntityBehaviourPeriodic(std::shared_ptr<GameEntity> entity, float period,
                                                 EntityBehaviourType next,
                                                 std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                                 Mirel::Common::IUpdateProvider* updateProvider,
                                                 std::optional<Audio::AudioEventId> sound)
    : EntityBehaviour(std::move(entity)), _period(period), _next(next), _updateProvider(updateProvider) {
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(period > 0.0f)) throw Base::ArgumentOutOfRangeException("period");
    if (_updateProvider)
        m_perform = _updateProvider->StartCoroutine(
            Perform(GameEntityPtr(), _period, _next, std::move(behavioursFactory), sound));
}

void EntityBehaviourPeriodic::Destroy() {
    // The handle is emptied afterwards, so a repeated Destroy has no routine left to stop.
    if (m_perform && _updateProvider) _updateProvider->StopCoroutineObj(m_perform);
    m_perform = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
