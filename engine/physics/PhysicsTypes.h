#pragma once
// Small value types shared by the 2D physics components.
namespace Engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1 };

enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };

enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

enum class ForceMode2D { Force = 0, Impulse = 1 };

// FixedUpdate: the world steps on every fixed step. Script: physics is
// frozen; no fixed steps run and nothing moves.
enum class SimulationMode2D { FixedUpdate = 0, Script = 2 };

// Hinge limits in degrees, on the angle connected body minus own body.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 0.0f;
};

// Motor speed in degrees per second; torque in game units.
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

}  // namespace Engine
