/*
 * Describes the 2D physics types to the content system, tying each authored name to a member, a
 * getter and setter pair, or an enum value. Plain data structs use Field, which points straight at
 * the member, while components and materials use Property, so that loaded values pass through the
 * same setters game code calls. Collider and joint types list only their own settings and take the
 * shared ones from Collider2D or Joint2D through Base. The joints' connected body is the exception
 * and has a hand-written read function.
 */
#include "engine/physics/PhysicsContent.h"

#include "engine/content/ContentType.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsLayerTable.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

// The connected body is a local reference that must go through the setter
// (it rebuilds the solver's joint), so it gets a field of its own: read
// through SetConnectedBody. Copies re-point it themselves (Joint2D).
void AddConnectedBodyField(ContentTypeInfo& joint) {
    ContentField f;
    f.name = "connectedBody";
    // The object arrives as an untyped pointer and static_cast checks nothing, so this field may
    // only be attached to type information whose objects are passed as Joint2D.
    f.read = [](void* o, const ContentNode& n, ContentReader& r) {
        auto& self = *static_cast<Joint2D*>(o);
        // Reading works on a local copy of the pointer, so the joint itself is not touched until
        // the value is known to be good.
        Rigidbody2D* body = self.connectedBody();
        int before = r.errorCount();
        ContentValue<Rigidbody2D*>::Read(n, body, r);
        // Read reports failure through the reader's error count. If it was 3 before and is 4 now,
        // the reference was bad and the joint keeps its present body; an unchanged count means the
        // result is applied.
        if (r.errorCount() == before) self.SetConnectedBody(body);
    };
    joint.fields.push_back(std::move(f));
}

}  // namespace

void RegisterPhysicsContent() {
    // The strings are the spellings used in content files, so renaming one breaks files already
    // written with it, whereas the C++ enumerators can be renamed freely.
    ContentEnum<RigidbodyType2D>("RigidbodyType2D",
                                 {{"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}});
    ContentEnum<RigidbodyInterpolation2D>("RigidbodyInterpolation2D",
                                          {{"None", RigidbodyInterpolation2D::None},
                                           {"Interpolate", RigidbodyInterpolation2D::Interpolate},
                                           {"Extrapolate", RigidbodyInterpolation2D::Extrapolate}});
    ContentEnum<CollisionDetectionMode2D>("CollisionDetectionMode2D",
                                          {{"Discrete", CollisionDetectionMode2D::Discrete},
                                           {"Continuous", CollisionDetectionMode2D::Continuous}});

    // Limits and motor are plain values without setters. A hinge receives each of them as a whole
    // struct through SetLimits and SetMotor below, so that is where a change reaches the joint.
    ContentType<JointAngleLimits2D>("JointAngleLimits2D")
        .Field("min", &JointAngleLimits2D::min)
        .Field("max", &JointAngleLimits2D::max);
    ContentType<JointMotor2D>("JointMotor2D")
        .Field("motorSpeed", &JointMotor2D::motorSpeed)
        .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);

    // Going through the setters matters for a shared material: they check the value and raise the
    // revision that colliders compare to notice a change.
    ContentType<PhysicsMaterial2D>("PhysicsMaterial2D")
        .Property("friction", &PhysicsMaterial2D::friction, &PhysicsMaterial2D::SetFriction)
        .Property("bounciness", &PhysicsMaterial2D::bounciness, &PhysicsMaterial2D::SetBounciness);

    ContentType<PhysicsLayerEntry>("PhysicsLayerEntry")
        .Field("index", &PhysicsLayerEntry::index)
        .Field("name", &PhysicsLayerEntry::name);
    // Pairs refer to layers by name, not by index; the names are resolved only when
    // PhysicsLayerTable::Apply runs, so nothing is checked against the layer list here.
    ContentType<PhysicsLayerPair>("PhysicsLayerPair").Field("a", &PhysicsLayerPair::a).Field("b", &PhysicsLayerPair::b);
    ContentType<PhysicsLayerTable>("PhysicsLayerTable")
        .Field("layers", &PhysicsLayerTable::layers)
        .Field("ignoredPairs", &PhysicsLayerTable::ignoredPairs);

    // A new body setting needs a line here before content can set it. Each entry pairs a getter
    // with its setter, and the setter is where solver state can be kept in step with the value.
    ContentType<Rigidbody2D>("Rigidbody2D")
        .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
        .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
        .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
        .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
        .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
        .Property("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode,
                  &Rigidbody2D::SetCollisionDetectionMode)
        .Property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation)
        .Property("interpolation", &Rigidbody2D::interpolation, &Rigidbody2D::SetInterpolation)
        .Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
        .Property("centerOfMass", &Rigidbody2D::centerOfMass, &Rigidbody2D::SetCenterOfMass)
        .Property("sharedMaterial", &Rigidbody2D::sharedMaterial, &Rigidbody2D::SetSharedMaterial);

    // Settings added here become available to the circle, box, polygon and edge colliders through
    // their Base entry.
    ContentType<Collider2D>("Collider2D")
        .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
        .Property("sharedMaterial", &Collider2D::sharedMaterial, &Collider2D::SetSharedMaterial);
    ContentType<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    ContentType<BoxCollider2D>("BoxCollider2D")
        .Base<Collider2D>()
        .Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
    ContentType<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints);
    ContentType<EdgeCollider2D>("EdgeCollider2D")
        .Base<Collider2D>()
        .Property("points", &EdgeCollider2D::points, &EdgeCollider2D::SetPoints);

    // Kept in a named variable because the connected body is added to the type's information
    // directly, ahead of the chained properties. Its place in the field list is therefore before
    // the anchors and the automatic anchor setting.
    ContentType<Joint2D> joint("Joint2D");
    AddConnectedBodyField(joint.info());
    joint.Property("anchor", &Joint2D::anchor, &Joint2D::SetAnchor)
        .Property("connectedAnchor", &Joint2D::connectedAnchor, &Joint2D::SetConnectedAnchor)
        .Property("enableCollision", &Joint2D::enableCollision, &Joint2D::SetEnableCollision)
        .Property("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor,
                  &Joint2D::SetAutoConfigureConnectedAnchor);
    ContentType<HingeJoint2D>("HingeJoint2D")
        .Base<Joint2D>()
        .Property("useLimits", &HingeJoint2D::useLimits, &HingeJoint2D::SetUseLimits)
        .Property("limits", &HingeJoint2D::limits, &HingeJoint2D::SetLimits)
        .Property("useMotor", &HingeJoint2D::useMotor, &HingeJoint2D::SetUseMotor)
        .Property("motor", &HingeJoint2D::motor, &HingeJoint2D::SetMotor);
    // The distance and the flag for configuring it automatically are separate properties, each
    // applied by its own setter.
    ContentType<DistanceJoint2D>("DistanceJoint2D")
        .Base<Joint2D>()
        .Property("distance", &DistanceJoint2D::distance, &DistanceJoint2D::SetDistance)
        .Property("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance,
                  &DistanceJoint2D::SetAutoConfigureDistance)
        .Property("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly, &DistanceJoint2D::SetMaxDistanceOnly);
}

}  // namespace Engine
