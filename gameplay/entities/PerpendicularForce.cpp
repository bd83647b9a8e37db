/*
 * Redirects a force that opposes a body's velocity to the nearer side of its path.
 */
#include "gameplay/entities/PerpendicularForce.h"

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {

Engine::Vector3 CalculatePerpendicularForce(const IRigidbody& body, Engine::Vector3 force) {
    Engine::Vector3 u;
    if (const Engine::Rigidbody2D* rb = body.Rigidbody2D()) {
        const Engine::Vector2 v = rb->velocity();
        u = Engine::Vector3(v.x, v.y, 0.0f).normalized();
    }
    const Engine::Vector3 n = force.normalized();
    if (Engine::Vector3::Dot(n, u) >= 0.0f) return force;
    // The motion turned a quarter left: forward (0, 0, 1) x u.
    const Engine::Vector3 p = Engine::Vector3(-u.y, u.x, 0.0f).normalized();
    const float size = force.magnitude();
    // Velocity (0, 5) and force (3, -4): p is (-1, 0), the force leans away from it, and the
    // result is (5, 0), still of size 5.
    return Engine::Vector3::Dot(n, p) >= 0.0f ? p * size : p * -size;
}

}  // namespace Vitrel::Gameplay
