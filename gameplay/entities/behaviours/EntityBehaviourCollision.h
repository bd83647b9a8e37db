#pragma once
// A behaviour that turns its entity's raw collision events into a typed call
// for one pair of entity classes (or interfaces): OnCollision runs only when
// the receiving entity (Left, always the behaviour's own) is a TLeft and the
// other side a TRight, subclasses included.
//
//     class BatBrickRule : public EntityBehaviourCollision<Bat, Brick> { ... };
//     BatBrickRule(bat, {EntityBehaviourCollisionEventType::Stay, EntityBehaviourCollisionEventType::Enter})
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionEventType.h"

namespace Vitrel::Gameplay {

namespace CollisionDetail {
// Writes "Unknown Collision Event Type: {0}" for a value that is neither Enter nor Stay.
void LogUnknownEventType(EntityBehaviourCollisionEventType type);
}  // namespace CollisionDetail

template <typename TLeft, typename TRight>
class EntityBehaviourCollision : public EntityBehaviour {
public:
    void Destroy() override {
        GameEntity& entity = gameEntity();
        entity.Collided.Remove(Handler());
        entity.CollisionStay.Remove(Handler());
        EntityBehaviour::Destroy();
    }

protected:
    EntityBehaviourCollision(std::shared_ptr<GameEntity> gameEntity,
                             const std::vector<EntityBehaviourCollisionEventType>& collisionEventTypes)
        : EntityBehaviour(std::move(gameEntity)) {
        for (EntityBehaviourCollisionEventType type : collisionEventTypes) {
            switch (type) {
                case EntityBehaviourCollisionEventType::Enter: this->gameEntity().Collided.Add(Handler()); break;
                case EntityBehaviourCollisionEventType::Stay: this->gameEntity().CollisionStay.Add(Handler()); break;
                default: CollisionDetail::LogUnknownEventType(type); break;
            }
        }
    }

    virtual void OnCollision(const std::shared_ptr<TLeft>& left, const std::shared_ptr<TRight>& right,
                             Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) = 0;

private:
    IRigidbody::CollisionHandler Handler() {
        return IRigidbody::CollisionHandler(this, &EntityBehaviourCollision::Dispatch);
    }

    void Dispatch(const CollisionInfo& info) {
        auto* left = dynamic_cast<TLeft*>(info.Left.get());
        if (!left) return;
        auto* right = dynamic_cast<TRight*>(info.Right.get());
        if (!right) return;
        OnCollision(std::shared_ptr<TLeft>(info.Left, left), std::shared_ptr<TRight>(info.Right, right), info.Position,
                    info.Normal, info.CollisionResponded);
    }
};

}  // namespace Vitrel::Gameplay
