/*
 * Keeps the process-wide 2D physics settings and answers ray and overlap queries against the
 * current Box2D world. Queries take game units, convert them to metres and give the world a
 * callback object that filters fixtures by layer mask and gathers what it finds; ray hits are then
 * converted back into game units. Gravity is stored here and pushed to the world, while the
 * simulation mode is held by the Application as its frozen flag. With no current world, queries
 * find nothing.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {

struct Settings {
    Vector2 gravity;
    float maxAngularCorrection = 8.0f;
};

Settings& Current() {
    static Settings s_settings;
    return s_settings;
}

bool InMask(const b2Fixture* f, int layerMask) {
    Collider2D* c = PhysicsDetail::ColliderOf(f);
    // Fixtures without a collider never pass, which is what lets ToResult use the hit's collider
    // without a null check.
    return c && LayerMask(layerMask).Contains(c->gameObject()->layer());
}

struct Hit {
    float fraction;
    b2Vec2 point;
    b2Vec2 normal;
    Collider2D* collider;
};

class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(int mask, bool nearestOnly) : m_mask(mask), m_nearestOnly(nearestOnly) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!InMask(f, m_mask)) return -1.0f;  // ignore, keep going
        hits.push_back({fraction, point, normal, PhysicsDetail::ColliderOf(f)});
        // Box2D reports fixtures in no particular order and reads this value as the new ray
        // length. Returning the fraction drops everything farther away; returning 1 keeps the full
        // length so that every hit is collected.
        return m_nearestOnly ? fraction : 1.0f;
    }
    std::vector<Hit> hits;

private:
    int m_mask;
    bool m_nearestOnly;
};

class OverlapFinder final : public b2QueryCallback {
public:
    OverlapFinder(const b2Shape& shape, const b2Transform& xf, int mask) : m_shape(shape), m_xf(xf), m_mask(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!InMask(f, m_mask)) return true;
        // Shapes such as chains consist of several children, and b2TestOverlap compares one child
        // at a time, so each has to be tried. Returning false at the first match ends the whole
        // query.
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&m_shape, 0, f->GetShape(), i, m_xf, f->GetBody()->GetTransform())) {
                found = PhysicsDetail::ColliderOf(f);
                return false;
            }
        return true;
    }
    Collider2D* found = nullptr;

private:
    const b2Shape& m_shape;
    b2Transform m_xf;
    int m_mask;
};

RaycastHit2D ToResult(const Hit& h, float distance) {
    RaycastHit2D r;
    r.point = PhysicsUnits::ToUnits(h.point);
    r.normal = Vector2(h.normal.x, h.normal.y);
    r.fraction = h.fraction;
    // The distance must be the length actually cast, since the fraction is relative to it: an
    // infinite request is cut to 100000, so a hit at fraction 0.25 lies 25000 units away.
    r.distance = h.fraction * distance;
    r.collider = h.collider;
    r.rigidbody = h.collider->attachedRigidbody();
    // The transform is that of the attached body when there is one, which may belong to a
    // different object than the collider.
    r.transform = r.rigidbody ? r.rigidbody->transform() : h.collider->transform();
    return r;
}

// Casts a ray; false when there is nothing to cast.
bool Cast(Vector2 origin, Vector2 direction, float& distance, RayCollector& collector) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !PhysicsUnits::IsFinite(origin) || !PhysicsUnits::IsFinite(direction)) return false;
    Vector2 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (dir.sqrMagnitude() == 0.0f || !(distance > 0.0f)) return false;
    // The caller's variable is changed on purpose: Raycast and RaycastNonAlloc pass the shortened
    // length on to ToResult.
    distance = std::min(distance, Physics2D::kMaxCastDistance);  // infinity included
    b2Vec2 p1 = PhysicsUnits::ToMetres(origin);
    b2Vec2 p2 = PhysicsUnits::ToMetres(origin + dir * distance);
    world->world().RayCast(&collector, p1, p2);
    return true;
}

Collider2D* Overlap(const b2Shape& shape, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return nullptr;
    // The callers build their shapes directly in world coordinates, so the query shape needs no
    // transform of its own.
    b2Transform xf;
    xf.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    OverlapFinder finder(shape, xf, layerMask);
    // The box query only yields candidates whose bounds overlap; OverlapFinder then tests the
    // exact shapes. The result is the first match reported, not the nearest one.
    world->world().QueryAABB(&finder, box);
    return finder.found;
}

}  // namespace

Vector2 Physics2D::gravity() { return Current().gravity; }

void Physics2D::SetGravity(Vector2 gravity) {
    if (!PhysicsUnits::IsFinite(gravity)) {
        Debug::LogError("Physics2D: gravity must be finite");
        return;
    }
    Current().gravity = gravity;
    // ApplyGravity takes no argument, so the new value has to be stored before this call.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->ApplyGravity();
}

SimulationMode2D Physics2D::simulationMode() {
    Application* app = Application::Current();
    // The mode is not stored here but derived from the frozen flag; without an application it
    // reads as FixedUpdate.
    return app && app->physicsFrozen() ? SimulationMode2D::Script : SimulationMode2D::FixedUpdate;
}

void Physics2D::SetSimulationMode(SimulationMode2D mode) {
    Application* app = Application::Current();
    if (!app) {
        Debug::LogError("Physics2D: the simulation mode needs a running application");
        return;
    }
    app->SetPhysicsFrozen(mode == SimulationMode2D::Script);
}

float Physics2D::maxAngularCorrection() { return Current().maxAngularCorrection; }

void Physics2D::SetMaxAngularCorrection(float degrees) {
    if (!std::isfinite(degrees) || degrees < 0.0f) {
        Debug::LogError("Physics2D: the maximum angular correction must be a finite value of at least 0");
        return;
    }
    Current().maxAngularCorrection = degrees;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsLayers::SetCollision(layer1, layer2, !ignore);
}

// GetCollision is false for a layer outside 0 to 31, so a pair with such a layer is reported as
// ignored.
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) { return !PhysicsLayers::GetCollision(layer1, layer2); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RayCollector collector(layerMask, true);
    if (!Cast(origin, direction, distance, collector) || collector.hits.empty()) return {};
    // The last reported hit is the nearest: each report clips the ray.
    auto nearest = std::min_element(collector.hits.begin(), collector.hits.end(),
                                    [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
    return ToResult(*nearest, distance);
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               int layerMask) {
    RayCollector collector(layerMask, false);
    if (results.empty() || !Cast(origin, direction, distance, collector)) return 0;
    // Sorting comes before the copy below, so a short result span keeps the nearest hits and a
    // collider's first entry is its nearest piece.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
    size_t n = 0;
    for (size_t i = 0; i < collector.hits.size() && n < results.size(); ++i) {
        // A collider made of several pieces is hit once, at its nearest piece.
        bool seen = false;
        // With sorted hits A 0.2, B 0.5 and A 0.7, the second A is skipped and 2 is returned.
        // Entries of the span beyond the returned count are left untouched.
        for (size_t k = 0; k < n && !seen; ++k) seen = results[k].collider == collector.hits[i].collider;
        if (!seen) results[n++] = ToResult(collector.hits[i], distance);
    }
    return static_cast<int>(n);
}

Collider2D* Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask) {
    if (!PhysicsUnits::IsFinite(pointA) || !PhysicsUnits::IsFinite(pointB)) return nullptr;
    b2Vec2 a = PhysicsUnits::ToMetres(pointA), b = PhysicsUnits::ToMetres(pointB);
    // The absolute differences let the corners come in either order: (4, 1) and (0, 3) in metres
    // give half extents 2 and 1 around the centre (2, 2). A rectangle without width or height
    // finds nothing.
    float hx = std::fabs(a.x - b.x) * 0.5f, hy = std::fabs(a.y - b.y) * 0.5f;
    if (hx <= 0.0f || hy <= 0.0f) return nullptr;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, 0.5f * (a + b), 0.0f);
    return Overlap(box, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    // A radius of 0 is accepted and tests a single point.
    if (!PhysicsUnits::IsFinite(point) || !std::isfinite(radius) || radius < 0.0f) return nullptr;
    b2CircleShape circle;
    circle.m_p = PhysicsUnits::ToMetres(point);
    circle.m_radius = PhysicsUnits::ToMetres(radius);
    return Overlap(circle, layerMask);
}

void Physics2D::ResetSettings() {
    Current() = Settings{};
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->ApplyGravity();
    if (Application* app = Application::Current()) app->SetPhysicsFrozen(false);
}

}  // namespace Engine
