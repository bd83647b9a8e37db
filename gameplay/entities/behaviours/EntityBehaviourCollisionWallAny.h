#pragma once
// The wall's side of a contact: the wall sound of what hit it, and light
// objects (fragments, power-ups) nudged back toward the playfield so they do
// not stick in the wall.
#include <memory>

#include "gameplay/entities/Wall.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionWallAny final : public EntityBehaviourCollision<Wall, GameEntity> {
public:
    explicit EntityBehaviourCollisionWallAny(std::shared_ptr<Wall> wall);

protected:
    void OnCollision(const std::shared_ptr<Wall>& wall, const std::shared_ptr<GameEntity>& other,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    // Moves `other` a tenth of the way from the contact toward the wall's
    // centre when the contact normal points toward that centre.
    static void MoveObjToCenterIfNeed(const Wall& wall, GameEntity& other, Engine::Vector3 position,
                                      Engine::Vector3 normal);
};

}  // namespace Vitrel::Gameplay::Behaviours
