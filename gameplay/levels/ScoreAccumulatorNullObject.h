#pragma once
// The score accumulator of modes that score no points (boss rush): bricks
// and behaviours score through it harmlessly. Its events accept handlers
// but are never raised; every reading is 0.
#include "gameplay/levels/ScoreAccumulatorEvents.h"

namespace Vitrel::Gameplay {

class ScoreAccumulatorNullObject final : public ScoreAccumulatorEvents {
public:
    void ResetMultipliers() override {}
    void AddToScoreMultiplier(float, float) override {}
    void SetScoreMultiplier(int) override {}
    void FinishCombo() override {}
    void IncrementStatistics(GameStatistics::Counted) override {}
    void AddScore(int, const BrickData&) override {}
    void AddBossBrickScore(int, int) override {}
    void AddScoreBonusBallBounce(int, int) override {}
    int GetMultiplyer() const override { return 0; }
    int64_t GetScoreCount(int) const override { return 0; }
    int64_t GetTotalScoreCount() const override { return 0; }
    int64_t GetWorldScoreCount() const override { return 0; }
    void Destroy() override {}
};

}  // namespace Vitrel::Gameplay
