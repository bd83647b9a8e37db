#pragma once
// The scoring of every mode but boss rush: one score per player, the world
// multiplier, a time-limited combo that grows with quick successive hits and
// is paid when it lapses, the total carried from earlier worlds, and each
// player's statistics and end-of-world bonus lines. It is the facade's
// accumulator, final counter and timer at once.
#include <memory>
#include <vector>

#include "gameplay/levels/BonusScoresController.h"
#include "gameplay/levels/PlayerStatistics.h"
#include "gameplay/levels/ScoreAccumulatorEvents.h"
#include "gameplay/levels/ScoreControllerFacade.h"
#include "gameplay/levels/WorldScore.h"

namespace Vitrel::Gameplay {

class ClassicScoreController final : public ScoreAccumulatorEvents,
                                     public ScoreControllerFacade::IFinalScoreCounter,
                                     public ScoreControllerFacade::IScoreTimer {
public:
    ClassicScoreController(int numPlayers, Mirel::Common::IUpdateProvider& updateProvider,
                           IAchievementsController& achievementsController, ScoringWorld& worldController,
                           GameMode gameMode);
    ~ClassicScoreController() override;

    void SetScoreController(IScoreController* scoreController) override { m_scoreController = scoreController; }

    void ResetMultipliers() override;
    void AddToScoreMultiplier(float addition, float minMultiplier) override;
    void SetScoreMultiplier(int value) override;
    void FinishCombo() override;
    // Counted in player 0's statistics only.
    void IncrementStatistics(GameStatistics::Counted type) override;
    void AddScore(int playerIndx, const BrickData& brick) override;
    // Boss damage waits in the pending combo, unmultiplied.
    void AddBossBrickScore(int playerIndx, int amount) override;
    void AddScoreBonusBallBounce(int playerIndx, int amount) override;
    int GetMultiplyer() const override;
    int64_t GetScoreCount(int playerIndex) const override;
    int64_t GetTotalScoreCount() const override;
    int64_t GetWorldScoreCount() const override;
    int64_t GetWorldScoreCount(int playerIndex) const { return GetScoreCount(playerIndex); }

    void Init() override;
    // Only the carried total is taken: the rest starts fresh in every world.
    void SetGameStatistics(std::shared_ptr<GameStatistics> gameStatistics) override;
    std::shared_ptr<GameStatistics> GetGameStatistics() override;
    void FinishScoreCount() override;
    ScoreControllerFacade::FinalBonuses CountEndgameBonuses() override;
    int64_t CountBonusScores() override;
    int64_t GetFailStateScore() override;
    int64_t GetFailStateScoreReset() override { return 0; }

    StatTimer& Timer(int playerIndex) override;
    // Withdraws every subscription; repeated calls change nothing.
    void Destroy() override;

private:
    void AddScore(int playerIndx, int64_t value, bool includeCombo, bool multipliedGlobally);
    void AddComboScore(int playerIndx, int64_t comboScore);
    void UpdateComboClock();
    void OnLevelCreated();
    void OnLevelStarted(bool isLevelRestart);
    void OnLevelEnded();
    void OnBonusLevelGoalsReached();
    void OnWorldCompleted();
    void SaveTotalScore();
    void StartGameplayTimers(bool isLevelRestart);
    void StopGameplayTimers();
    int64_t ModeFactor() const;
    // Each player's level-end tally: the ordinary one until a boss level
    // starts, then the boss one for the rest of the world.
    void TallyLevels();

    WorldScore m_worldScore;
    std::vector<PlayerScore> m_scores;
    std::vector<PlayerStatistics> m_playerStatistics;
    std::vector<std::unique_ptr<BonusScoresController>> m_bonusScores;
    Mirel::Common::IUpdateProvider& m_updateProvider;
    IAchievementsController& m_achievementsController;
    ScoringWorld& m_worldController;
    IScoreController* m_scoreController = nullptr;

    GameMode m_gameMode;
    bool m_bossTallies = false;
    bool m_destroyed = false;
};

}  // namespace Vitrel::Gameplay
