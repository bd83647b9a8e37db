/*
 * Listens to its entity's PreDestroy event, while the transform and the body can still be read,
 * and has the entities factory build the two halves from that state. Position, rotation and scale
 * travel in the level entry, and motion is copied onto each new body afterwards. Destroy takes the
 * handler off again before the base class cleans up.
 */
#include "gameplay/entities/behaviours/EntityBehaviourPlanetoid.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourPlanetoid::EntityBehaviourPlanetoid(std::shared_ptr<GameEntity> entity,
                                                   EntitiesFactory* entitiesFactory)
    : EntityBehaviour(std::move(entity)), _entitiesFactory(entitiesFactory) {
    gameEntity().PreDestroy.Add(IDestroyable::DestroyHandler(this, &EntityBehaviourPlanetoid::OnPreDestroy));
}

void EntityBehaviourPlanetoid::OnPreDestroy(IDestroyable*, bool isIngame) {
    if (!isIngame || !_entitiesFactory) return;
    GameEntity& self = gameEntity();
    Engine::Transform* transform = self.TransformRef();
    if (!transform) return;
    Engine::Rigidbody2D* body = self.Rigidbody2D();
    // A planetoid without a body still breaks, and its halves then start at rest.
    const Engine::Vector2 velocity = body ? body->velocity() : Engine::Vector2();
    const float angularVelocity = body ? body->angularVelocity() : 0.0f;
    for (BrickType type : {BrickType::Node_Brick_011, BrickType::Node_Brick_012}) {
        const LevelBrickData entry(self.WorldPosition(), transform->localEulerAngles(), transform->localScale(), type,
                                   -1, 1.0f, "", true);
        std::shared_ptr<GameEntity> half = _entitiesFactory->CreateEntity(entry);
        Engine::Rigidbody2D* halfBody = half ? half->Rigidbody2D() : nullptr;
        // A half that was not created or has no body gets no motion, and the loop still goes on to
        // the other one.
        if (!halfBody) continue;
        halfBody->SetVelocity(velocity);
        halfBody->SetAngularVelocity(angularVelocity);
    }
}

void EntityBehaviourPlanetoid::Destroy() {
    gameEntity().PreDestroy.Remove(IDestroyable::DestroyHandler(this, &EntityBehaviourPlanetoid::OnPreDestroy));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
