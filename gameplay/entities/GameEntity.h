#pragma once
// Every run-time object of a level (bat, ball, brick, fragment, shard, storm
// part, power-up, pit, wall): a plain object owning one pooled scene object
// with a 2D body. It samples the body's motion every physics step, turns the
// scene object's contact reports into entity collision events, holds the
// entity's behaviours, records the joints that tie it to other entities, and
// destroys itself in an order that lets listeners veto or follow it.
//
// Entities are shared objects made in two steps: the constructor stores the
// arguments, Initialise() takes the scene object (it needs the entity's own
// shared_ptr and the most derived WorldPosition). Create does both:
//     auto ball = GameEntity::Create<BallDefault>(data, template, position, parent, rotation, scale);
// A destroyed entity is never reused; lists and events may still hold it.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector3.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"
#include "gameplay/entities/GameEntityMono.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Vitrel::Gameplay {

class EntityBehavioursFactory;

class GameEntity : public IRigidbody, public IUpdatable, public std::enable_shared_from_this<GameEntity> {
public:
    // The pool scope of the running world's entity scene objects.
    static constexpr int kPoolScope = 1;

    template <typename T, typename... A>
        requires std::is_base_of_v<GameEntity, T>
    static std::shared_ptr<T> Create(A&&... args) {
        auto entity = std::make_shared<T>(std::forward<A>(args)...);
        entity->Initialise();
        return entity;
    }

    ~GameEntity() override;
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;

    // Takes the scene object from the pool and places it; Create calls it.
    // Subclasses that need the scene object in their own set-up override
    // OnInitialised.
    void Initialise();

    // Exchanges the bound scene object for one of another template, keeping
    // pose, parent and motion (a ball changing type).
    void ReplaceMono(GameEntityMono* entityTemplate, bool copyRotation);

    // IRigidbody
    Engine::Rigidbody2D* Rigidbody2D() const override;
    float GravityModifier() const override { return m_gravityModifier; }
    float VortexModifier() const override { return m_vortexModifier; }
    void SetVortexModifier(float value) override { m_vortexModifier = value; }
    float GustModifier() const override { return m_gustModifier; }
    void SetGustModifier(float value) override { m_gustModifier = value; }
    bool IsCollisionsOn() const override { return m_isCollisionsOn; }
    Engine::Vector3 CurrentFrameVelocity() const override { return m_currentFrameVelocity; }
    Engine::Vector3 PreviousFrameVelocity() const override { return m_previousFrameVelocity; }
    RigidbodyList& JointsFrom() override { return m_jointsFrom; }
    RigidbodyList& JointsTo() override { return m_jointsTo; }
    void AddCollided(CollisionHandler handler) override { Collided.Add(std::move(handler)); }
    void RemoveCollided(const CollisionHandler& handler) override { Collided.Remove(handler); }
    // IDestroyable
    void AddDestroyed(DestroyHandler handler) override { Destroyed.Add(std::move(handler)); }
    void RemoveDestroyed(const DestroyHandler& handler) override { Destroyed.Remove(handler); }
    // IOwnable
    std::shared_ptr<GameEntity> Owner() const override { return m_owner; }
    void SetOwner(std::shared_ptr<GameEntity> owner) { m_owner = std::move(owner); }

    Engine::Vector3 PreviousFramePosition() const { return m_previousFramePosition; }
    // The bound scene component; null after destruction.
    GameEntityMono* gameEntityMono() const { return m_gameEntityMono.get(); }
    Engine::Animator* AnimatorRef() const { return m_animatorRef.get(); }
    Engine::Transform* Visual() const { return m_visual.get(); }
    Engine::Transform* Physical() const { return m_physical.get(); }
    Engine::Transform* TransformRef() const;
    const std::shared_ptr<EntityBehavioursFactory>& BehavioursFactory() const { return m_behavioursFactory; }
    void SetBehavioursFactory(std::shared_ptr<EntityBehavioursFactory> factory) { m_behavioursFactory = std::move(factory); }
    bool IsLevelObjective() const { return m_isLevelObjective; }
    void SetIsLevelObjective(bool value) { m_isLevelObjective = value; }
    bool IsDestroying() const { return m_isDestroying; }
    bool IsMonoAutoDestroy() const { return m_isMonoAutoDestroy; }
    void SetIsMonoAutoDestroy(bool value) { m_isMonoAutoDestroy = value; }
    bool IsIndestructible() const { return m_isIndestructible; }
    void SetIsIndestructible(bool value) { m_isIndestructible = value; }

    // The bound transform's world and local position (zero once destroyed).
    virtual Engine::Vector3 WorldPosition() const;
    virtual Engine::Vector3 LocalPosition() const;
    // Minus the physical transform's right axis.
    virtual Engine::Vector3 FacingDirection() const;
    // The vortex, gust and gravity forces push entities through this; the
    // kinds that move by force implement it.
    virtual void AddForce(Engine::Vector3 direction) { (void)direction; }
    // Once per physics step (the entity's controller subscribes it):
    // samples velocities and position. Overrides call this base step last.
    void Update() override;
    virtual void EnableCollisions(bool isEnabled);
    virtual void ShowLevelComplete() {}
    void Destroy(bool isIngame) override;
    // Tells the destroy listeners at once (bricks that must vanish when
    // killed); the scene object stays until the later Destroy.
    void TentaclePreDestroy();

    // Behaviours. AddBehaviour is called by the behaviour factory only.
    void AddBehaviour(const std::shared_ptr<EntityBehaviour>& behaviour);
    void RemoveBehaviour(const std::shared_ptr<EntityBehaviour>& behaviour);
    void RemoveBehaviour(EntityBehaviour* behaviour);
    void RemoveAllBehaviours();
    void RemoveAllBehavioursExcept(const EntityBehaviour* keep);
    const std::vector<std::shared_ptr<EntityBehaviour>>& Behaviours() const { return m_entityBehaviours; }

    template <typename T>
    std::shared_ptr<T> GetBehaviour() const {
        for (const auto& b : m_entityBehaviours)
            if (auto typed = std::dynamic_pointer_cast<T>(b)) return typed;
        return nullptr;
    }
    template <typename T>
    bool ContainsBehaviour() const {
        for (const auto& b : m_entityBehaviours)
            if (dynamic_cast<T*>(b.get())) return true;
        return false;
    }
    template <typename T>
    void RemoveBehaviour() {
        if (auto found = GetBehaviour<T>()) RemoveBehaviour(found);
    }
    template <typename T>
    void RemoveAllBehavioursExcept() {
        RemoveAllBehavioursExcept(GetBehaviour<T>().get());
    }

    // Joints (made by the level builder: A adds a joint to its body connected
    // to B's, B joins A's JointsTo and A joins B's JointsFrom).
    void RemoveAllJoints();
    static void RemoveJoint(IRigidbody& jointFrom, IRigidbody& jointTo);
    // Disconnects, disables and destroys every joint on the component's root
    // object whose connected body is jointTo's body.
    static void CleanUpJoints(GameEntityMono* component, IRigidbody& jointTo);

    // Pushes the body toward a point with a force scaled by the distance,
    // never less than minForce (none when already there).
    void AccelerateToPoint(Engine::Vector3 force, Engine::Vector3 destinationPoint, float minForce);

    // Sets the physics layer of an object and all its descendants.
    static void SetLayerRecursively(int newLayer, Engine::GameObject* sceneObject);

    // A contact with another bound entity began / persists.
    Base::Event<const CollisionInfo&> Collided;
    Base::Event<const CollisionInfo&> CollisionStay;
    // Raised first by Destroy; a handler may veto an in-game destruction by
    // setting IsIndestructible.
    Base::Event<IDestroyable*, bool> PreDestroy;
    // Raised once the entity has been taken apart.
    Base::Event<IDestroyable*, bool> Destroyed;

protected:
    // rotation: degrees, only z is used.
    GameEntity(GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Transform* parent,
               Engine::Vector3 rotation, Engine::Vector3 scale);

    // The subclass's own set-up that needs the scene object; runs at the end
    // of Initialise.
    virtual void OnInitialised() {}

    float m_gravityModifier = 1.0f;
    float m_vortexModifier = 1.0f;
    float m_gustModifier = 1.0f;

private:
    void OnCollisionEnterHandler(const Engine::Collision2D& collision);
    void Raise(const Base::Event<const CollisionInfo&>& event, const Engine::Collision2D& collision);

    bool m_isCollisionsOn = true;
    Engine::Vector3 m_currentFrameVelocity;
    Engine::Vector3 m_previousFrameVelocity;
    RigidbodyList m_jointsFrom;
    RigidbodyList m_jointsTo;
    Engine::Vector3 m_previousFramePosition;
    std::shared_ptr<GameEntity> m_owner;
    Engine::Ref<GameEntityMono> m_gameEntityMono;
    Engine::Ref<Engine::Animator> m_animatorRef;
    Engine::Ref<Engine::Transform> m_visual;
    Engine::Ref<Engine::Transform> m_physical;
    std::shared_ptr<EntityBehavioursFactory> m_behavioursFactory;
    std::vector<std::shared_ptr<EntityBehaviour>> m_entityBehaviours;
    bool m_isLevelObjective = false;
    bool m_isDestroying = false;
    bool m_isMonoAutoDestroy = true;
    bool m_isIndestructible = false;
    Engine::Ref<Engine::GameObject> _colliderSceneObject;
    Engine::Ref<Engine::Transform> m_parent;
    // The construction arguments, used by Initialise.
    Engine::Ref<GameEntityMono> m_template;
    Engine::Vector3 m_initialPosition;
    Engine::Vector3 m_initialRotation;
    Engine::Vector3 m_initialScale;
    // The stay handler on the bound component's CollisionStay: it holds the
    // entity weakly, so a component outliving a dropped entity calls nothing.
    GameEntityMono::ContactHandler m_stayHandler;
    // The other side of the latest contact and its entity component.
    Engine::Ref<Engine::Rigidbody2D> m_lastOtherBody;
    Engine::Ref<GameEntityMono> m_lastOtherMono;
};

}  // namespace Vitrel::Gameplay
