/*
 * On each fixed step, reads the x part of the level's gravity at the brick's position and moves
 * the brick by it. Without mass, that value is the speed itself; with mass, only its sign counts
 * and EndlessMoveSpeed() sets the pace.
 */
#include "gameplay/entities/behaviours/EntityBehaviourEndlessMovementLeft.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/LevelPhysicsController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourEndlessMovementLeft::EntityBehaviourEndlessMovementLeft(EndlessLevelController* levelController,
                                                                       Mirel::Common::IUpdateProvider* updateProvider,
                                                                       std::shared_ptr<GameEntity> entity)
    : EntityBehaviour(std::move(entity)),
      _updateProvider(updateProvider),
      _levelController(levelController) {
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(
            Base::Action(this, &EntityBehaviourEndlessMovementLeft::OnFixedUpdate));
}

void EntityBehaviourEndlessMovementLeft::OnFixedUpdate() {
    GameEntity& entity = gameEntity();
    // Without the level's physics there is no side to drift from.
    LevelPhysicsController* physics = _levelController ? _levelController->LevelPhysicsController() : nullptr;
    if (!entity.gameEntityMono() || !physics) return;
    const Engine::Vector3 at = entity.WorldPosition();
    const float g = physics->GetGravityForce(at.x, at.y).x;
    Engine::Rigidbody2D* body = entity.Rigidbody2D();
    const float m = body ? body->mass() : 0.0f;
    // A missing body counts as zero mass, and the return below keeps the later lines from using a
    // null body.
    if (m == 0.0f) {
        // With g at 2 and a step of 0.02 s, the brick moves 0.04 along x.
        if (Engine::Transform* transform = entity.TransformRef())
            transform->Translate(Engine::Vector3(g * Engine::Time::deltaTime(), 0.0f, 0.0f));
        return;
    }
    const float s = _levelController ? _levelController->EndlessMoveSpeed() : 0.0f;
    const float vx = body->velocity().x;
    // The mass in the force cancels out, so light and heavy bricks accelerate alike: at speed 1.5
    // a mass of 2 gets a force of 300, an acceleration of 150. The push stops once the brick is
    // fast enough, and nothing slows one that is faster. A g of exactly 0 pushes toward negative
    // x.
    if (g > 0.0f && vx < s)
        body->AddForce(Engine::Vector2(m * s * DriveFactor, 0.0f), Engine::ForceMode2D::Force);
    else if (g <= 0.0f && vx > -s)
        body->AddForce(Engine::Vector2(-m * s * DriveFactor, 0.0f), Engine::ForceMode2D::Force);
}

void EntityBehaviourEndlessMovementLeft::Destroy() {
    // Makes a second call do nothing.
    if (IsDestroyed()) return;
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(
            Base::Action(this, &EntityBehaviourEndlessMovementLeft::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
