#pragma once
// Takes its brick out of the cameras' centre-of-mass tracking (the snake's
// body, which would drag the view around).
#include <memory>

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBrickRemoveCameraTracking final : public EntityBehaviour {
public:
    explicit EntityBehaviourBrickRemoveCameraTracking(std::shared_ptr<Brick> brick)
        : EntityBehaviour(brick), _brick(brick.get()) {
        _brick->SetCameraTrackingEnabled(false);
    }

private:
    Brick* _brick;
};

}  // namespace Vitrel::Gameplay::Behaviours
