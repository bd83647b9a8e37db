#pragma once
// Registers the 2D physics types with content, once at start-up, so bodies,
// colliders, joints, materials and the layer table load from content files
// and templates. Authored names ("$type" and members):
//   Rigidbody2D: bodyType ("Dynamic", "Kinematic"), mass, drag, angularDrag,
//     gravityScale, collisionDetectionMode ("Discrete", "Continuous"),
//     freezeRotation, interpolation ("None", "Interpolate", "Extrapolate"),
//     simulated, centerOfMass, sharedMaterial
//   every collider: offset, isTrigger, sharedMaterial ({"$ref": path})
//   CircleCollider2D: radius; BoxCollider2D: size;
//   PolygonCollider2D, EdgeCollider2D: points [{x, y}, ...]
//   PhysicsMaterial2D (data asset): friction, bounciness
//   every joint: connectedBody ({"$local": id} of a Rigidbody2D, or null),
//     anchor, connectedAnchor, enableCollision, autoConfigureConnectedAnchor
//   HingeJoint2D: useLimits, limits {min, max}, useMotor,
//     motor {motorSpeed, maxMotorTorque}
//   DistanceJoint2D: distance, autoConfigureDistance, maxDistanceOnly
//   PhysicsLayerTable (data asset): see PhysicsLayerTable.h
// Values are applied through the components' setters, so a bad value (a
// negative radius, say) is logged and the setting keeps its earlier value.
namespace Engine {

void RegisterPhysicsContent();

}  // namespace Engine
