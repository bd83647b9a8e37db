/*
 * Gives each test its own application and resets the static layer, physics and time settings that
 * tests may change. Helpers create objects through the engine's static factory and return the
 * object or its body, and Steps then advances the application by frames. A Recorder attached to an
 * object turns the engine's collision and trigger callbacks into a list that the test can read
 * after stepping.
 */
#pragma once
// A headless application with a fresh physics setup, and helpers that build
// small scenes of walls, balls and boxes in game units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionReceiver2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace PhysicsTest {

using namespace Engine;

// Used both as the frame length and as the fixed time step, so frames and physics steps have the
// same length and 50 of them cover one second.
inline constexpr double kStep = 0.02;

// Records every report its object receives.
class Recorder : public Behaviour, public ICollisionReceiver2D {
public:
    // Holds copies of names and values, not pointers, so a report can still be read after the
    // other object is destroyed. Trigger reports leave the point, normal, enabled flag and contact
    // count at their initial values.
    struct Report {
        std::string kind;
        std::string other;
        Vector2 point;
        Vector2 normal;
        bool enabled = true;
        int contacts = 0;
        int step = 0;
    };

    void OnCollisionEnter2D(const Collision2D& c) override { Add("enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("exit", c); }
    void OnTriggerEnter2D(Collider2D* other) override { Add("trigger-enter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("trigger-exit", other); }

    int Count(const std::string& kind) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Report& r : reports) n += r.kind == kind;
        return n;
    }
    // Returns null if there is no such report. The pointer leads into the vector, so a later
    // report may invalidate it; do not keep it across Steps.
    const Report* First(const std::string& kind) const {
        for (const Report& r : reports)
            if (r.kind == kind) return &r;
        return nullptr;
    }

    std::vector<Report> reports;

private:
    // Accepts a null collider, so a report without one is recorded instead of crashing the test.
    static std::string NameOf(Collider2D* c) { return c ? c->gameObject()->name() : "<gone>"; }
    void Add(const char* kind, Collider2D* other) {
        Report r;
        r.kind = kind;
        r.other = NameOf(other);
        r.step = Time::frameCount();
        reports.push_back(r);
    }
    void Add(const char* kind, const Collision2D& c) {
        Report r;
        r.kind = kind;
        r.other = NameOf(c.collider());
        r.contacts = c.contactCount();
        r.enabled = c.enabled();
        // Contact 0 is read only if it exists; with several contacts, just the first one's point
        // and normal are kept.
        if (c.contactCount() > 0) {
            r.point = c.GetContact(0).point;
            r.normal = c.GetContact(0).normal;
        }
        r.step = Time::frameCount();
        reports.push_back(r);
    }
};

class PhysicsScene : public ::testing::Test {
protected:
    // The application member is constructed before this body runs and destroyed after the
    // destructor's body, so both resets happen while it exists.
    PhysicsScene() {
        PhysicsLayers::ResetToDefaults();
        Physics2D::ResetSettings();
        Time::SetFixedDeltaTime(static_cast<float>(kStep));
    }
    ~PhysicsScene() override {
        PhysicsLayers::ResetToDefaults();
        Physics2D::ResetSettings();
    }

    void Steps(int n) { app.RunFrames(n, kStep); }

    // A static box (no body).
    GameObject* Wall(const std::string& name, Vector2 centre, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(centre));
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }

    Rigidbody2D* Ball(const std::string& name, Vector2 centre, float radius, Vector2 velocity = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(centre));
        auto* rb = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        rb->SetVelocity(velocity);
        return rb;
    }

    Rigidbody2D* Box(const std::string& name, Vector2 centre, Vector2 size, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(centre));
        auto* rb = go->AddComponent<Rigidbody2D>();
        // The type is set before the collider is added, so the shape is attached to a body that
        // already has its final type.
        rb->SetBodyType(type);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return rb;
    }

    // Four walls around a field of the given half extents, 2 units thick.
    void Field(float halfWidth, float halfHeight) {
        // Centres lie one unit, half the thickness, outside the field, so the inner faces fall
        // exactly on the half extents: a half width of 5 gives a centre of -6 and a wall from -7
        // to -5. The extra 4 in length covers the thickness of both adjoining walls, leaving no
        // gap at the corners.
        Wall("left", {-halfWidth - 1.0f, 0.0f}, {2.0f, 2.0f * halfHeight + 4.0f});
        Wall("right", {halfWidth + 1.0f, 0.0f}, {2.0f, 2.0f * halfHeight + 4.0f});
        Wall("bottom", {0.0f, -halfHeight - 1.0f}, {2.0f * halfWidth + 4.0f, 2.0f});
        Wall("top", {0.0f, halfHeight + 1.0f}, {2.0f * halfWidth + 4.0f, 2.0f});
    }

    static std::shared_ptr<PhysicsMaterial2D> Bouncy() { return PhysicsMaterial2D::Create("bouncy", 0.0f, 1.0f); }

    Application app;
};

}  // namespace PhysicsTest
