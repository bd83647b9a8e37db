#pragma once
// How behaviours, controllers, bosses and the HUD look at entities without
// knowing their class. Destruction events carry the entity as a plain
// pointer: entities are shared objects (GameEntity derives from
// enable_shared_from_this), so a handler that must keep one takes a
// shared_ptr from it.
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "engine/runtime/Vector3.h"

namespace Engine {
class Rigidbody2D;
}

namespace Vitrel::Gameplay {

class GameEntity;
struct CollisionInfo;

class IDestroyable {
public:
    // (entity, isIngame): true for a destruction caused by play, false for a cleanup.
    using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;

    virtual ~IDestroyable() = default;
    virtual void AddDestroyed(DestroyHandler handler) = 0;
    virtual void RemoveDestroyed(const DestroyHandler& handler) = 0;
    virtual void Destroy(bool isIngame) = 0;
};

class IOwnable {
public:
    virtual ~IOwnable() = default;
    // The entity that created or launched this one, or null.
    virtual std::shared_ptr<GameEntity> Owner() const = 0;
};

class IRigidbody : public virtual IDestroyable, public IOwnable {
public:
    using CollisionHandler = Base::Delegate<void(const CollisionInfo&)>;
    using RigidbodyList = std::vector<std::shared_ptr<IRigidbody>>;

    // Null once the entity is destroyed.
    virtual Engine::Rigidbody2D* Rigidbody2D() const = 0;
    virtual float GravityModifier() const = 0;
    virtual float VortexModifier() const = 0;
    virtual void SetVortexModifier(float value) = 0;
    virtual float GustModifier() const = 0;
    virtual void SetGustModifier(float value) = 0;
    virtual bool IsCollisionsOn() const = 0;
    virtual Engine::Vector3 CurrentFrameVelocity() const = 0;
    virtual Engine::Vector3 PreviousFrameVelocity() const = 0;
    // Entities holding a joint connected to this body / whose bodies this
    // entity's joints connect to.
    virtual RigidbodyList& JointsFrom() = 0;
    virtual RigidbodyList& JointsTo() = 0;
    virtual void AddCollided(CollisionHandler handler) = 0;
    virtual void RemoveCollided(const CollisionHandler& handler) = 0;
};

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;
    virtual int DamageAmount() const = 0;
    // Bombs and ball shockwaves answer true: a brick scales their damage by
    // its shockwave modifier. (Entity dealers are told apart by class.)
    virtual bool DealsShockwaveDamage() const { return false; }
};

class IDamageable : public virtual IDestroyable {
public:
    // (damaged entity, source, amount)
    using DamagedHandler = Base::Delegate<void(IDamageable*, IDamageDealer*, float)>;
    // (entity, new hit points)
    using HPChangedHandler = Base::Delegate<void(IDamageable*, float)>;

    virtual float InitialHp() const = 0;
    virtual float CurrentHp() const = 0;
    virtual float DamageModifierBall() const = 0;
    virtual float DamageModifierShard() const = 0;
    virtual float DamageModifierShardStorm() const = 0;
    virtual float DamageModifierShockwave() const = 0;
    virtual float DamageModifierPaddle() const = 0;
    virtual void AddDamaged(DamagedHandler handler) = 0;
    virtual void RemoveDamaged(const DamagedHandler& handler) = 0;
    virtual void AddHPChanged(HPChangedHandler handler) = 0;
    virtual void RemoveHPChanged(const HPChangedHandler& handler) = 0;
};

namespace Interface {
class IHavePlayerIndex {
public:
    virtual ~IHavePlayerIndex() = default;
    // -1 for none.
    virtual int PlayerIndex() const = 0;
};
}  // namespace Interface

}  // namespace Vitrel::Gameplay
