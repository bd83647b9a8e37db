/*
 * Counts objective bricks as the bricks controller reports them destroyed and compares the count
 * with a target. The target may depend on the controller, so its initial count is copied before
 * the controller is let go, and Target and Progress still work afterwards.
 */
#include "gameplay/levels/LevelEndConditionBricks.h"

#include <cassert>

#include "gameplay/data/LevelData.h"
#include "gameplay/entities/BricksController.h"

namespace Vitrel::Gameplay {

namespace {
using Handler = Base::Event<const std::shared_ptr<GameEntity>&, bool>::Handler;
}

LevelEndConditionBricks::LevelEndConditionBricks(const LevelGoalBricksData& data, BricksController* bricksController)
    : _bricksController(bricksController), _amountOfBricks(data.AmountOfBricks) {
    assert(bricksController && "a bricks goal needs the level's bricks controller");
    if (_bricksController)
        _bricksController->EntityDestroyed.Add(Handler(this, &LevelEndConditionBricks::OnBrickDestroyed));
}

LevelEndConditionBricks::~LevelEndConditionBricks() { StopWatching(); }

int LevelEndConditionBricks::Target() const {
    if (_amountOfBricks >= 0) return _amountOfBricks;
    return _bricksController ? _bricksController->BricksAmountInitial() : _bricksAmountInitial;
}

float LevelEndConditionBricks::Progress() const {
    // A negative amount stands for the initial count: divide by what is
    // really asked for, so progress runs from 0 to 1.
    const int target = Target();
    // Keeps a target of 0 out of the division below.
    if (target <= 0) return IsReached() ? 1.0f : 0.0f;
    return static_cast<float>(_bricksDestroyed) / static_cast<float>(target);
}

void LevelEndConditionBricks::StopWatching() {
    if (!_bricksController) return;
    // Must come before the pointer is cleared, as Target falls back on this copy for a negative
    // amount.
    _bricksAmountInitial = _bricksController->BricksAmountInitial();
    _bricksController->EntityDestroyed.Remove(Handler(this, &LevelEndConditionBricks::OnBrickDestroyed));
    _bricksController = nullptr;
}

void LevelEndConditionBricks::OnBrickDestroyed(const std::shared_ptr<GameEntity>& brick, bool isIngame) {
    if (!isIngame || !brick || !brick->IsLevelObjective()) return;
    ++_bricksDestroyed;
    // The target is asked for anew on each brick. With an amount of -1 and 20 initial bricks, the
    // 20th counted brick reaches it; with an amount of 0, the first does.
    if (_bricksDestroyed >= Target()) MarkAsReached();
}

}  // namespace Vitrel::Gameplay
