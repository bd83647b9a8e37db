/*
 * Watches one ball's type changes and, when the new type is the retrieval ball, asks the lives
 * controller to take the life back. The other types pass without effect.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBallReturnOnRetrieval.h"

#include "gameplay/entities/LivesController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourBallReturnOnRetrieval::EntityBehaviourBallReturnOnRetrieval(std::shared_ptr<Ball> ball,
                                                                           LivesController* livesController)
    : EntityBehaviour(ball), _livesController(livesController), _ball(ball.get()) {
    _ball->OnBallTypeChange.Add(
        Base::Delegate<void(Ball*, BallType)>(this, &EntityBehaviourBallReturnOnRetrieval::OnBallTypeChange));
}

void EntityBehaviourBallReturnOnRetrieval::OnBallTypeChange(Ball*, BallType type) {
    if (type == BallType::Node_Node_BallRetrieval_001 && _livesController) _livesController->IncrementLivesByReturningBall();
}

void EntityBehaviourBallReturnOnRetrieval::Destroy() {
    // Removal needs a delegate built from the same object and method as the one added in the
    // constructor; a leftover would call into a dead behaviour.
    _ball->OnBallTypeChange.Remove(
        Base::Delegate<void(Ball*, BallType)>(this, &EntityBehaviourBallReturnOnRetrieval::OnBallTypeChange));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
