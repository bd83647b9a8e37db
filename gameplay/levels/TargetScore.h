#pragma once
// The score to beat while a world is played (every mode but boss rush): the
// next row above the player on their friends page of the world's board
// (classic, World view) or of the mode's board. The pages load in the
// background when the device is online; offline, the target waits for the
// network. Every failure hides the target and answers (none, -1).
//
//   target.OnShowHide.Add(...);  target.OnDataLoaded.Add(...);
//   TargetEntry next = target.GetNameAndScore(true, isWorld, shownTotal);
//
// Main thread only. A load is cancelled by the next one, by Disable and by
// the destructor; a cancelled load changes nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "gameplay/data/ScoresSection.h"
#include "gameplay/levels/TargetBase.h"
#include "gameplay/levels/TargetEntry.h"
#include "shell/startup/IScoresHolder.h"

namespace Vitrel::Gameplay {

class IScoreController;
class WorldData;
class WorldProgressController;

class TargetScore final : public TargetBase {
public:
    static constexpr int32_t BATCH_LENGTH = 100;

    TargetScore() = default;
    ~TargetScore() override;

    // Binds the world's services; loads (or waits for the network) unless
    // disabled or in boss rush, where it disables itself.
    void Init(IScoreController* scoreController, WorldProgressController* progressController,
              IScoresHolder* leaderboardsService);
    void Disable();

    TargetEntry GetNameAndScore(bool isTarget, bool isWorld, int64_t currentScore);
    // The row of the next score above currentScore, walking up from the held
    // target or the row above the player; -1 when none.
    int FindNextTarget(const std::vector<ScoresPageRow>& scores, int64_t currentScore, int userScoreIndex);
    // A view switch: the held target and the high-score mark are forgotten.
    void OnScoreViewTypeChanged();

    bool DataLoading() const { return m_dataLoading; }
    bool LoadingFailed() const { return m_loadingFailed; }
    bool UserHasHighScore() const { return m_userHasHighScore; }

    Base::Task<> LoadScores() override;

private:
    enum class Fetch { Loaded, Failed, Cancelled };

    Base::Task<Fetch> FetchWorldScores(const WorldData& worldData, Base::CancellationToken token);
    Base::Task<Fetch> FetchModeScores(const WorldData& worldData, Base::CancellationToken token);
    Base::Task<Fetch> FetchPage(ScoresSection section, bool isWorld, Base::CancellationToken token);
    void Unsubscribe();

    IScoreController* m_scoreController = nullptr;
    WorldProgressController* m_progressController = nullptr;
    IScoresHolder* m_leaderboardsService = nullptr;
    std::vector<ScoresPageRow> m_scoresMode;
    std::vector<ScoresPageRow> m_scoresWorld;
    bool m_dataLoading = false;
    bool m_loadingFailed = false;
    int m_userScoreIndexMode = -1;
    int m_userScoreIndexWorld = -1;
    bool m_userHasHighScore = false;
    int m_targetIndex = -1;
};

}  // namespace Vitrel::Gameplay
