#pragma once
// The score accumulator of modes that score no points (boss rush): bricks
// and behaviours score through it harmlessly. Its events accept handlers
// but are never raised; every reading is 0.
#include "base/Event.h"
#include "gameplay/levels/ScoreControllerFacade.h"

namespace Vitrel::Gameplay {

class ScoreAccumulatorNullObject final : public ScoreControllerFacade::IScoreAccumulator {
public:
    void AddModifierChanged(IScoreController::ModifierChangedHandler handler) override {
        ModifierChanged.Add(std::move(handler));
    }
    void RemoveModifierChanged(const IScoreController::ModifierChangedHandler& handler) override {
        ModifierChanged.Remove(handler);
    }
    void AddScoreChanged(IScoreController::ScoreChangedHandler handler) override {
        ScoreChanged.Add(std::move(handler));
    }
    void RemoveScoreChanged(const IScoreController::ScoreChangedHandler& handler) override {
        ScoreChanged.Remove(handler);
    }
    void AddComboScoreAdded(IScoreController::ComboScoreAddedHandler handler) override {
        ComboScoreAdded.Add(std::move(handler));
    }
    void RemoveComboScoreAdded(const IScoreController::ComboScoreAddedHandler& handler) override {
        ComboScoreAdded.Remove(handler);
    }
    void AddComboEnded(IScoreController::ComboEndedHandler handler) override { ComboEnded.Add(std::move(handler)); }
    void RemoveComboEnded(const IScoreController::ComboEndedHandler& handler) override {
        ComboEnded.Remove(handler);
    }
    void AddTotalScoreChanged(IScoreController::TotalScoreChangedHandler handler) override {
        TotalScoreChanged.Add(std::move(handler));
    }
    void RemoveTotalScoreChanged(const IScoreController::TotalScoreChangedHandler& handler) override {
        TotalScoreChanged.Remove(handler);
    }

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

private:
    Base::Event<float> ModifierChanged;
    Base::Event<int, int64_t> ScoreChanged;
    Base::Event<int, int64_t> ComboScoreAdded;
    Base::Event<int> ComboEnded;
    Base::Event<int64_t> TotalScoreChanged;
};

}  // namespace Vitrel::Gameplay
