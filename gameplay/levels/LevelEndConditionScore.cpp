/*
 * Compares each reported score with the amount asked for and marks the condition reached at the
 * first that meets it. A separate flag tracks the subscription, because the controller pointer
 * stays in use for Progress after watching stops.
 */
#include "gameplay/levels/LevelEndConditionScore.h"

#include <cassert>

#include "gameplay/data/LevelData.h"
#include "gameplay/entities/IScoreController.h"

namespace Vitrel::Gameplay {

LevelEndConditionScore::LevelEndConditionScore(const LevelGoalScoreData& data, IScoreController* scoreController)
    : _scoreController(scoreController), _amountOfScore(data.AmountOfScore) {
    assert(scoreController && "a score goal needs the world's score controller");
    if (!_scoreController) return;
    _scoreController->AddScoreChanged(
        IScoreController::ScoreChangedHandler(this, &LevelEndConditionScore::OnScoreChanged));
    _watching = true;
}

LevelEndConditionScore::~LevelEndConditionScore() { StopWatching(); }

float LevelEndConditionScore::Progress() const {
    if (_amountOfScore <= 0) return 1.0f;  // any score meets it
    if (!_scoreController) return 0.0f;
    // Not capped: 500 out of 2000 gives 0.25, 2500 gives 1.25.
    return static_cast<float>(_scoreController->GetScoreCount(0)) / static_cast<float>(_amountOfScore);
}

void LevelEndConditionScore::StopWatching() {
    // The flag is set only after subscribing with a controller present, so past this line the
    // pointer is not null.
    if (!_watching) return;
    _watching = false;
    _scoreController->RemoveScoreChanged(
        IScoreController::ScoreChangedHandler(this, &LevelEndConditionScore::OnScoreChanged));
}

void LevelEndConditionScore::OnScoreChanged(int, int64_t score) {
    if (score >= _amountOfScore) MarkAsReached();
}

}  // namespace Vitrel::Gameplay
