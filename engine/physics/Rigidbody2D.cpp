/*
 * Connects a component's settings in game units and degrees with a Box2D body that exists only
 * between OnEnable and OnDisable. Setters store their value and pass it on when there is a body;
 * position and rotation go to the body if there is one and otherwise to the transform. OnEnable
 * builds the body from the stored settings, and OnDisable saves its motion before destroying it.
 * Mass is explicit, so RefreshMass has to run after whatever makes Box2D recompute mass from the
 * shapes.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/physics/BodySync.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {

using PhysicsUnits::ToMetres;
using PhysicsUnits::ToUnits;

b2BodyType ToBox2D(RigidbodyType2D t) { return t == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody; }

// Logs and refuses NaN and infinity, which would otherwise spread through the solver to whatever
// the body touches. Callers return at once, so the old value stays.
bool CheckFinite(float v, const char* what) {
    if (std::isfinite(v)) return true;
    Debug::LogError(std::string("Rigidbody2D: ") + what + " must be finite");
    return false;
}

bool CheckFinite(Vector2 v, const char* what) {
    if (PhysicsUnits::IsFinite(v)) return true;
    Debug::LogError(std::string("Rigidbody2D: ") + what + " must be finite");
    return false;
}

}  // namespace

Rigidbody2D::Rigidbody2D() : m_handle(std::make_unique<PhysicsDetail::BodyHandle>()) {}

// The copy gets an empty handle and no body until its own OnEnable. Velocities are read through
// the getters, so a copy of a moving body takes its present motion and not the stored fields; the
// material is shared.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Cloneable<Rigidbody2D, Component>(other),
      m_handle(std::make_unique<PhysicsDetail::BodyHandle>()),
      m_bodyType(other.m_bodyType),
      m_interpolation(other.m_interpolation),
      m_detection(other.m_detection),
      m_mass(other.m_mass),
      m_drag(other.m_drag),
      m_angularDrag(other.m_angularDrag),
      m_gravityScale(other.m_gravityScale),
      m_freezeRotation(other.m_freezeRotation),
      m_simulated(other.m_simulated),
      m_customCentre(other.m_customCentre),
      m_centre(other.m_centre),
      m_velocity(other.velocity()),
      m_angularVelocity(other.angularVelocity()),
      m_material(other.m_material) {}

// Defined here because the header only declares BodyHandle, and unique_ptr needs the full type to
// delete it.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Acquire();
    Transform& t = *transform();
    b2BodyDef def;
    def.type = ToBox2D(m_bodyType);
    def.position = ToMetres(Vector2(t.position()));
    // Brings the starting angle into -180 to 180 degrees: 270 becomes -90, about -1.571 radians.
    def.angle = std::remainder(PhysicsDetail::AngleOf(t), 360.0f) * PhysicsUnits::kRadPerDeg;
    def.linearVelocity = ToMetres(m_velocity);
    def.angularVelocity = m_angularVelocity * PhysicsUnits::kRadPerDeg;
    def.linearDamping = m_drag;
    def.angularDamping = m_angularDrag;
    def.gravityScale = m_gravityScale;
    def.fixedRotation = m_freezeRotation;
    def.bullet = m_detection == CollisionDetectionMode2D::Continuous;
    def.enabled = m_simulated;
    // Leads from the solver's body back to this component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_handle->body = world.world().CreateBody(&def);
    // No step has run for this body yet, so Interpolate must not blend from a pose left by an
    // earlier one.
    m_handle->hasPrevious = false;
    PhysicsDetail::ReadPose(t, m_handle->synced);
    world.Add(this);

    // Colliders that were static (or on another body) until now move here.
    for (Collider2D* c : GetComponentsInChildren<Collider2D>())
        if (c->isLive() && c->attachedRigidbody() == this) c->Rebuild();
    // The mass follows from the shapes, so this has to wait until the colliders have moved over.
    RefreshMass();
    // Joints may have been waiting for this body; the copy keeps the loop valid if the world's
    // list changes.
    for (Joint2D* j : std::vector<Joint2D*>(world.joints())) j->TryBuild();
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !m_handle->body) return;
    // Both getters read the solver while the body exists, so the motion must be saved before
    // DestroyBody for the next OnEnable to restore it.
    m_velocity = velocity();
    m_angularVelocity = angularVelocity();

    std::vector<Collider2D*> attached;
    for (Collider2D* c : GetComponentsInChildren<Collider2D>(true))
        if (c->handle()->attached == this) attached.push_back(c);
    // Shapes are released while their body still exists, and the list was gathered beforehand
    // because the same colliders are rebuilt below.
    for (Collider2D* c : attached) c->ReleaseShapes();
    world->world().DestroyBody(m_handle->body);  // its joints say goodbye
    m_handle->body = nullptr;
    world->Remove(this);
    // When only this component goes, its colliders stay in the world.
    if (gameObject()->activeInHierarchy())
        for (Collider2D* c : attached)
            if (c->isLive()) c->Rebuild();
    // Comes last because it may delete the world, after which the local pointer must not be used.
    PhysicsWorld::Release();
}

// Gives the solver m_mass with a matching centre and inertia. Bodies that are not dynamic are
// skipped, since Box2D gives them no mass; m_mass is kept and applied once the type changes.
void Rigidbody2D::RefreshMass() {
    b2Body* body = m_handle->body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Shapes at unit density give the area, centroid and inertia of the
    // outline; the explicit mass scales them.
    float area = 0.0f;
    b2Vec2 weighted(0.0f, 0.0f);
    float inertiaAtOrigin = 0.0f;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        // At density 1 the mass equals the area, and md.I is taken about the body's origin, so the
        // values of several fixtures can simply be added.
        area += md.mass;
        weighted += md.mass * md.center;
        inertiaAtOrigin += md.I;
    }
    b2Vec2 centroid = area > 0.0f ? (1.0f / area) * weighted : b2Vec2(0.0f, 0.0f);
    // Moves the inertia to the centroid, then scales it from area to mass. A 1-unit square of mass
    // 2 has 0.04 square metres and 0.000267 at density 1; times 2 / 0.04 this gives 0.0133.
    // Without area it is 0, which also avoids the division.
    float inertiaAtCentroid = area > 0.0f ? (inertiaAtOrigin - area * b2Dot(centroid, centroid)) * (m_mass / area) : 0.0f;
    b2Vec2 centre = m_customCentre ? ToMetres(m_centre) : centroid;
    b2Vec2 shift = centre - centroid;
    b2MassData md;
    md.mass = m_mass;
    md.center = centre;
    // Parallel axes: from the centroid to the centre of mass, then to the origin.
    float inertiaAtCentre = inertiaAtCentroid + m_mass * b2Dot(shift, shift);
    // Box2D expects the inertia about the body's origin and subtracts the centre's share itself.
    // Zero means the body does not turn under torque.
    md.I = inertiaAtCentre > 0.0f ? inertiaAtCentre + m_mass * b2Dot(centre, centre) : 0.0f;
    body->SetMassData(&md);
}

void Rigidbody2D::ApplyType() {
    if (!m_handle->body) return;
    // SetType recomputes mass from the fixtures' densities, so the explicit mass has to be put
    // back afterwards.
    m_handle->body->SetType(ToBox2D(m_bodyType));
    RefreshMass();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_bodyType) return;
    m_bodyType = type;
    ApplyType();
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Debug::LogError("Rigidbody2D: the mass must be a finite value above 0");
        return;
    }
    m_mass = mass;
    RefreshMass();
}

void Rigidbody2D::SetDrag(float drag) {
    // The check comes before the clamp because NaN would pass the comparison with 0; a negative
    // drag becomes 0.
    if (!CheckFinite(drag, "drag")) return;
    m_drag = drag < 0.0f ? 0.0f : drag;
    if (m_handle->body) m_handle->body->SetLinearDamping(m_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!CheckFinite(drag, "angular drag")) return;
    m_angularDrag = drag < 0.0f ? 0.0f : drag;
    if (m_handle->body) m_handle->body->SetAngularDamping(m_angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!CheckFinite(scale, "gravity scale")) return;
    m_gravityScale = scale;
    if (m_handle->body) m_handle->body->SetGravityScale(scale);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    m_detection = mode;
    // A Box2D bullet is also swept against other moving bodies; ordinary dynamic bodies are swept
    // only against those that are not dynamic.
    if (m_handle->body) m_handle->body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    if (!m_handle->body) return;
    m_handle->body->SetFixedRotation(freeze);  // resets the mass data
    RefreshMass();
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (m_handle->body) return ToUnits(m_handle->body->GetLocalCenter());
    return m_customCentre ? m_centre : Vector2::zero();
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    if (!CheckFinite(local, "the centre of mass")) return;
    m_customCentre = true;
    m_centre = local;
    RefreshMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (m_handle->body) return ToUnits(m_handle->body->GetWorldCenter());
    return Vector2(transform()->TransformPoint(Vector3(centerOfMass())));
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_simulated = simulated;
    // Disabling takes the fixtures out of collision and ends their contacts, but the body and its
    // velocity remain.
    if (m_handle->body) m_handle->body->SetEnabled(simulated);
}

Vector2 Rigidbody2D::position() const {
    if (m_handle->body) return ToUnits(m_handle->body->GetPosition());
    return Vector2(transform()->position());
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!CheckFinite(position, "the position")) return;
    if (b2Body* body = m_handle->body) {
        body->SetTransform(ToMetres(position), body->GetAngle());
        // SetTransform does not wake a sleeping body, which could otherwise stay hanging at its
        // new place.
        body->SetAwake(true);
        return;
    }
    Vector3 p = transform()->position();
    // Only x and y are physical, so the object keeps its depth.
    transform()->SetPosition(Vector3(position.x, position.y, p.z));
}

float Rigidbody2D::rotation() const {
    // The angle is not wrapped: two full turns read as 720.
    if (m_handle->body) return m_handle->body->GetAngle() * PhysicsUnits::kDegPerRad;
    return PhysicsDetail::AngleOf(*transform());
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!CheckFinite(degrees, "the rotation")) return;
    if (b2Body* body = m_handle->body) {
        body->SetTransform(body->GetPosition(), degrees * PhysicsUnits::kRadPerDeg);
        body->SetAwake(true);
        return;
    }
    Vector3 e = transform()->eulerAngles();
    transform()->SetEulerAngles(Vector3(e.x, e.y, degrees));
}

Vector2 Rigidbody2D::velocity() const {
    if (m_handle->body) return ToUnits(m_handle->body->GetLinearVelocity());
    return m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!CheckFinite(velocity, "the velocity")) return;
    // Stored even when there is a body, though velocity() then reads the solver and OnDisable
    // overwrites this field.
    m_velocity = velocity;
    if (m_handle->body) m_handle->body->SetLinearVelocity(ToMetres(velocity));
}

float Rigidbody2D::angularVelocity() const {
    if (m_handle->body) return m_handle->body->GetAngularVelocity() * PhysicsUnits::kDegPerRad;
    return m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!CheckFinite(degreesPerSecond, "the angular velocity")) return;
    m_angularVelocity = degreesPerSecond;
    if (m_handle->body) m_handle->body->SetAngularVelocity(degreesPerSecond * PhysicsUnits::kRadPerDeg);
}

// Without a body the call is dropped silently. An impulse changes the velocity at once, while a
// force acts over the next step. An impulse of 10 on mass 2 becomes 2 in solver units, so 1 m/s or
// 5 units per second, the same as 10 / 2 in game units.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* body = m_handle->body;
    if (!body || !CheckFinite(force, "the force")) return;
    if (mode == ForceMode2D::Impulse) {
        body->ApplyLinearImpulseToCenter(PhysicsUnits::ForceToBox2D(force), true);
    } else {
        body->ApplyForceToCenter(PhysicsUnits::ForceToBox2D(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    b2Body* body = m_handle->body;
    if (!body || !CheckFinite(force, "the force") || !CheckFinite(worldPoint, "the point")) return;
    if (mode == ForceMode2D::Impulse) {
        body->ApplyLinearImpulse(PhysicsUnits::ForceToBox2D(force), ToMetres(worldPoint), true);
    } else {
        // Force and lever arm are each scaled by 0.2, so the resulting torque carries 0.04, the
        // same factor AddTorque uses.
        body->ApplyForce(PhysicsUnits::ForceToBox2D(force), ToMetres(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = m_handle->body;
    if (!body || !CheckFinite(torque, "the torque")) return;
    if (mode == ForceMode2D::Impulse) {
        body->ApplyAngularImpulse(PhysicsUnits::TorqueToBox2D(torque), true);
    } else {
        body->ApplyTorque(PhysicsUnits::TorqueToBox2D(torque), true);
    }
}

// Fixtures are not touched here; RefreshColliders notices the new material at the next fixed step,
// for colliders without their own.
void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) { m_material = std::move(material); }

bool Rigidbody2D::IsAwake() const { return m_handle->body && m_handle->body->IsAwake(); }

}  // namespace Engine
