#include "engine/physics/ContactBuffer.h"

#include <algorithm>
#include <exception>

#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionReceiver2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {

int LayerOf(const b2Fixture* f) {
    Collider2D* c = PhysicsDetail::ColliderOf(f);
    return c && c->handle() ? c->handle()->layer : 0;
}

// The objects whose receivers hear about `collider`: its own and its body's.
const std::vector<PhysicsDetail::Receiver>& ReceiversOf(Collider2D* collider) {
    PhysicsDetail::ReceiverCache& cache = collider->handle()->receivers;
    Rigidbody2D* body = collider->handle()->attached;
    const uint64_t revision = GameObject::componentListRevision();
    if (cache.valid && cache.revision == revision && cache.attached == body) return cache.receivers;
    cache.revision = revision;
    cache.attached = body;
    GameObject* objects[2] = {collider->gameObject(), body ? body->gameObject() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    auto lastId = [](GameObject* go) {
        return go && go->componentCount() ? go->GetComponentAt(go->componentCount() - 1)->GetInstanceID() : 0;
    };
    bool fresh = cache.valid;
    for (int i = 0; i < 2 && fresh; ++i) {
        GameObject* go = objects[i];
        fresh = cache.objects[i] == go && cache.counts[i] == (go ? go->componentCount() : 0) && cache.lastIds[i] == lastId(go);
    }
    if (fresh) return cache.receivers;
    cache.receivers.clear();
    for (int i = 0; i < 2; ++i) {
        GameObject* go = objects[i];
        cache.objects[i] = go;
        cache.counts[i] = go ? go->componentCount() : 0;
        cache.lastIds[i] = lastId(go);
        if (!go) continue;
        for (size_t k = 0; k < go->componentCount(); ++k) {
            Component* c = go->GetComponentAt(k);
            if (auto* receiver = dynamic_cast<ICollisionReceiver2D*>(c))
                cache.receivers.push_back({Ref<Component>(c), receiver});
        }
    }
    cache.valid = true;
    return cache.receivers;
}

bool HasReceivers(const b2Fixture* f) {
    Collider2D* c = PhysicsDetail::ColliderOf(f);
    return c && !ReceiversOf(c).empty();
}

}  // namespace

void ContactBuffer::BeginStep() {
    m_begunThisStep.clear();
    m_inStep = true;
}

void ContactBuffer::EndStep() {
    m_inStep = false;
    std::sort(m_begunThisStep.begin(), m_begunThisStep.end());
}

bool ContactBuffer::BegunThisStep(const b2Contact* contact) const {
    return std::binary_search(m_begunThisStep.begin(), m_begunThisStep.end(), contact);
}

bool ContactBuffer::Responds(const b2Fixture* a, const b2Fixture* b) {
    Collider2D* ca = PhysicsDetail::ColliderOf(a);
    Collider2D* cb = PhysicsDetail::ColliderOf(b);
    if (!ca || !cb) return true;
    return LayerMask(ca->responseMask()).Contains(LayerOf(b)) && LayerMask(cb->responseMask()).Contains(LayerOf(a));
}

bool ContactBuffer::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return PhysicsLayers::GetCollision(LayerOf(a), LayerOf(b));
}

ContactBuffer::Event ContactBuffer::Capture(Kind kind, b2Contact* contact) {
    Event e;
    e.kind = kind;
    e.a = PhysicsDetail::ColliderOf(contact->GetFixtureA());
    e.b = PhysicsDetail::ColliderOf(contact->GetFixtureB());
    e.enabled = Responds(contact->GetFixtureA(), contact->GetFixtureB());
    if (kind == Kind::Enter || kind == Kind::Stay) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.count = contact->GetManifold()->pointCount;
        e.normal = Vector2(wm.normal.x, wm.normal.y);
        for (int i = 0; i < e.count; ++i) {
            e.points[i] = PhysicsUnits::ToUnits(wm.points[i]);
            e.separations[i] = PhysicsUnits::ToUnits(wm.separations[i]);
        }
    }
    return e;
}

void ContactBuffer::BeginContact(b2Contact* contact) {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        m_events.push_back(Capture(Kind::TriggerEnter, contact));
        return;
    }
    if (m_inStep) m_begunThisStep.push_back(contact);
    Event e = Capture(Kind::Enter, contact);
    if (e.count > 0) m_events.push_back(std::move(e));  // no points: nothing to report
}

void ContactBuffer::EndContact(b2Contact* contact) {
    bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Ends come during the step (in any order) or from a world change
    // between steps (the list is in order then); keep the list as it was.
    if (const auto it = std::find(m_begunThisStep.begin(), m_begunThisStep.end(), contact);
        it != m_begunThisStep.end())
        m_begunThisStep.erase(it);
    m_events.push_back(Capture(sensor ? Kind::TriggerExit : Kind::Exit, contact));
}

void ContactBuffer::PreSolve(b2Contact* contact, const b2Manifold*) {
    contact->SetEnabled(Responds(contact->GetFixtureA(), contact->GetFixtureB()));
}

void ContactBuffer::Dispatch(b2World& world) {
    // The delivery lists are kept between steps; a dispatch started from a
    // handler (one that runs frames) delivers from lists of its own.
    std::vector<Event> ownEvents;
    std::vector<PhysicsDetail::Receiver> ownTargets;
    const bool nested = m_dispatching;
    std::vector<Event>& events = nested ? ownEvents : m_delivering;
    struct Restore {
        ContactBuffer& buffer;
        bool dispatching;
        std::vector<PhysicsDetail::Receiver>* targets;
        ~Restore() {
            buffer.m_dispatching = dispatching;
            buffer.m_activeTargets = targets;
        }
    } restore{*this, nested, m_activeTargets};
    m_dispatching = true;
    m_activeTargets = nested ? &ownTargets : &m_targets;

    // Stays are taken before any handler runs, from the step's contacts.
    events.clear();
    events.swap(m_events);
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        if (BegunThisStep(c)) continue;
        if (!HasReceivers(c->GetFixtureA()) && !HasReceivers(c->GetFixtureB())) continue;
        Event e = Capture(Kind::Stay, c);
        if (e.count > 0) events.push_back(std::move(e));
    }
    m_begunThisStep.clear();
    for (const Event& e : events) Deliver(e);
    // Let go of the colliders now, not at the next step.
    events.clear();
}

void ContactBuffer::Deliver(const Event& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    bool exit = e.kind == Kind::Exit || e.kind == Kind::TriggerExit;
    // Enter and stay need both sides; an exit still reaches the survivor.
    if (!exit && (!a || !b)) return;
    if (a) DeliverTo(a, b, e, true);
    // The first handler may have destroyed either side.
    a = e.a.get();
    b = e.b.get();
    if (!exit && (!a || !b)) return;
    if (b) DeliverTo(b, a, e, false);
}

void ContactBuffer::DeliverTo(Collider2D* receiver, Collider2D* other, const Event& e, bool receiverIsA) {
    // A copy: handlers may add or remove receivers.
    std::vector<PhysicsDetail::Receiver>& targets = *m_activeTargets;
    targets = ReceiversOf(receiver);
    if (targets.empty()) return;

    Collision2D collision;
    if (e.kind == Kind::Enter || e.kind == Kind::Stay || e.kind == Kind::Exit) {
        collision.Set(other, receiver, other ? other->handle()->attached : nullptr, receiver->handle()->attached,
                      e.enabled);
        // Box2D's normal points from A to B; the receiver sees it pointing
        // from the other collider toward itself.
        Vector2 normal = receiverIsA ? -e.normal : e.normal;
        for (int i = 0; i < e.count; ++i)
            collision.AddContact({e.points[i], normal, e.separations[i], e.enabled});
    }
    for (const PhysicsDetail::Receiver& target : targets) {
        Component* c = target.component.get();
        if (!c || c->IsMarkedForDestroy() || !c->gameObject()->activeInHierarchy()) continue;
        ICollisionReceiver2D* r = target.receiver;
        Collider2D* otherNow = receiverIsA ? e.b.get() : e.a.get();
        try {
            switch (e.kind) {
                case Kind::Enter: r->OnCollisionEnter2D(collision); break;
                case Kind::Stay: r->OnCollisionStay2D(collision); break;
                case Kind::Exit: r->OnCollisionExit2D(collision); break;
                case Kind::TriggerEnter: if (otherNow) r->OnTriggerEnter2D(otherNow); break;
                case Kind::TriggerExit: r->OnTriggerExit2D(otherNow); break;
            }
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace Engine
