/*
 * Restores an entity's previous-frame velocity, then places it one physics step ahead of its
 * previous-frame position, doing nothing if either the body or the physical transform is missing.
 */
#include "gameplay/entities/behaviours/PassThrough.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace Vitrel::Gameplay::Behaviours {

void PassThrough(GameEntity& entity) {
    Engine::Rigidbody2D* body = entity.Rigidbody2D();
    Engine::Transform* physical = entity.Physical();
    if (!body || !physical) return;
    const Engine::Vector3 velocity = entity.PreviousFrameVelocity();
    body->SetVelocity({velocity.x, velocity.y});
    const Engine::Vector3 from = entity.PreviousFramePosition();
    const float step = Engine::Time::fixedDeltaTime();
    // From x = 2 at speed 10 with a 0.02 step, x becomes 2.2.
    const Engine::Vector3 to(from.x + velocity.x * step, from.y + velocity.y * step, 0.0f);
    physical->SetPosition(to);
    body->SetPosition({to.x, to.y});
}

}  // namespace Vitrel::Gameplay::Behaviours
