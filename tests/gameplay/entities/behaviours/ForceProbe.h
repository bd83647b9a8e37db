#pragma once
// Reads back the force that acted on an entity over one physics step of a
// test world: mass × change of velocity / step.
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/BrickWorld.h"

namespace BrickTest {

inline Vector3 ForceOverStep(BrickWorld& world, GameEntity& entity) {
    Engine::Rigidbody2D* body = entity.Rigidbody2D();
    const Engine::Vector2 v0 = body->velocity();
    world.Steps(1);
    const Engine::Vector2 v1 = body->velocity();
    const float k = body->mass() / static_cast<float>(kStep);
    return Vector3((v1.x - v0.x) * k, (v1.y - v0.y) * k, 0);
}

}  // namespace BrickTest
