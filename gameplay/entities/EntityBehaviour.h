#pragma once
// The base of every rule of play: a plain object attached to one entity,
// made only by the behaviour factory. A behaviour subscribes to what it needs
// in its constructor and undoes every subscription in its Destroy override,
// which then calls this base Destroy (raising Destroyed last). Destroy may
// run more than once and must tolerate it.
//
// A behaviour is a Lifetime that ends in its first Destroy: delegates made
// from it are skipped from then on, also by an invocation already under way
// (a frame hub tick whose subscriber destroyed another's entity), instead of
// calling into a behaviour that may already be freed.
#include <memory>

#include "base/Delegate.h"
#include "base/Event.h"
#include "base/Lifetime.h"

namespace Vitrel::Gameplay {

class GameEntity;

class EntityBehaviour : public Base::Lifetime {
public:
    using DestroyedHandler = Base::Delegate<void(EntityBehaviour*)>;

    virtual ~EntityBehaviour() = default;
    EntityBehaviour(const EntityBehaviour&) = delete;
    EntityBehaviour& operator=(const EntityBehaviour&) = delete;

    // The entity the behaviour belongs to; never null.
    GameEntity& gameEntity() const { return *m_gameEntity; }
    const std::shared_ptr<GameEntity>& GameEntityPtr() const { return m_gameEntity; }

    // Whether an entity may hold several behaviours of this exact class.
    virtual bool IsMultipleAllowed() const { return false; }
    virtual void Destroy();

    bool IsDestroyed() const { return m_isDestroyed; }

    // Raised once, by the first Destroy, before the lifetime ends (so the
    // behaviour's own handlers of it still run).
    Base::Event<EntityBehaviour*> Destroyed;

protected:
    explicit EntityBehaviour(std::shared_ptr<GameEntity> gameEntity);

private:
    std::shared_ptr<GameEntity> m_gameEntity;
    bool m_isDestroyed = false;
};

}  // namespace Vitrel::Gameplay
