/*
 * Keeps its own copy of three counts: lives, balls and extra-life power-ups. Each change event
 * refreshes one copy and reruns the same test over all three, so whichever count runs out last
 * marks the condition reached.
 */
#include "gameplay/levels/LevelEndConditionLives.h"

#include <cassert>

#include "gameplay/data/LevelData.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerupsController.h"

namespace Vitrel::Gameplay {

namespace {
using CountHandler = Base::Event<int>::Handler;
}

LevelEndConditionLives::LevelEndConditionLives(const LevelGoalLivesData&, LivesController* livesController,
                                               PowerupsController* powerupsController)
    : _livesController(livesController), _powerupsController(powerupsController) {
    assert(livesController && "a lives goal needs the world's lives controller");
    if (_livesController) {
        // The events carry only changes, so the starting counts are read here. Check is not run:
        // LevelEndController adds its Reached listener after construction and would miss an event
        // raised now.
        _livesCount = _livesController->CurrentLivesAmount();
        _ballsCount = _livesController->BallsSendedAmount();
        _livesController->LivesChanged.Add(CountHandler(this, &LevelEndConditionLives::OnLivesChanged));
        _livesController->BallsChanged.Add(CountHandler(this, &LevelEndConditionLives::OnBallsChanged));
    }
    if (_powerupsController)
        _powerupsController->ExtraLifePowerupsChanged.Add(CountHandler(this, &LevelEndConditionLives::OnExtraLivesChanged));
}

LevelEndConditionLives::~LevelEndConditionLives() { StopWatching(); }

float LevelEndConditionLives::Progress() const { return NothingLeft() ? 1.0f : 0.0f; }

void LevelEndConditionLives::StopWatching() {
    if (_livesController) {
        _livesController->LivesChanged.Remove(CountHandler(this, &LevelEndConditionLives::OnLivesChanged));
        _livesController->BallsChanged.Remove(CountHandler(this, &LevelEndConditionLives::OnBallsChanged));
    }
    if (_powerupsController)
        _powerupsController->ExtraLifePowerupsChanged.Remove(
            CountHandler(this, &LevelEndConditionLives::OnExtraLivesChanged));
    // Cleared so that a second call, such as the destructor's after the condition was reached,
    // removes nothing twice.
    _livesController = nullptr;
    _powerupsController = nullptr;
}

void LevelEndConditionLives::OnLivesChanged(int lives) {
    _livesCount = lives;
    Check();
}

void LevelEndConditionLives::OnBallsChanged(int balls) {
    _ballsCount = balls;
    Check();
}

void LevelEndConditionLives::OnExtraLivesChanged(int extraLives) {
    _extralivesCount = extraLives;
    Check();
}

void LevelEndConditionLives::Check() {
    // Tested after every single change, so event order matters. With no power-ups out, a life
    // turned into a ball must report the ball first: lives 0 and balls 0, even for a moment, ends
    // it for good.
    if (NothingLeft()) MarkAsReached();
}

}  // namespace Vitrel::Gameplay
