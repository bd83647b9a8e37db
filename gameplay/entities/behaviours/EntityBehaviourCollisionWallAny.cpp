/*
 * Gives an entity that begins to touch a wall its hit sound and nudges power-ups and fragments
 * towards the wall's centre when the contact faces that way. Power-ups move without a sound,
 * bricks and shards sound without moving, and types outside the chain are ignored.
 */
#include "gameplay/entities/behaviours/EntityBehaviourCollisionWallAny.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/runtime/Transform.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/Fragment.h"
#include "gameplay/entities/Powerup.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourCollisionWallAny::EntityBehaviourCollisionWallAny(std::shared_ptr<Wall> wall)
    : EntityBehaviourCollision<Wall, GameEntity>(std::move(wall), {EntityBehaviourCollisionEventType::Enter}) {}

void EntityBehaviourCollisionWallAny::OnCollision(const std::shared_ptr<Wall>& wall,
                                                  const std::shared_ptr<GameEntity>& other, Engine::Vector3 position,
                                                  Engine::Vector3 normal, bool) {
    GameEntity& entity = *other;
    const std::type_info& type = typeid(entity);
    if (type == typeid(Powerup)) {
        MoveObjToCenterIfNeed(*wall, entity, position, normal);
    } else if (type == typeid(Fragment)) {
        static_cast<Fragment&>(entity).PlaySound(Audio::AudioId::IngameFragmentHitWall);
        MoveObjToCenterIfNeed(*wall, entity, position, normal);
    } else if (auto* brick = dynamic_cast<Brick*>(&entity)) {
        brick->PlaySound(Audio::AudioId::IngameBrickHitWall);
    } else if (type == typeid(Shard)) {
        static_cast<Shard&>(entity).PlaySound(Audio::AudioId::IngameShardHitWall);
    } else if (type == typeid(ShardStorm)) {
        static_cast<ShardStorm&>(entity).PlaySound(Audio::AudioId::IngameShardStormHitWall);
    }
}

void EntityBehaviourCollisionWallAny::MoveObjToCenterIfNeed(const Wall& wall, GameEntity& other,
                                                            Engine::Vector3 position, Engine::Vector3 normal) {
    Engine::Transform* wallTransform = wall.TransformRef();
    Engine::Transform* otherTransform = other.TransformRef();
    if (!wallTransform || !otherTransform) return;
    // Points from the wall's centre to the contact.
    const Engine::Vector3 v = position - wallTransform->position();
    const float lengths = normal.magnitude() * v.magnitude();
    // A zero normal or a contact right at the centre has no angle and would divide by zero.
    if (lengths < 1e-15f) return;
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
    const float cosine = std::clamp(Engine::Vector3::Dot(normal, v) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // Over 90 degrees the normal points back towards the centre. With v (10, 0, 0) and normal (-1,
    // 0, 0) the angle is 180 and the entity moves by -1 in x; with normal (1, 0, 0) it stays.
    if (angle > 90.0f) otherTransform->SetPosition(otherTransform->position() - v / 10.0f);
}

}  // namespace Vitrel::Gameplay::Behaviours
