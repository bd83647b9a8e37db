#pragma once
// Collects the solver's contact callbacks during a step and reports them to
// the colliders' receivers after it, when the world may be changed again.
// Also decides which fixtures collide (the layer matrix) and which contacts
// get a response (the colliders' response masks). Internal.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/runtime/Ref.h"

namespace Engine {

class Collider2D;

class ContactBuffer final : public b2ContactListener, public b2ContactFilter {
public:
    // Marks the solver step so contacts begun in it get no stay report yet.
    void BeginStep();
    void EndStep();
    // Delivers what was collected, then a stay report for every contact that
    // touched before this step and still does.
    void Dispatch(b2World& world);

    static bool Responds(const b2Fixture* a, const b2Fixture* b);

    // b2ContactFilter
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // b2ContactListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    enum class Kind { Enter, Stay, Exit, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind = Kind::Enter;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        // Their handles, valid while the Ref reads the collider.
        PhysicsDetail::ColliderHandle* ha = nullptr;
        PhysicsDetail::ColliderHandle* hb = nullptr;
        bool enabled = true;
        int count = 0;
        Vector2 points[2];
        float separations[2] = {0.0f, 0.0f};
        Vector2 normal;  // from a toward b
    };

    // The report handed to both sides of one event.
    struct Report {
        Collision2D collision;
        bool filled = false;
    };

    static void Capture(Event& e, Kind kind, b2Contact* contact);
    void Deliver(const Event& e);
    static void Fill(Report& report, const PhysicsDetail::ColliderHandle& receiver,
                     const PhysicsDetail::ColliderHandle* other, const Event& e, bool receiverIsA);
    static void Notify(const PhysicsDetail::Receiver& target, const Event& e, const Collision2D& collision,
                       bool receiverIsA);
    void DeliverTo(PhysicsDetail::ColliderHandle& receiver, const PhysicsDetail::ColliderHandle* other, const Event& e,
                   bool receiverIsA, Report& report);
    bool BegunThisStep(const b2Contact* contact) const;

    std::vector<Event> m_events;
    // The events being delivered; kept between steps so a busy scene does
    // not allocate them every step. A dispatch started from a handler uses
    // its own.
    std::vector<Event> m_delivering;
    bool m_dispatching = false;
    // Contacts that began in the step: few, so a list beats a hash set; in
    // order once the step is over, for the stay pass.
    std::vector<const b2Contact*> m_begunThisStep;
    bool m_inStep = false;
};

}  // namespace Engine
