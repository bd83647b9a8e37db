/*
 * Passes a stored strength to the cameras when one of two triggers fires. The bat variant
 * subscribes in its constructor and unsubscribes in Destroy. The destruction variant is wired by
 * Create and unsubscribes inside its own callback, so it has no Destroy override.
 */
#include "gameplay/entities/behaviours/EntityBehaviourShakeCamera.h"

#include <typeinfo>

#include "gameplay/entities/Bat.h"
#include "gameplay/entities/MovableCameras.h"
#include "gameplay/entities/behaviours/DestroyedListener.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourShakeCamera::EntityBehaviourShakeCamera(std::shared_ptr<GameEntity> entity,
                                                       MovableCameras* shakableCams, float shake)
    : EntityBehaviour(std::move(entity)), _cameraShakeValue(shake), _shakableCams(shakableCams) {}

void EntityBehaviourShakeCamera::ShakeCamera(bool canShakeOverlap) {
    if (_shakableCams) _shakableCams->AddShake(_cameraShakeValue, canShakeOverlap);
}

EntityBehaviourShakeCameraOnCollisionBatBrick::EntityBehaviourShakeCameraOnCollisionBatBrick(
    std::shared_ptr<Bat> bat, MovableCameras* shakableCams, float shake)
    : EntityBehaviourShakeCamera(bat, shakableCams, shake) {
    bat->CollisionWithBrick.Add(Base::Action(this, &EntityBehaviourShakeCameraOnCollisionBatBrick::OnCollisionWithBrick));
}

void EntityBehaviourShakeCameraOnCollisionBatBrick::Destroy() {
    // While an object is being destroyed, typeid reports the class whose destructor is running.
    // Once the Bat part is gone the test fails, and the event that went with it is not touched.
    if (typeid(gameEntity()) == typeid(Bat))
        static_cast<Bat&>(gameEntity())
            .CollisionWithBrick.Remove(
                Base::Action(this, &EntityBehaviourShakeCameraOnCollisionBatBrick::OnCollisionWithBrick));
    EntityBehaviourShakeCamera::Destroy();
}

std::shared_ptr<EntityBehaviourShakeCameraOnDestroy> EntityBehaviourShakeCameraOnDestroy::Create(
    std::shared_ptr<GameEntity> entity, MovableCameras* shakableCams, float shake) {
    std::shared_ptr<EntityBehaviourShakeCameraOnDestroy> made(
        new EntityBehaviourShakeCameraOnDestroy(std::move(entity), shakableCams, shake));
    // Listening needs the shared pointer, which does not exist yet inside the constructor, hence
    // this second step. The returned handler is kept because StopListening needs it.
    made->m_onDestroyed = ListenToDestroyed(made, &EntityBehaviourShakeCameraOnDestroy::OnDestroyed);
    return made;
}

void EntityBehaviourShakeCameraOnDestroy::OnDestroyed(IDestroyable*, bool isIngame) {
    // The listener is taken off at the first report, in play or not; a destruction outside play
    // shakes nothing.
    StopListening(gameEntity(), m_onDestroyed);
    if (isIngame) ShakeCamera(false);
}

}  // namespace Vitrel::Gameplay::Behaviours
