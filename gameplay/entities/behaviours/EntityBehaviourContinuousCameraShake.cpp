/*
 * Adds a little camera shake on each update from construction until Destroy() ends the
 * subscription; without an update provider it never ticks.
 */
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"

#include "engine/runtime/Time.h"
#include "gameplay/entities/MovableCameras.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourContinuousCameraShake::EntityBehaviourContinuousCameraShake(
    std::shared_ptr<GameEntity> entity, MovableCameras* cameras, Mirel::Common::IUpdateProvider* updateProvider,
    float shakeValue)
    : EntityBehaviour(std::move(entity)), _cameras(cameras), _updateProvider(updateProvider), _shakeValue(shakeValue) {
    if (_updateProvider)
        _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourContinuousCameraShake::OnUpdate));
}

void EntityBehaviourContinuousCameraShake::OnUpdate() {
    // Scaling by the frame time keeps the total independent of the frame rate: a value of 3 adds
    // 0.05 a frame at 60 frames per second, which is 3 over a full second.
    if (_cameras) _cameras->AddShake(_shakeValue * Engine::Time::deltaTime(), true);
}

void EntityBehaviourContinuousCameraShake::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourContinuousCameraShake::OnUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
