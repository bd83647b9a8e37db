/*
 * Follows the balls controller's destroyed event and, on each one, asks the controller how many
 * balls remain; at 0 the condition marks itself reached. The controller pointer doubles as the
 * sign that it is still watching.
 */
#include "gameplay/levels/LevelEndConditionBalls.h"

#include <cassert>

#include "gameplay/data/LevelData.h"
#include "gameplay/entities/BallsController.h"

namespace Vitrel::Gameplay {

namespace {
using Handler = Base::Event<const std::shared_ptr<GameEntity>&, bool>::Handler;
}

LevelEndConditionBalls::LevelEndConditionBalls(const LevelGoalBonusData&, BallsController* ballsController)
    : _ballsController(ballsController) {
    assert(ballsController && "a balls goal needs the level's balls controller");
    if (_ballsController) _ballsController->EntityDestroyed.Add(Handler(this, &LevelEndConditionBalls::OnBallDestroyed));
}

LevelEndConditionBalls::~LevelEndConditionBalls() { StopWatching(); }

float LevelEndConditionBalls::Progress() const {
    // Falls as balls are lost: three give 1, two about 0.67, none 0.
    return _ballsController ? static_cast<float>(_ballsController->SpawnedCount()) / 3.0f : 0.0f;
}

void LevelEndConditionBalls::StopWatching() {
    if (_ballsController)
        _ballsController->EntityDestroyed.Remove(Handler(this, &LevelEndConditionBalls::OnBallDestroyed));
    // Makes the destructor's later call do nothing, and Progress read 0 from here on.
    _ballsController = nullptr;
}

void LevelEndConditionBalls::OnBallDestroyed(const std::shared_ptr<GameEntity>&, bool) {
    if (_ballsController && _ballsController->SpawnedCount() == 0) MarkAsReached();
}

}  // namespace Vitrel::Gameplay
