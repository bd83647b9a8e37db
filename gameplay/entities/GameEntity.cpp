/*
 * Binds a game object to a pooled scene object and manages that bond from set-up to teardown.
 * Initialise takes the scene object through ReplaceMono, places it and activates it; ReplaceMono
 * can later swap it while pose and motion carry over. Contacts reported by the scene object pass
 * through Raise, which finds the other entity and raises Collided or CollisionStay. Update samples
 * the body's motion, and Destroy notifies listeners, takes off behaviours and joints, returns the
 * scene object to the pool and unbinds it. Several methods call shared_from_this, so the entity
 * must be held by a shared_ptr.
 */
#include "gameplay/entities/GameEntity.h"

#include <cmath>

#include "base/Assert.h"
#include "core/collections/ListUtils.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/ComponentType.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/Trail.h"

namespace Vitrel::Gameplay {
namespace {

using Corvane::Core::ObjectPoolManager;

// One step into [-180, 180]: 600 becomes 240, as authored levels expect.
float WrapOnce(float z) {
    if (z > 180.0f) return z - 360.0f;
    if (z < -180.0f) return z + 360.0f;
    return z;
}

Engine::Vector3 Flat(Engine::Vector2 v) { return Engine::Vector3(v.x, v.y, 0.0f); }

// Gives the type name with dots for the error log: A::B becomes A.B. The extra step of the index
// skips the second colon of each pair.
std::string FullClassName(const EntityBehaviour& behaviour) {
    std::string name = Engine::ComponentType::Demangle(typeid(behaviour));
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace

GameEntity::GameEntity(GameEntityMono* entityTemplate, Engine::Vector3 position, Engine::Transform* parent,
                       Engine::Vector3 rotation, Engine::Vector3 scale)
    : m_parent(parent), m_template(entityTemplate), m_initialPosition(position), m_initialRotation(rotation),
      m_initialScale(scale) {}

GameEntity::~GameEntity() = default;

void GameEntity::Initialise() {
    std::weak_ptr<GameEntity> weak = weak_from_this();
    VITREL_CHECK(!weak.expired());  // made through Create
    // Kept as a member because ReplaceMono and Destroy must pass the same handler to Remove.
    m_stayHandler = GameEntityMono::ContactHandler([weak](const Engine::Collision2D& collision) {
        if (auto self = weak.lock()) self->Raise(self->CollisionStay, collision);
    });

    // With no earlier scene object, ReplaceMono returns after binding, so placing and activating
    // are left to the steps below.
    ReplaceMono(m_template.get(), true);
    GameEntityMono* mono = m_gameEntityMono.get();
    if (!mono) return;  // logged by ReplaceMono
    Engine::Transform* t = mono->transform();
    t->SetParent(m_parent.get(), false);
    t->SetLocalPosition(m_initialPosition);
    t->SetLocalScale(m_initialScale);
    const float z = m_initialRotation.z;
    t->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, z));

    Engine::Rigidbody2D* body = mono->Rigidbody2D();
    // Both samples start equal, so the first Update shifts a real velocity into the previous slot.
    m_currentFrameVelocity = m_previousFrameVelocity = body ? Flat(body->velocity()) : Engine::Vector3();
    m_previousFramePosition = WorldPosition();  // the most derived answer

    m_isMonoAutoDestroy = true;
    // The first child is taken as the collider object. With no child, EnableCollisions switches
    // only the body.
    _colliderSceneObject = t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
    mono->gameObject()->SetActive(true);
    // The body exists once its object is active; only now does its angle
    // stick (an inactive body would take the transform's, wrapped fully).
    if (body) body->SetRotation(WrapOnce(z));
    // Runs last, so a subclass finds its scene object bound, placed and active.
    OnInitialised();
}

// Swaps in three stages: bind the new object, copy pose and motion from the old one and release
// it, then activate the new one. The first call, from Initialise, does only the first stage.
void GameEntity::ReplaceMono(GameEntityMono* entityTemplate, bool copyRotation) {
    GameEntityMono* old = m_gameEntityMono.get();
    // The old body leaves the simulation before the new one enters it, so the two never collide
    // with each other during the swap.
    if (old && old->Rigidbody2D()) old->Rigidbody2D()->SetSimulated(false);

    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    GameEntityMono* mono = pool && entityTemplate ? pool->SpawnGeneric(entityTemplate, m_parent.get(), false, kPoolScope)
                                                  : nullptr;
    if (!mono) {
        Engine::Debug::LogError("GameEntity could not take a scene object from the pool");
        // With no replacement the old object stays bound, so its body goes back into the
        // simulation.
        if (old && old->Rigidbody2D()) old->Rigidbody2D()->SetSimulated(true);
        return;
    }
    // From here the accessors answer for the new object; the old one is reachable only through the
    // local pointer.
    m_gameEntityMono = mono;
    mono->BindToGameEntity(shared_from_this(), GameEntityMono::ContactHandler(this, &GameEntity::OnCollisionEnterHandler));
    mono->CollisionStay.Add(m_stayHandler);

    m_animatorRef = mono->gameObject()->GetComponent<Engine::Animator>();
    m_visual = mono->Visual() ? mono->Visual()->transform() : nullptr;
    Engine::Rigidbody2D* body = mono->Rigidbody2D();
    m_physical = body ? body->transform() : nullptr;
    if (body) body->SetSimulated(true);

    if (!old) return;
    Engine::Rigidbody2D* oldBody = old->Rigidbody2D();
    // Read before the old object is released, and applied only after the new one is active.
    // Without an old body both values are zero.
    Engine::Vector2 velocity = oldBody ? oldBody->velocity() : Engine::Vector2();
    float rotation = oldBody ? oldBody->rotation() : 0.0f;
    Engine::Transform* from = old->transform();
    Engine::Transform* to = mono->transform();
    to->SetParent(from->parent(), false);
    to->SetLocalPosition(from->localPosition());
    if (copyRotation) to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    // Must come off here: the pooled object may be handed to another entity, and its contacts
    // would still reach this one.
    old->CollisionStay.Remove(m_stayHandler);
    pool->DespawnGeneric(old, kPoolScope);
    if (Trail* trail = old->GetTrail()) trail->ParentDestroyed(this, false);
    old->UnbindFromGameEntity();
    // The collider child switched by EnableCollisions is the new object's:
    // the old one now belongs to the pool and may serve another entity.
    _colliderSceneObject = to->childCount() > 0 ? to->GetChild(0)->gameObject() : nullptr;
    mono->gameObject()->SetActive(true);
    if (body) {
        body->SetVelocity(velocity);
        body->SetRotation(rotation);
    }
}

Engine::Rigidbody2D* GameEntity::Rigidbody2D() const {
    GameEntityMono* mono = m_gameEntityMono.get();
    return mono ? mono->Rigidbody2D() : nullptr;
}

Engine::Transform* GameEntity::TransformRef() const {
    GameEntityMono* mono = m_gameEntityMono.get();
    return mono ? mono->transform() : nullptr;
}

Engine::Vector3 GameEntity::WorldPosition() const {
    Engine::Transform* t = TransformRef();
    return t ? t->position() : Engine::Vector3();
}

Engine::Vector3 GameEntity::LocalPosition() const {
    Engine::Transform* t = TransformRef();
    return t ? t->localPosition() : Engine::Vector3();
}

// Returns a zero vector when the scene object has no body, since m_physical is then null.
Engine::Vector3 GameEntity::FacingDirection() const {
    Engine::Transform* t = m_physical.get();
    return t ? -t->right() : Engine::Vector3();
}

void GameEntity::OnCollisionEnterHandler(const Engine::Collision2D& collision) { Raise(Collided, collision); }

// Turns a physics contact into an entity event with this entity on the left and the other on the
// right. The contact is dropped without notice if the other side has no body, no entity component
// or no bound entity, or if there is no contact point.
void GameEntity::Raise(const Base::Event<const CollisionInfo&>& event, const Engine::Collision2D& collision) {
    // Asked first: most stays reach entities that nothing listens to.
    if (!event.HasHandlers()) return;
    Engine::Rigidbody2D* otherBody = collision.rigidbody();
    if (!otherBody) return;
    // A lasting contact reports the same other body every step: remember
    // the last body whose entity component was found.
    GameEntityMono* otherMono = m_lastOtherBody.get() == otherBody ? m_lastOtherMono.get() : nullptr;
    if (!otherMono) {
        Engine::GameObject* other = otherBody->gameObject();
        otherMono = other->GetComponent<GameEntityMono>();
        if (!otherMono) {
            // The body may sit on a different object from the entity component; the relay beside
            // the body then points to it.
            auto* relay = other->GetComponent<GameEntityMonoRigidbody>();
            otherMono = relay ? relay->gameEntityMono() : nullptr;
        }
        if (!otherMono) return;  // plain scenery
        m_lastOtherBody = otherBody;
        m_lastOtherMono = otherMono;
    }
    // Asked for on every contact rather than remembered: the cached component is pooled and may by
    // now be bound to another entity.
    std::shared_ptr<GameEntity> right = otherMono->GameEntity();
    if (!right) return;  // unbound
    if (collision.contactCount() == 0) return;  // nothing to report without a point
    // Only the first contact point is passed on, however many there are.
    Engine::ContactPoint2D contact = collision.GetContact(0);
    event.Invoke(CollisionInfo(shared_from_this(), std::move(right), Flat(contact.point), Flat(contact.normal),
                               collision.enabled()));
}

void GameEntity::Update() {
    if (m_isDestroying) return;
    Engine::Rigidbody2D* body = Rigidbody2D();
    if (!body) return;
    // The shift must come before the new sample: if the body moves at 3 in one step and 5 in the
    // next, previous becomes 3 and current 5. Without a body the old samples stay.
    m_previousFrameVelocity = m_currentFrameVelocity;
    m_currentFrameVelocity = Flat(body->velocity());
    // Taken at this step, so it is the previous position when code reads it before the next
    // Update.
    m_previousFramePosition = WorldPosition();
}

void GameEntity::EnableCollisions(bool isEnabled) {
    if (!m_gameEntityMono) return;
    if (Engine::Rigidbody2D* body = Rigidbody2D()) body->SetSimulated(isEnabled);
    if (Engine::GameObject* collider = _colliderSceneObject.get()) collider->SetActive(isEnabled);
    m_isCollisionsOn = isEnabled;
}

// The order matters: PreDestroy listeners see the entity whole and may veto, while Destroyed
// listeners see it without behaviours and joints but still bound to its scene object. With
// isIngame false, as in level cleanup, indestructible entities go too.
void GameEntity::Destroy(bool isIngame) {
    if (m_isDestroying) return;
    if (m_isIndestructible && isIngame) return;
    // Handlers may drop the last outside holder of this entity.
    std::shared_ptr<GameEntity> keepAlive = shared_from_this();
    PreDestroy.Invoke(this, isIngame);
    if (m_isIndestructible && isIngame) return;  // vetoed
    // Set once no veto can follow. A nested Destroy from a behaviour or a Destroyed handler then
    // returns at once, and Update stops sampling.
    m_isDestroying = true;
    RemoveAllBehaviours();
    RemoveAllJoints();
    GameEntityMono* mono = m_gameEntityMono.get();
    if (mono) {
        if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) pool->DespawnGeneric(mono, kPoolScope);
    }
    Destroyed.Invoke(this, isIngame);
    // Read again because handlers have run since the first read and the reference may have
    // changed.
    mono = m_gameEntityMono.get();
    if (mono) {
        mono->CollisionStay.Remove(m_stayHandler);
        mono->UnbindFromGameEntity();
    }
    m_gameEntityMono.reset();
    // Others may hold the entity after this, so its handlers are let go now.
    Collided.Clear();
    Destroyed.Clear();
}

// Raises both events as an in-game destruction and clears them, so the same handlers do not hear
// the later Destroy. It leaves m_isDestroying unset, so that Destroy still runs and returns the
// scene object. A GameEntityController that listed the entity drops it here.
void GameEntity::TentaclePreDestroy() {
    std::shared_ptr<GameEntity> keepAlive = shared_from_this();
    PreDestroy.Invoke(this, true);
    PreDestroy.Clear();
    RemoveAllBehaviours();
    RemoveAllJoints();
    Destroyed.Invoke(this, true);
    Destroyed.Clear();
}

void GameEntity::AddBehaviour(const std::shared_ptr<EntityBehaviour>& behaviour) {
    if (!VITREL_CHECK(behaviour != nullptr)) return;
    // A behaviour that found nothing to act on may take itself off while it
    // is being made; it is not attached.
    if (behaviour->IsDestroyed()) return;
    if (!behaviour->IsMultipleAllowed()) {
        for (const auto& attached : m_entityBehaviours) {
            // Compares exact types, so a behaviour derived from an attached one is not a
            // duplicate. On a match the newcomer is destroyed and the attached one stays.
            if (typeid(*attached) != typeid(*behaviour)) continue;
            behaviour->Destroy();
            Engine::Debug::LogError("EntityBehaviour " + FullClassName(*behaviour) +
                                    " cannot be spawned, because multiple is now allowed");
            return;
        }
    }
    m_entityBehaviours.push_back(behaviour);
}

void GameEntity::RemoveBehaviour(const std::shared_ptr<EntityBehaviour>& behaviour) { RemoveBehaviour(behaviour.get()); }

void GameEntity::RemoveBehaviour(EntityBehaviour* behaviour) {
    if (!behaviour) return;
    // The list may hold the last reference; keep it through Destroy.
    std::shared_ptr<EntityBehaviour> keep;
    for (const auto& b : m_entityBehaviours)
        if (b.get() == behaviour) keep = b;
    // Destroy runs before the search for the index, since it may change the list. A behaviour that
    // is not in the list is destroyed all the same.
    behaviour->Destroy();
    for (size_t i = 0; i < m_entityBehaviours.size(); ++i) {
        if (m_entityBehaviours[i].get() != behaviour) continue;
        Corvane::Core::ListUtils::FastEraseAt(m_entityBehaviours, static_cast<int>(i));
        break;
    }
}

void GameEntity::RemoveAllBehaviours() {
    // Destroy must not attach or detach behaviours of this entity; walking a
    // copy keeps a broken rule from corrupting the walk.
    std::vector<std::shared_ptr<EntityBehaviour>> behaviours = m_entityBehaviours;
    for (const auto& b : behaviours) b->Destroy();
    m_entityBehaviours.clear();
}

// A null argument, or a behaviour that is not attached, keeps nothing, so the call then equals
// RemoveAllBehaviours.
void GameEntity::RemoveAllBehavioursExcept(const EntityBehaviour* keep) {
    std::vector<std::shared_ptr<EntityBehaviour>> behaviours = m_entityBehaviours;
    std::shared_ptr<EntityBehaviour> kept;
    for (const auto& b : behaviours) {
        if (b.get() == keep) {
            kept = b;
            continue;
        }
        b->Destroy();
    }
    // Clearing also drops anything added to the list during the walk; only the kept behaviour goes
    // back.
    m_entityBehaviours.clear();
    if (kept) m_entityBehaviours.push_back(std::move(kept));
}

}  // namespace Vitrel::Gameplay
