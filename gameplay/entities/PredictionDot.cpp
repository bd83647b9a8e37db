/*
 * Casts one ray from the ball's body along its velocity and puts the dot on the point that was
 * hit. The constructor turns layer names into the mask that limits this cast, and the copy
 * constructor runs it again, so a copy starts with its own mask and an empty hit buffer.
 */
#include "gameplay/entities/PredictionDot.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Bat.h"

namespace Vitrel::Gameplay {

PredictionDot::PredictionDot() {
    for (const char* name : {"GameplayCore", "GameplayBricks", "GameplayBats", "GameplayBosses",
                             "GameplayBosses(Fragments collidable)", "GameplayPits"}) {
        const int layer = Engine::PhysicsLayers::NameToLayer(name);
        // A negative layer is skipped because it can't be used as a shift count; layer 3, for
        // example, adds 8 to the mask.
        if (layer >= 0) m_layerMask |= 1 << layer;
    }
}

void PredictionDot::UpdatePosition(const Ball& ball, Bat* bat) {
    Engine::Rigidbody2D* body = ball.Rigidbody2D();
    if (!body) {
        gameObject()->SetActive(false);
        return;
    }
    const Engine::Vector2 v = body->velocity();
    const float speed = v.magnitude();
    // A ball at rest gets a zero direction instead of a division by zero; velocity (3, 4) has
    // speed 5 and gives (0.6, 0.8).
    const Engine::Vector2 direction = speed > 0.00001f ? Engine::Vector2(v.x / speed, v.y / speed) : Engine::Vector2();
    const int count = Engine::Physics2D::RaycastNonAlloc(body->position(), direction, m_hits, kCastDistance, m_layerMask);
    const Engine::RaycastHit2D& hit = m_hits[0];
    // The count is tested first, since the buffer is a member that outlives the call.
    if (count > 0 && hit && hit.rigidbody != body) {
        transform()->SetPosition(Engine::Vector3(hit.point.x, hit.point.y, 0.0f));
        if (Engine::Transform* visual = ball.Visual()) transform()->SetRotation(visual->rotation());
        gameObject()->SetActive(true);
        if (bat && bat->Rigidbody2D() && hit.rigidbody == bat->Rigidbody2D()) bat->HitByFutureBall = true;
        return;
    }
    gameObject()->SetActive(false);
}

}  // namespace Vitrel::Gameplay
