/*
 * Drives the Box2D world through the frame and carries poses between scene transforms and solver
 * bodies. Components share one counted instance through Acquire and Release. A fixed step takes
 * transforms moved by other code into the solver, refreshes colliders, tries to build joints,
 * steps the world and writes poses the step changed back to the transforms. Contacts gathered by
 * m_contacts during the step are handed out in AfterFixedStep, while AnimationUpdate smooths the
 * bodies that ask for it. The component lists hold plain pointers, so a component has to be
 * removed before it dies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BodySync.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {

PhysicsWorld* s_world = nullptr;

// The solver's iteration counts per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

template <typename T>
void EraseOne(std::vector<T*>& v, T* item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) v.erase(it);
}

}  // namespace

PhysicsWorld* PhysicsWorld::Current() { return s_world; }

// Each call needs one matching Release: this count, not the component lists, decides how long the
// world lives.
PhysicsWorld& PhysicsWorld::Acquire() {
    if (!s_world) s_world = new PhysicsWorld();
    ++s_world->m_users;
    return *s_world;
}

void PhysicsWorld::Release() {
    if (!VITREL_CHECK(s_world && s_world->m_users > 0)) return;
    --s_world->m_users;
    // While the world is reporting, the last user leaving ends it afterwards.
    if (!s_world->m_busy) DeleteIfUnused();
}

// Does nothing while users remain, so a component that calls Acquire during a report keeps the
// world that was about to end.
void PhysicsWorld::DeleteIfUnused() {
    if (!s_world || s_world->m_users > 0) return;
    delete s_world;
    s_world = nullptr;
}

PhysicsWorld::PhysicsWorld() : m_world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    m_world->SetContactListener(&m_contacts);
    m_world->SetContactFilter(&m_contacts);
    m_world->SetDestructionListener(this);
    b2BodyDef def;
    m_ground = m_world->CreateBody(&def);
    // Taking the current revision here keeps the first RefreshColliders from refiltering every
    // fixture over an unchanged matrix.
    m_matrixRevision = PhysicsLayers::matrixRevision();
    ApplyGravity();
    m_app = Application::Current();
    if (m_app) m_app->AddFrameSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    // The application seen at creation may be gone by now, so m_app is only compared with the
    // current one before it is used.
    if (m_app && Application::Current() == m_app) m_app->RemoveFrameSystem(this);
    // m_world is destroyed after this destructor body, so it must not keep a pointer to a listener
    // that is already half gone.
    m_world->SetDestructionListener(nullptr);
}

void PhysicsWorld::ApplyGravity() { m_world->SetGravity(PhysicsUnits::ToMetres(Physics2D::gravity())); }

void PhysicsWorld::Remove(Rigidbody2D* body) { EraseOne(m_bodies, body); }
void PhysicsWorld::Remove(Collider2D* collider) { EraseOne(m_colliders, collider); }
void PhysicsWorld::Remove(Joint2D* joint) { EraseOne(m_joints, joint); }

// Box2D calls this when destroying a body takes its joints along. Clearing the handle keeps the
// component from using a freed joint.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    if (Joint2D* j = PhysicsDetail::JointOf(joint); j && j->handle()) j->handle()->joint = nullptr;
}

// The solver frees the fixture after this call, so its pointer has to leave the list now. When the
// last one goes, the body pointer is cleared as well.
void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    Collider2D* c = PhysicsDetail::ColliderOf(fixture);
    if (!c || !c->handle()) return;
    auto& fixtures = c->handle()->fixtures;
    fixtures.erase(std::remove(fixtures.begin(), fixtures.end(), fixture), fixtures.end());
    if (fixtures.empty()) c->handle()->body = nullptr;
}

void PhysicsWorld::SyncTransformsToBodies() {
    for (Rigidbody2D* rb : m_bodies) {
        PhysicsDetail::BodyHandle* h = rb->handle();
        if (!h || !h->body) continue;
        Transform& t = *rb->transform();
        // A transform that no longer matches the last synced pose was moved by other code, and it
        // then overrides the solver's pose.
        if (PhysicsDetail::PoseChanged(t, h->synced)) {
            PhysicsDetail::ReadPose(t, h->synced);
            float angle = PhysicsDetail::NearestAngle(h->body->GetAngle(), PhysicsDetail::AngleOf(t));
            h->body->SetTransform(PhysicsUnits::ToMetres(Vector2(h->synced.position)), angle);
        }
        // The pose the step starts from: nothing before the step moves a
        // body again, and this pass has the body at hand.
        h->previousPosition = h->body->GetPosition();
        h->previousAngle = h->body->GetAngle();
        h->hasPrevious = true;
    }
}

// Colliders without a body follow their transforms; every collider takes
// up its layer and material. One pass, as each collider only changes its own
// fixtures and static body.
void PhysicsWorld::RefreshColliders() {
    bool matrixChanged = m_matrixRevision != PhysicsLayers::matrixRevision();
    m_matrixRevision = PhysicsLayers::matrixRevision();
    for (Collider2D* c : m_colliders) {
        PhysicsDetail::ColliderHandle* h = c->handle();
        if (!h) continue;
        if (h->staticBody) {
            Transform& t = *c->transform();
            if (PhysicsDetail::PoseChanged(t, h->synced)) {
                PhysicsDetail::ReadPose(t, h->synced);
                float angle = PhysicsDetail::NearestAngle(h->staticBody->GetAngle(), PhysicsDetail::AngleOf(t));
                h->staticBody->SetTransform(PhysicsUnits::ToMetres(Vector2(h->synced.position)), angle);
            }
        }
        int layer = c->gameObject()->layer();
        // Box2D does not filter existing contacts again by itself, so a new layer or matrix would
        // not affect them without Refilter.
        bool refilter = matrixChanged || layer != h->layer;
        h->layer = layer;
        if (refilter)
            for (b2Fixture* f : h->fixtures) f->Refilter();

        // The collider's own material wins, then that of its attached body, then the default. The
        // revision is compared along with the pointer so that an edit to a material already in use
        // is noticed.
        const PhysicsMaterial2D* mat = c->sharedMaterial().get();
        if (!mat && h->attached) mat = h->attached->sharedMaterial().get();
        if (!mat) mat = &PhysicsMaterial2D::Default();
        if (mat == h->material && mat->revision() == h->materialRevision) continue;
        h->material = mat;
        h->materialRevision = mat->revision();
        for (b2Fixture* f : h->fixtures) {
            f->SetFriction(mat->friction());
            f->SetRestitution(mat->bounciness());
        }
        // Touching contacts mixed the old values when they began.
        if (!h->body) continue;
        for (b2ContactEdge* e = h->body->GetContactList(); e; e = e->next) {
            b2Contact* contact = e->contact;
            // The list covers the whole body, so contacts of its other colliders are passed over.
            if (PhysicsDetail::ColliderOf(contact->GetFixtureA()) == c ||
                PhysicsDetail::ColliderOf(contact->GetFixtureB()) == c) {
                contact->ResetFriction();
                contact->ResetRestitution();
            }
        }
    }
}

void PhysicsWorld::SyncBodiesToTransforms() {
    for (Rigidbody2D* rb : m_bodies) {
        PhysicsDetail::BodyHandle* h = rb->handle();
        if (!h || !h->body) continue;
        b2Vec2 p = h->body->GetPosition();
        float angle = h->body->GetAngle();
        if (h->hasPrevious && p.x == h->previousPosition.x && p.y == h->previousPosition.y &&
            angle == h->previousAngle)
            continue;  // did not move in this step
        PhysicsDetail::WritePose(*rb->transform(), p, angle, h->synced);
    }
}

void PhysicsWorld::FixedStep(float step) {
    // The negated test refuses NaN as well as zero and negative steps.
    if (!(step > 0.0f)) return;
    m_busy = true;
    SyncTransformsToBodies();
    RefreshColliders();
    // Joints come after the transform pass so that they build against current poses. The loop runs
    // over a copy, so a change to m_joints cannot invalidate it.
    for (Joint2D* j : std::vector<Joint2D*>(m_joints)) j->TryBuild();
    m_contacts.BeginStep();
    m_world->Step(step, kVelocityIterations, kPositionIterations);
    m_contacts.EndStep();
    SyncBodiesToTransforms();
    m_busy = false;
}

void PhysicsWorld::AfterFixedStep() {
    m_busy = true;
    // Contacts are reported here because Box2D forbids creating or destroying bodies inside Step.
    // m_busy puts off the deletion if the last user leaves during the report.
    m_contacts.Dispatch(*m_world);
    m_busy = false;
    DeleteIfUnused();  // `this` may be gone after this call
}

void PhysicsWorld::AnimationUpdate() { Interpolate(); }

void PhysicsWorld::Interpolate() {
    Application* app = Application::Current();
    if (!app) return;
    const FrameClock& clock = app->clock();
    float accumulated = static_cast<float>(clock.fixedAccumulator);
    // The share of a fixed step that has built up since the last one: 0.005 s of a 0.02 s step
    // gives 0.25. Without a valid step length it is 1, which selects the current pose.
    float alpha = clock.fixedDeltaTime > 0.0f ? std::clamp(accumulated / clock.fixedDeltaTime, 0.0f, 1.0f) : 1.0f;
    for (Rigidbody2D* rb : m_bodies) {
        // Most bodies are not smoothed: skip them before reading their solver body.
        if (rb->interpolation() == RigidbodyInterpolation2D::None) continue;
        PhysicsDetail::BodyHandle* h = rb->handle();
        if (!h || !h->body || !h->hasPrevious || !h->body->IsEnabled()) continue;
        b2Vec2 p = h->body->GetPosition();
        float a = h->body->GetAngle();
        switch (rb->interpolation()) {
            case RigidbodyInterpolation2D::None: continue;
            case RigidbodyInterpolation2D::Interpolate:
                // With alpha 0.25, a body that went from x = 1.0 to 1.4 is shown at 1.1, so the
                // picture trails the solver by up to one step.
                p = h->previousPosition + alpha * (p - h->previousPosition);
                a = h->previousAngle + alpha * (a - h->previousAngle);
                break;
            case RigidbodyInterpolation2D::Extrapolate:
                // Runs ahead of the solver instead: from x = 1.4 at 20 m/s, 0.005 s later gives
                // 1.5. A collision in the coming step is not foreseen.
                p += accumulated * h->body->GetLinearVelocity();
                a += accumulated * h->body->GetAngularVelocity();
                break;
        }
        PhysicsDetail::WritePose(*rb->transform(), p, a, h->synced);
    }
}

}  // namespace Engine
