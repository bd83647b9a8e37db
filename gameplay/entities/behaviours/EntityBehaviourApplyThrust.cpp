/*
 * Pushes an entity's body along its facing on each fixed update, from construction until Destroy.
 * The push needs the update provider; the animation starts without it.
 */
#include "gameplay/entities/behaviours/EntityBehaviourApplyThrust.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourApplyThrust::EntityBehaviourApplyThrust(std::shared_ptr<GameEntity> entity,
                                                       Mirel::Common::IUpdateProvider* updateProvider,
                                                       WallType wallType)
    : EntityBehaviour(std::move(entity)), _updateProvider(updateProvider), _wallType(wallType) {
    (void)_wallType;
    if (_updateProvider) _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourApplyThrust::OnFixedUpdate));
    if (Engine::Animator* animator = gameEntity().AnimatorRef()) animator->Play("Flying", 0, 0.0f);
}

void EntityBehaviourApplyThrust::OnFixedUpdate() {
    // An entity can be without its scene object, transform or body for a while; such a step
    // applies no force and the subscription stays.
    if (!gameEntity().gameEntityMono()) return;
    Engine::Transform* transform = gameEntity().TransformRef();
    Engine::Rigidbody2D* body = gameEntity().Rigidbody2D();
    if (!transform || !body) return;
    const Engine::Vector3 right = transform->right();
    // Thrust is negative: a right axis of (1, 0) gives a force of (-40000, 0).
    body->AddForce({Thrust * right.x, Thrust * right.y});
}

void EntityBehaviourApplyThrust::Destroy() {
    // Ending the force alone would let the body coast on with the speed it had gathered.
    if (Engine::Rigidbody2D* body = gameEntity().Rigidbody2D()) body->SetVelocity({0.0f, 0.0f});
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourApplyThrust::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
