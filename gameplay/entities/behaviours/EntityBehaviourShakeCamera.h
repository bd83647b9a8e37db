#pragma once
// Shakes the world's cameras: a bat stunned by a brick (shakes may overlap)
// and a brick dying in play (ignored while another shake runs).
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {
class Bat;
class MovableCameras;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourShakeCamera : public EntityBehaviour {
public:
    void ShakeCamera(bool canShakeOverlap);

protected:
    // `shakableCams` may be null (nothing shakes).
    EntityBehaviourShakeCamera(std::shared_ptr<GameEntity> entity, MovableCameras* shakableCams, float shake);

private:
    float _cameraShakeValue;
    MovableCameras* _shakableCams;
};

class EntityBehaviourShakeCameraOnCollisionBatBrick final : public EntityBehaviourShakeCamera {
public:
    EntityBehaviourShakeCameraOnCollisionBatBrick(std::shared_ptr<Bat> bat, MovableCameras* shakableCams, float shake);
    void Destroy() override;

private:
    void OnCollisionWithBrick() { ShakeCamera(true); }
};

// Like the bomb, it is held by its entity's Destroyed, so the shake comes
// after the entity has removed its behaviours. Made through Create.
class EntityBehaviourShakeCameraOnDestroy final : public EntityBehaviourShakeCamera {
public:
    static std::shared_ptr<EntityBehaviourShakeCameraOnDestroy> Create(std::shared_ptr<GameEntity> entity,
                                                                       MovableCameras* shakableCams, float shake);

private:
    EntityBehaviourShakeCameraOnDestroy(std::shared_ptr<GameEntity> entity, MovableCameras* shakableCams, float shake)
        : EntityBehaviourShakeCamera(std::move(entity), shakableCams, shake) {}
    void OnDestroyed(IDestroyable* entity, bool isIngame);

    IDestroyable::DestroyHandler m_onDestroyed;
};

}  // namespace Vitrel::Gameplay::Behaviours
