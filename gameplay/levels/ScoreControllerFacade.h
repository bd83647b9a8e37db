#pragma once
// The one score service of a running world. It counts nothing itself: it
// joins a score accumulator (scores, multiplier, combos, score events), a
// final score counter (statistics, end-of-world bonus lines, the continue
// screen's scores) and a score timer (the stopwatches), chosen by game
// mode, and adds the score view and the saving of the world's result.
#include <functional>
#include <memory>
#include <vector>

#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/levels/FinalBonus.h"
#include "gameplay/levels/ScoringWorld.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay {


class ScoreControllerFacade final : public IScoreController {
public:
    using FinalBonuses = std::queue<std::shared_ptr<IFinalBonus>>;

    class IScoreAccumulator {
    public:
        virtual ~IScoreAccumulator() = default;
        virtual void AddModifierChanged(ModifierChangedHandler handler) = 0;
        virtual void RemoveModifierChanged(const ModifierChangedHandler& handler) = 0;
        virtual void AddScoreChanged(ScoreChangedHandler handler) = 0;
        virtual void RemoveScoreChanged(const ScoreChangedHandler& handler) = 0;
        virtual void AddComboScoreAdded(ComboScoreAddedHandler handler) = 0;
        virtual void RemoveComboScoreAdded(const ComboScoreAddedHandler& handler) = 0;
        virtual void AddComboEnded(ComboEndedHandler handler) = 0;
        virtual void RemoveComboEnded(const ComboEndedHandler& handler) = 0;
        virtual void AddTotalScoreChanged(TotalScoreChangedHandler handler) = 0;
        virtual void RemoveTotalScoreChanged(const TotalScoreChangedHandler& handler) = 0;
        virtual void ResetMultipliers() = 0;
        virtual void AddToScoreMultiplier(float addition, float minMultiplier) = 0;
        virtual void SetScoreMultiplier(int value) = 0;
        virtual void FinishCombo() = 0;
        virtual void IncrementStatistics(GameStatistics::Counted type) = 0;
        virtual void AddScore(int playerIndx, const BrickData& brick) = 0;
        virtual void AddBossBrickScore(int playerIndx, int amount) = 0;
        virtual void AddScoreBonusBallBounce(int playerIndx, int amount) = 0;
        virtual int GetMultiplyer() const = 0;
        virtual int64_t GetScoreCount(int playerIndex) const = 0;
        virtual int64_t GetTotalScoreCount() const = 0;
        virtual int64_t GetWorldScoreCount() const = 0;
        virtual void Destroy() = 0;
    };

    class IFinalScoreCounter {
    public:
        virtual ~IFinalScoreCounter() = default;
        virtual void Init() = 0;
        // Null keeps what is there.
        virtual void SetGameStatistics(std::shared_ptr<GameStatistics> gameStatistics) = 0;
        virtual std::shared_ptr<GameStatistics> GetGameStatistics() = 0;
        virtual void FinishScoreCount() = 0;
        virtual FinalBonuses CountEndgameBonuses() = 0;
        // The sum of the end-of-world lines.
        virtual int64_t CountBonusScores() = 0;
        // The score the continue screen shows after a lost level, and what it
        // drops to when a credit is spent.
        virtual int64_t GetFailStateScore() = 0;
        virtual int64_t GetFailStateScoreReset() = 0;
        // The facade gives itself to the counter after construction.
        virtual void SetScoreController(IScoreController* scoreController) = 0;
        virtual void Destroy() = 0;
    };

    class IScoreTimer {
    public:
        virtual ~IScoreTimer() = default;
        virtual StatTimer& Timer(int playerIndex) = 0;
        virtual void Destroy() = 0;
    };

    // Boss rush times levels and scores no points; every other mode scores
    // classically.
    static std::unique_ptr<ScoreControllerFacade> Create(GameMode gameMode, ScoringWorld& worldController,
                                                         Mirel::Common::IUpdateProvider& updateProvider,
                                                         IAchievementsController& achievementsController,
                                                         int numberOfPlayers, IScoresHolder& scoresHolder,
                                                         ScoreViewType scoreViewType);

    // The parts are owned; the accumulator, counter and timer may be one
    // object (owned once, through `owned`).
    ScoreControllerFacade(std::vector<std::shared_ptr<void>> owned, IScoreAccumulator& scoreAccumulator,
                          IFinalScoreCounter& finalScoreCounter, IScoreTimer& scoreTimer,
                          IScoresHolder& scoresHolder, ScoringWorld& worldController);
    ~ScoreControllerFacade() override;

    IFinalScoreCounter& FinalScoreCounter() const { return _finalScoreCounter; }

    void AddModifierChanged(ModifierChangedHandler handler) override;
    void RemoveModifierChanged(const ModifierChangedHandler& handler) override;
    void AddScoreChanged(ScoreChangedHandler handler) override;
    void RemoveScoreChanged(const ScoreChangedHandler& handler) override;
    void AddComboScoreAdded(ComboScoreAddedHandler handler) override;
    void RemoveComboScoreAdded(const ComboScoreAddedHandler& handler) override;
    void AddComboEnded(ComboEndedHandler handler) override;
    void RemoveComboEnded(const ComboEndedHandler& handler) override;
    void AddTotalScoreChanged(TotalScoreChangedHandler handler) override;
    void RemoveTotalScoreChanged(const TotalScoreChangedHandler& handler) override;
    void AddScoreViewTypeChanged(ScoreViewTypeChangedHandler handler) override;
    void RemoveScoreViewTypeChanged(const ScoreViewTypeChangedHandler& handler) override;

    ScoreViewType CurrentScoreViewType() const override { return m_currentScoreViewType; }
    void ResetMultipliers() override;
    void AddToScoreMultiplier(float addition, float minMultiplier) override;
    void SetScoreMultiplier(int value) override;
    void FinishCombo() override;
    void IncrementStatistics(GameStatistics::Counted type) override;
    void AddScore(int playerIndx, const BrickData& brick) override;
    void AddBossBrickScore(int playerIndx, int amount) override;
    void AddScoreBonusBallBounce(int playerIndx, int amount) override;
    int GetMultiplyer() const override;
    int64_t GetScoreCount(int playerIndex) const override;
    int64_t GetTotalScoreCount() const override;
    int64_t GetWorldScoreCount() const override;
    // Ends the world's scoring once: a world left before completion is saved
    // without bonuses (except in boss rush, where an unfinished run has no
    // result).
    void Destroy() override;
    void ScoreTypeToggle() override;
    void ScoreTypeSet(ScoreViewType scoreViewType) override;
    TotalScores CountTotalScores(int playerIndex, const Gameplay::WorldData& worldData) override;
    StatTimer& Timer(int playerIndex) override;
    void SetGameStatistics(std::shared_ptr<GameStatistics> gameStatistics) override;
    std::shared_ptr<GameStatistics> GetGameStatistics() override;

    // The world completed: saved with its bonuses, and not again on Destroy.
    void SaveProgres();
    void SaveProgres(int64_t bonusScores);
    void SaveWhithotBonus();

private:
    Base::Event<> ScoreViewTypeChanged;
    std::vector<std::function<void()>> _onDestroy;
    ScoringWorld& _worldController;
    IScoreTimer& _scoreTimer;
    IFinalScoreCounter& _finalScoreCounter;
    IScoreAccumulator& _scoreAccumulator;
    IScoresHolder& _scoresHolder;
    ScoreViewType m_currentScoreViewType = ScoreViewType::World;
    std::vector<std::shared_ptr<void>> m_owned;
    bool m_destroyed = false;
};

}  // namespace Vitrel::Gameplay
