#pragma once
// Global 2D physics settings and queries, in game units.
#include <span>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = -1;
    // Casts longer than this (including infinite ones) are cut to it.
    static constexpr float kMaxCastDistance = 100000.0f;

    // World gravity; zero unless set (the game applies level gravity itself).
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // FixedUpdate steps the world on every fixed step; Script freezes it:
    // no fixed steps run and nothing moves.
    static SimulationMode2D simulationMode();
    static void SetSimulationMode(SimulationMode2D mode);

    // Recorded for the boss fights that write it. The solver's maximum
    // angular correction is fixed when Box2D is compiled (8 degrees), so the
    // value has no effect on the simulation.
    static float maxAngularCorrection();
    static void SetMaxAngularCorrection(float degrees);

    // Layer pairs that do not collide; both ways, all colliders refiltered.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest collider on a layer in `layerMask` along the ray; a zero
    // direction or a distance of 0 or less hits nothing. Triggers count; a
    // collider containing the origin is not hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxCastDistance,
                                int layerMask = DefaultRaycastLayers);
    // The hits along the ray, nearest first, as many as `results` holds.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = kMaxCastDistance, int layerMask = DefaultRaycastLayers);

    // A collider on a layer in `layerMask` overlapping the axis-aligned
    // rectangle with corners a and b, or null.
    static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask = DefaultRaycastLayers);
    // A collider overlapping the circle, or null.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);

    // Back to zero gravity, fixed-step simulation, angular correction 8.
    static void ResetSettings();
};

}  // namespace Engine
