/*
 * Turns a collider's shapes into Box2D fixtures and keeps them in step with its properties.
 * Enabling acquires the physics world and calls Rebuild, which finds the attached body or creates
 * a static one, has the subclass describe its shapes to a ShapeCollector, and creates one fixture
 * for each shape collected. Property setters go through ShapeChanged, which reshapes the fixtures
 * in place if it can, or through Rebuild. The solver state lives in the ColliderHandle, and
 * disabling must drop the fixtures before it releases the world.
 */
#include "engine/physics/Collider2D.h"

// Box2D's edge shape leaves its vertices unset in its default constructor, so
// at -O3 GCC warns (maybe-uninitialized) inside the library's header wherever
// a shape list copies one. The header comes first here, under the pragma, so
// only its own code is exempt; the other Box2D headers include it guarded.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <box2d/b2_edge_shape.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {

using PhysicsUnits::ToMetres;

// One shape in the body's space, metres.
struct ShapeDesc {
    // Tells which one of the three shapes below is filled in; the other two stay
    // default-constructed and must not be read.
    b2Shape::Type type;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    const b2Shape& shape() const {
        switch (type) {
            case b2Shape::e_circle: return circle;
            case b2Shape::e_edge: return edge;
            default: return polygon;
        }
    }
};

// Takes shapes from the collider's object space into the body's space:
// the object's full transform (scale included), then the body's inverse
// pose (which has no scale).
class ShapeCollector final : public PhysicsDetail::ShapeSink {
public:
    ShapeCollector(const Transform& shapeSpace, const Transform& bodySpace, std::string_view owner)
        : m_shape(shapeSpace.localToWorldMatrix()),
          m_bodyPosition(bodySpace.position()),
          m_bodyInverse(Quaternion::Inverse(bodySpace.rotation())),
          m_scale(shapeSpace.lossyScale()),
          m_owner(owner) {}

    void Circle(Vector2 centre, float radius) override {
        ShapeDesc d{b2Shape::e_circle, {}, {}, {}};
        d.circle.m_p = ToBody(centre);
        // A circle cannot become an ellipse, so the larger of the two axis scales wins, without
        // its sign. Radius 0.5 under scale (2, -3) becomes 1.5 units before the conversion to
        // metres.
        d.circle.m_radius = ToMetres(radius * std::max(std::fabs(m_scale.x), std::fabs(m_scale.y)));
        shapes.push_back(d);
    }

    void Polygon(std::span<const Vector2> points) override {
        b2Vec2 v[b2_maxPolygonVertices];
        int n = 0;
        // Points closer than this to one already kept are merged, so n counts distinct corners. A
        // four-corner box squeezed to zero width ends with n = 2 and is refused below.
        float weld = 0.5f * b2_linearSlop;
        for (Vector2 p : points) {
            if (n == b2_maxPolygonVertices) break;
            b2Vec2 q = ToBody(p);
            bool unique = true;
            for (int i = 0; i < n && unique; ++i) unique = b2DistanceSquared(v[i], q) > weld * weld;
            if (unique) v[n++] = q;
        }
        // The cross products add up to twice the signed area: a 1 by 1 square gives 2 or -2. The
        // sign depends on the winding, which a mirroring scale reverses, so the test takes the
        // absolute value.
        float area = 0.0f;
        for (int i = 0; i < n; ++i) area += b2Cross(v[i], v[(i + 1) % n]);
        // Box2D replaces a degenerate hull by a unit box; refuse it instead.
        if (n < 3 || std::fabs(area) * 0.5f < b2_linearSlop * b2_linearSlop) {
            Warn("a polygon piece is too small or flat and is left out");
            return;
        }
        ShapeDesc d{b2Shape::e_polygon, {}, {}, {}};
        d.polygon.Set(v, n);
        shapes.push_back(d);
    }

    void Edge(Vector2 a, Vector2 b) override {
        b2Vec2 p = ToBody(a), q = ToBody(b);
        if (b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop) {
            Warn("an edge segment is too short and is left out");
            return;
        }
        ShapeDesc d{b2Shape::e_edge, {}, {}, {}};
        d.edge.SetTwoSided(p, q);
        shapes.push_back(d);
    }

    std::vector<ShapeDesc> shapes;

private:
    // Goes through world space: an object at (3, 0) with scale 2 puts local (1, 0) at world (5,
    // 0), which an unrotated body at (1, 0) sees as (4, 0). Z is dropped only after the inverse
    // rotation.
    b2Vec2 ToBody(Vector2 local) const {
        Vector3 world = m_shape.MultiplyPoint3x4(Vector3(local));
        Vector3 rel = m_bodyInverse * (world - m_bodyPosition);
        return ToMetres(Vector2(rel));
    }

    void Warn(const char* what) {
        Debug::LogWarning(Base::Format("Collider on '{0}': {1}", std::string(m_owner), what));
    }

    Matrix4x4 m_shape;
    Vector3 m_bodyPosition;
    Quaternion m_bodyInverse;
    Vector3 m_scale;
    std::string_view m_owner;
};

const PhysicsMaterial2D& EffectiveMaterial(const Collider2D& c, const Rigidbody2D* body) {
    if (c.sharedMaterial()) return *c.sharedMaterial();
    if (body && body->sharedMaterial()) return *body->sharedMaterial();
    return PhysicsMaterial2D::Default();
}

}  // namespace

Collider2D::Collider2D() : m_handle(std::make_unique<PhysicsDetail::ColliderHandle>()) {
    m_handle->collider = this;
    m_handle->self = this;
}

// A copy gets a fresh handle pointing back at itself, with no fixtures or body. Only the response
// mask is carried over from the other handle; the shapes are built when the copy is enabled.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      m_offset(other.m_offset),
      m_handle(std::make_unique<PhysicsDetail::ColliderHandle>()),
      m_material(other.m_material),
      m_isTrigger(other.m_isTrigger) {
    m_handle->collider = this;
    m_handle->self = this;
    m_handle->responseMask = other.m_handle->responseMask;
}

Collider2D::~Collider2D() = default;

// The world must be acquired before Rebuild, which does nothing without a current one. OnDisable
// makes the matching Release.
void Collider2D::OnEnable() {
    PhysicsWorld::Acquire().Add(this);
    Rebuild();
}

void Collider2D::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    ReleaseShapes();
    world->Remove(this);
    PhysicsWorld::Release();
}

// The search starts at the collider's own object and climbs through the parents. A body that is
// not live or has no solver body yet is passed over, so the collider may attach to one higher up
// or end up static.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (GameObject* o = gameObject(); o; o = o->parentObject())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->isLive() && rb->handle()->body) return rb;
    return nullptr;
}

void Collider2D::ReleaseShapes() {
    PhysicsWorld* world = PhysicsWorld::Current();
    PhysicsDetail::ColliderHandle& h = *m_handle;
    if (world) {
        // Fixtures go before the static body, because destroying a Box2D body frees its fixtures
        // too and would leave these pointers dangling. Without a world, the pointers are only
        // forgotten.
        for (b2Fixture* f : h.fixtures) h.body->DestroyFixture(f);
        if (h.staticBody) world->world().DestroyBody(h.staticBody);
    }
    h.fixtures.clear();
    h.body = nullptr;
    h.staticBody = nullptr;
    Rigidbody2D* was = h.attached;
    h.attached = nullptr;
    h.attachedRef = nullptr;
    // The former body takes its mass anew only once the fixtures are gone and the link to it is
    // cleared.
    if (was && was->handle()->body) was->RefreshMass();
}

// Releasing comes first, so calling this on a collider that is not live simply leaves it without
// shapes.
void Collider2D::Rebuild() {
    ReleaseShapes();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !isLive()) return;
    PhysicsDetail::ColliderHandle& h = *m_handle;
    Rigidbody2D* body = attachedRigidbody();
    const Transform& bodySpace = body ? *body->transform() : *transform();
    if (body) {
        h.body = body->handle()->body;
    } else {
        // A default b2BodyDef describes a static body, so only the pose needs setting.
        b2BodyDef def;
        def.position = ToMetres(Vector2(transform()->position()));
        // Wraps the angle into -180 to 180 degrees before converting it: 270 becomes -90, about
        // -1.571 radians.
        def.angle = std::remainder(PhysicsDetail::AngleOf(*transform()), 360.0f) * PhysicsUnits::kRadPerDeg;
        h.staticBody = h.body = world->world().CreateBody(&def);
        PhysicsDetail::ReadPose(*transform(), h.synced);
    }
    h.attached = body;
    h.attachedRef = body;
    h.layer = gameObject()->layer();

    ShapeCollector collector(*transform(), bodySpace, gameObject()->name());
    BuildShapes(collector);
    const PhysicsMaterial2D& mat = EffectiveMaterial(*this, body);
    h.material = &mat;
    h.materialRevision = mat.revision();
    for (const ShapeDesc& d : collector.shapes) {
        b2FixtureDef def;
        def.shape = &d.shape();
        def.friction = mat.friction();
        def.restitution = mat.bounciness();
        // Bounces below 1 unit per second are inelastic.
        def.restitutionThreshold = ToMetres(1.0f);
        def.density = 0.0f;  // the body's explicit mass decides
        def.isSensor = m_isTrigger;
        // Leads from a fixture back to its collider. The handle is allocated separately and kept
        // until the collider is destroyed, so the address holds for as long as the fixture does.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&h);
        h.fixtures.push_back(h.body->CreateFixture(&def));
    }
    if (body) body->RefreshMass();
}

void Collider2D::ShapeChanged() {
    PhysicsDetail::ColliderHandle& h = *m_handle;
    // A collider that is not live needs nothing here, since enabling it builds from the current
    // values.
    if (!isLive() || !h.body) return;
    const Transform& bodySpace = h.attached ? *h.attached->transform() : *transform();
    ShapeCollector collector(*transform(), bodySpace, gameObject()->name());
    BuildShapes(collector);
    // The collector may leave out degenerate pieces, so the count can change with the size. A box
    // shrunk to zero width yields 0 shapes against 1 fixture and is rebuilt, and again when it
    // grows back.
    bool sameKinds = collector.shapes.size() == h.fixtures.size();
    for (size_t i = 0; sameKinds && i < h.fixtures.size(); ++i)
        sameKinds = h.fixtures[i]->GetType() == collector.shapes[i].type;
    if (!sameKinds) {
        Rebuild();
        return;
    }
    // Reshape in place: touching contacts stay and simply see the new shape.
    for (size_t i = 0; i < h.fixtures.size(); ++i) {
        const ShapeDesc& d = collector.shapes[i];
        // The casts rely on the comparison above, which established that fixture i has the same
        // shape type as collected shape i.
        b2Shape* s = h.fixtures[i]->GetShape();
        switch (d.type) {
            case b2Shape::e_circle: *static_cast<b2CircleShape*>(s) = d.circle; break;
            case b2Shape::e_edge: *static_cast<b2EdgeShape*>(s) = d.edge; break;
            default: *static_cast<b2PolygonShape*>(s) = d.polygon; break;
        }
    }
    // Moving the body onto its own pose refreshes the fixtures' bounds.
    h.body->SetTransform(h.body->GetPosition(), h.body->GetAngle());
    if (h.attached) h.attached->RefreshMass();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!PhysicsUnits::IsFinite(offset)) {
        Debug::LogError("Collider2D: the offset must be finite");
        return;
    }
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again returns early, because a rebuild destroys the fixtures and with
    // them their current contacts.
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    if (isLive()) Rebuild();
}

// Only stores the material and leaves existing fixtures untouched, while friction() and
// bounciness() look the material up on each call and report the new one at once.
void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) { m_material = std::move(material); }

float Collider2D::friction() const { return EffectiveMaterial(*this, attachedRigidbody()).friction(); }
float Collider2D::bounciness() const { return EffectiveMaterial(*this, attachedRigidbody()).bounciness(); }

int Collider2D::responseMask() const { return m_handle->responseMask; }
void Collider2D::SetResponseMask(int layerMask) { m_handle->responseMask = layerMask; }

}  // namespace Engine
