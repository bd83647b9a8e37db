/*
 * Shares ownership of the entity, keeping it alive as long as the behaviour.
 */
#include "gameplay/entities/EntityBehaviour.h"

#include "base/Assert.h"
#include "base/Exceptions.h"

namespace Vitrel::Gameplay {

EntityBehaviour::EntityBehaviour(std::shared_ptr<GameEntity> gameEntity) : m_gameEntity(std::move(gameEntity)) {
    if (!m_gameEntity) throw Base::ArgumentNullException("gameEntity");
}

void EntityBehaviour::Destroy() {
    if (Destroyed.HasHandlers()) Destroyed.Invoke(this);
    // With the handlers gone, a repeated Destroy has nobody left to notify.
    Destroyed.Clear();
    m_isDestroyed = true;
    EndLifetime();
}

}  // namespace Vitrel::Gameplay
