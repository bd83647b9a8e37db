/*
 * Listens to the entity's Collided event and answers a contact with a coroutine that destroys the
 * entity later. The coroutine is static and holds just a weak pointer and a token, so it doesn't
 * depend on this behaviour or keep the entity alive.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionDeath.h"

#include <typeinfo>

#include "gameplay/entities/Bat.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourCollisionDeath::EntityBehaviourCollisionDeath(std::shared_ptr<GameEntity> entity,
                                                             Mirel::Common::ICoroutineProvider* coroutines)
    : EntityBehaviour(std::move(entity)),
      m_destroyCancellationTokenSource(std::make_unique<Base::CancellationTokenSource>()),
      m_coroutines(coroutines) {
    gameEntity().Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourCollisionDeath::OnCollided));
}

void EntityBehaviourCollisionDeath::OnCollided(const CollisionInfo& collision) {
    // The exact type is compared, and a contact without a right-hand entity counts as deadly.
    if (collision.Right && typeid(*collision.Right) == typeid(Bat)) return;
    if (!m_coroutines || !m_destroyCancellationTokenSource) return;
    m_coroutines->StartCoroutine(DestroyAtEndOfFrame(GameEntityPtr(), m_destroyCancellationTokenSource->Token()));
}

Base::Routine EntityBehaviourCollisionDeath::DestroyAtEndOfFrame(std::weak_ptr<GameEntity> entity,
                                                                 Base::CancellationToken token) {
    co_yield Base::WaitForEndOfFrame{};
    // Cancellation can arrive during the wait, so the token is checked after it.
    if (token.IsCancellationRequested()) co_return;
    if (std::shared_ptr<GameEntity> alive = entity.lock()) alive->Destroy(true);
}

void EntityBehaviourCollisionDeath::Destroy() {
    // The handler must name the same object and method as in the constructor to match that
    // subscription.
    gameEntity().Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourCollisionDeath::OnCollided));
    if (m_destroyCancellationTokenSource) {
        m_destroyCancellationTokenSource->Cancel();
        // With the source gone, OnCollided starts no further coroutines.
        m_destroyCancellationTokenSource.reset();
    }
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
