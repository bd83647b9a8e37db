#pragma once
// What every collision rule receives about one contact between two entities:
// Left is the entity that received the report, Right the other one.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {

struct CollisionInfo {
    CollisionInfo() = default;
    CollisionInfo(std::shared_ptr<IRigidbody> left, std::shared_ptr<IRigidbody> right, Engine::Vector3 position,
                  Engine::Vector3 normal, bool collisionResponded)
        : Left(std::move(left)), Right(std::move(right)), Position(position), Normal(normal),
          CollisionResponded(collisionResponded) {}

    std::shared_ptr<IRigidbody> Left;
    std::shared_ptr<IRigidbody> Right;
    // The first contact point (z 0).
    Engine::Vector3 Position;
    // The first contact's normal as the receiving body sees it (z 0).
    Engine::Vector3 Normal;
    // Whether the contact gets a collision response.
    bool CollisionResponded = false;
};

}  // namespace Vitrel::Gameplay
