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
    const PhysicsDetail::ColliderHandle* h = PhysicsDetail::HandleOf(f);
    return h ? h->layer : 0;
}

using PhysicsDetail::ColliderHandle;
using PhysicsDetail::Receiver;
using PhysicsDetail::ReceiverCache;

// Rebuilds or re-checks the cache of a collider's receivers after a
// component list changed somewhere, or its body did.
[[gnu::noinline]] const ReceiverCache& RefreshReceivers(ColliderHandle& handle, uint64_t revision) {
    ReceiverCache& cache = handle.receivers;
    Rigidbody2D* body = handle.attached;
    cache.revision = revision;
    cache.attached = body;
    GameObject* objects[2] = {handle.collider->gameObject(), body ? body->gameObject() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    auto lastId = [](GameObject* go) {
        return go && go->componentCount() ? go->GetComponentAt(go->componentCount() - 1)->GetInstanceID() : 0;
    };
    bool fresh = cache.valid;
    for (int i = 0; i < 2 && fresh; ++i) {
        GameObject* go = objects[i];
        fresh = cache.objects[i] == go && cache.counts[i] == (go ? go->componentCount() : 0) && cache.lastIds[i] == lastId(go);
    }
    if (fresh) return cache;
    cache.first = {};
    cache.more.clear();
    cache.count = 0;
    for (int i = 0; i < 2; ++i) {
        GameObject* go = objects[i];
        cache.objects[i] = go;
        cache.counts[i] = go ? go->componentCount() : 0;
        cache.lastIds[i] = lastId(go);
        if (!go) continue;
        for (size_t k = 0; k < go->componentCount(); ++k) {
            Component* c = go->GetComponentAt(k);
            auto* receiver = dynamic_cast<ICollisionReceiver2D*>(c);
            if (!receiver) continue;
            Receiver entry{Ref<Component>(c), receiver};
            if (cache.count < ReceiverCache::kInline) {
                cache.first[cache.count] = std::move(entry);
            } else {
                cache.more.push_back(std::move(entry));
            }
            ++cache.count;
        }
    }
    cache.valid = true;
    return cache;
}

// The objects whose receivers hear about a collider: its own and its body's.
inline const ReceiverCache& ReceiversOf(ColliderHandle& handle) {
    const ReceiverCache& cache = handle.receivers;
    const uint64_t revision = GameObject::componentListRevision();
    if (cache.valid && cache.revision == revision && cache.attached == handle.attached) [[likely]]
        return cache;
    return RefreshReceivers(handle, revision);
}

bool HasReceivers(const b2Fixture* f) {
    ColliderHandle* h = PhysicsDetail::HandleOf(f);
    return h && ReceiversOf(*h).count > 0;
}

// The receivers after the first, as the delivery found them: the first
// one's handler may add or remove receivers, or destroy the collider and
// its cache with it.
class LaterReceivers {
public:
    explicit LaterReceivers(const ReceiverCache& cache) : m_count(cache.count) {
        if (m_count > 1) m_second = cache.first[1];
        if (m_count > ReceiverCache::kInline) m_more = cache.more;
    }
    size_t size() const { return m_count; }
    // i >= 1
    const Receiver& operator[](size_t i) const { return i == 1 ? m_second : m_more[i - ReceiverCache::kInline]; }

private:
    size_t m_count;
    Receiver m_second;
    std::vector<Receiver> m_more;
};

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
    const PhysicsDetail::ColliderHandle* ha = PhysicsDetail::HandleOf(a);
    const PhysicsDetail::ColliderHandle* hb = PhysicsDetail::HandleOf(b);
    if (!ha || !hb) return true;
    return LayerMask(ha->responseMask).Contains(hb->layer) && LayerMask(hb->responseMask).Contains(ha->layer);
}

bool ContactBuffer::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return PhysicsLayers::GetCollision(LayerOf(a), LayerOf(b));
}

void ContactBuffer::Capture(Event& e, Kind kind, b2Contact* contact) {
    e.kind = kind;
    e.ha = PhysicsDetail::HandleOf(contact->GetFixtureA());
    e.hb = PhysicsDetail::HandleOf(contact->GetFixtureB());
    e.a = e.ha ? e.ha->self : nullptr;
    e.b = e.hb ? e.hb->self : nullptr;
    e.enabled = Responds(contact->GetFixtureA(), contact->GetFixtureB());
    e.count = 0;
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
}

void ContactBuffer::BeginContact(b2Contact* contact) {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        Capture(m_events.emplace_back(), Kind::TriggerEnter, contact);
        return;
    }
    if (m_inStep) m_begunThisStep.push_back(contact);
    if (contact->GetManifold()->pointCount == 0) return;  // no points: nothing to report
    Capture(m_events.emplace_back(), Kind::Enter, contact);
}

void ContactBuffer::EndContact(b2Contact* contact) {
    bool sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Ends come during the step (in any order) or from a world change
    // between steps (the list is in order then); keep the list as it was.
    if (const auto it = std::find(m_begunThisStep.begin(), m_begunThisStep.end(), contact);
        it != m_begunThisStep.end())
        m_begunThisStep.erase(it);
    Capture(m_events.emplace_back(), sensor ? Kind::TriggerExit : Kind::Exit, contact);
}

void ContactBuffer::PreSolve(b2Contact* contact, const b2Manifold*) {
    contact->SetEnabled(Responds(contact->GetFixtureA(), contact->GetFixtureB()));
}

void ContactBuffer::Dispatch(b2World& world) {
    // The delivery list is kept between steps; a dispatch started from a
    // handler (one that runs frames) delivers from a list of its own.
    std::vector<Event> ownEvents;
    const bool nested = m_dispatching;
    std::vector<Event>& events = nested ? ownEvents : m_delivering;
    struct Restore {
        ContactBuffer& buffer;
        bool dispatching;
        ~Restore() { buffer.m_dispatching = dispatching; }
    } restore{*this, nested};
    m_dispatching = true;

    // Stays are taken before any handler runs, from the step's contacts.
    events.clear();
    events.swap(m_events);
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        if (BegunThisStep(c)) continue;
        if (!HasReceivers(c->GetFixtureA()) && !HasReceivers(c->GetFixtureB())) continue;
        if (c->GetManifold()->pointCount == 0) continue;
        Capture(events.emplace_back(), Kind::Stay, c);
    }
    m_begunThisStep.clear();
    for (const Event& e : events) Deliver(e);
    // Let go of the colliders now, not at the next step.
    events.clear();
}

void ContactBuffer::Deliver(const Event& e) {
    // A live collider's handle is live too.
    ColliderHandle* a = e.a.get() ? e.ha : nullptr;
    ColliderHandle* b = e.b.get() ? e.hb : nullptr;
    bool exit = e.kind == Kind::Exit || e.kind == Kind::TriggerExit;
    // Enter and stay need both sides; an exit still reaches the survivor.
    if (!exit && (!a || !b)) return;
    // One report serves both sides when nothing changed in between: the
    // second side gets it turned around.
    Report report;
    if (a) DeliverTo(*a, b, e, true, report);
    // The first handler may have destroyed either side.
    a = e.a.get() ? e.ha : nullptr;
    b = e.b.get() ? e.hb : nullptr;
    if (!exit && (!a || !b)) return;
    if (b) DeliverTo(*b, a, e, false, report);
}

void ContactBuffer::Fill(Report& report, const ColliderHandle& receiver, const ColliderHandle* other, const Event& e,
                         bool receiverIsA) {
    Collision2D& collision = report.collision;
    // Filled for the other side with the same colliders and bodies, all
    // still alive: the same report seen from here.
    if (report.filled && other && collision.otherCollider() == other->collider &&
        collision.collider() == receiver.collider && collision.otherRigidbody() == other->attached &&
        collision.rigidbody() == receiver.attached) {
        collision.Reverse();
        return;
    }
    report.filled = true;
    static const Ref<Collider2D> s_noCollider;
    static const Ref<Rigidbody2D> s_noBody;
    collision.Set(other ? other->self : s_noCollider, receiver.self, other ? other->attachedRef : s_noBody,
                  receiver.attachedRef, e.enabled);
    // Box2D's normal points from A to B; the receiver sees it pointing
    // from the other collider toward itself.
    Vector2 normal = receiverIsA ? -e.normal : e.normal;
    for (int i = 0; i < e.count; ++i) collision.AddContact({e.points[i], normal, e.separations[i], e.enabled});
}

void ContactBuffer::Notify(const Receiver& target, const Event& e, const Collision2D& collision, bool receiverIsA) {
    Component* c = target.component.get();
    if (!c || c->IsMarkedForDestroy() || !c->gameObject()->activeInHierarchy()) return;
    ICollisionReceiver2D* r = target.receiver;
    try {
        switch (e.kind) {
            case Kind::Enter: r->OnCollisionEnter2D(collision); break;
            case Kind::Stay: r->OnCollisionStay2D(collision); break;
            case Kind::Exit: r->OnCollisionExit2D(collision); break;
            case Kind::TriggerEnter:
                if (Collider2D* otherNow = receiverIsA ? e.b.get() : e.a.get()) r->OnTriggerEnter2D(otherNow);
                break;
            case Kind::TriggerExit: r->OnTriggerExit2D(receiverIsA ? e.b.get() : e.a.get()); break;
        }
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void ContactBuffer::DeliverTo(ColliderHandle& receiver, const ColliderHandle* other, const Event& e, bool receiverIsA,
                              Report& report) {
    const ReceiverCache& cache = ReceiversOf(receiver);
    if (cache.count == 0) return;
    // Taken before any handler runs; the first receiver is read from the
    // cache, which is not looked at again once its handler has run.
    const LaterReceivers later(cache);
    const bool contact = e.kind == Kind::Enter || e.kind == Kind::Stay || e.kind == Kind::Exit;
    if (contact) Fill(report, receiver, other, e, receiverIsA);
    Notify(cache.first[0], e, report.collision, receiverIsA);
    for (size_t i = 1; i < later.size(); ++i) Notify(later[i], e, report.collision, receiverIsA);
}

}  // namespace Engine
