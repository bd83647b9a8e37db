/*
 * Reports a collision event type the template cannot subscribe to, which keeps the logging headers
 * out of its own header.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Gameplay::CollisionDetail {

void LogUnknownEventType(EntityBehaviourCollisionEventType type) {
    Engine::Debug::LogError(Base::Format("Unknown Collision Event Type: {0}", static_cast<int32_t>(type)));
}

}  // namespace Vitrel::Gameplay::CollisionDetail
