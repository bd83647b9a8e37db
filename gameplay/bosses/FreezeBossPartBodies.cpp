/*
 * Two helpers that act on a part's physics body and do nothing when it has none.
 */
#include "gameplay/bosses/FreezeBossPartBodies.h"

#include <typeinfo>

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"

namespace Vitrel::Gameplay::Bosses {

void StandUpright(Brick& part) {
    if (Engine::Rigidbody2D* body = part.Rigidbody2D()) {
        // Set before the freeze, so the part is held at 0 and not at the angle it had.
        body->SetRotation(0.0f);
        body->SetFreezeRotation(true);
    }
}

void StopWhenHitByPlayer(Brick& part, const CollisionInfo& info) {
    const IRigidbody* other = info.Right.get();
    if (!other) return;
    // Balls of every kind; shards and storms exactly.
    if (!dynamic_cast<const Ball*>(other) && typeid(*other) != typeid(Shard) && typeid(*other) != typeid(ShardStorm))
        return;
    // Clears only the velocities the hit left behind; the position stays, and later forces can
    // move the part again.
    if (Engine::Rigidbody2D* body = part.Rigidbody2D()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

}  // namespace Vitrel::Gameplay::Bosses
