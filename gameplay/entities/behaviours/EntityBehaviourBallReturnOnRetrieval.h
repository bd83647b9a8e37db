#pragma once
// A player ball that turns into the retrieval ball (the level is won and it
// flies home) gives its life back to the reserve.
#include <memory>

#include "gameplay/entities/Ball.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class LivesController;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBallReturnOnRetrieval final : public EntityBehaviour {
public:
    EntityBehaviourBallReturnOnRetrieval(std::shared_ptr<Ball> ball, LivesController* livesController);
    void Destroy() override;

private:
    void OnBallTypeChange(Ball* ball, BallType type);

    LivesController* _livesController;
    Ball* _ball;
};

}  // namespace Vitrel::Gameplay::Behaviours
