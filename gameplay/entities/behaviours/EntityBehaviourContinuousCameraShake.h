#pragma once
// Shakes the world's cameras for as long as it lives: every frame a shake
// of the shake value per second times the frame's time, overlapping the
// running ones.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class MovableCameras;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourContinuousCameraShake final : public EntityBehaviour {
public:
    // `cameras` may be null (nothing shakes).
    EntityBehaviourContinuousCameraShake(std::shared_ptr<GameEntity> entity, MovableCameras* cameras,
                                         Mirel::Common::IUpdateProvider* updateProvider, float shakeValue);
    void Destroy() override;

private:
    void OnUpdate();

    MovableCameras* _cameras;
    Mirel::Common::IUpdateProvider* _updateProvider;
    float _shakeValue;
};

}  // namespace Vitrel::Gameplay::Behaviours
