/*
 * Polls every frame until the level has started, turns on the motor of each hinge joint on the
 * entity's body, and then removes itself, so the work is done once.
 */
#include "gameplay/entities/behaviours/EntityBehaviourUseJointMotor.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/LevelController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourUseJointMotor::EntityBehaviourUseJointMotor(std::shared_ptr<GameEntity> entity,
                                                           LevelController* levelController,
                                                           Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(std::move(entity)), _levelController(levelController), _updateProvider(updateProvider) {
    if (_updateProvider) _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourUseJointMotor::OnUpdate));
}

void EntityBehaviourUseJointMotor::OnUpdate() {
    // With no level controller the start is never seen, so the behaviour goes on polling and
    // leaves the motors alone.
    if (!_levelController || !_levelController->IsLevelStarted()) return;
    GameEntity& entity = gameEntity();
    // An entity without a body has no joints to switch, but the behaviour is still removed.
    if (Engine::Rigidbody2D* body = entity.Rigidbody2D())
        for (Engine::HingeJoint2D* joint : body->gameObject()->GetComponents<Engine::HingeJoint2D>())
            joint->SetUseMotor(true);
    // Removing may free this behaviour: it is the last thing done here.
    entity.RemoveBehaviour(this);
}

void EntityBehaviourUseJointMotor::Destroy() {
    // The provider holds a handler bound to this object, so it must go before the object does.
    if (_updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourUseJointMotor::OnUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
