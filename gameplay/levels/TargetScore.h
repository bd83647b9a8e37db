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
#include "base/Event.h"
#include "base/Task.h"
#include "core/NetworkState.h"
#include "gameplay/data/ScoresSection.h"
#include "gameplay/levels/TargetEntry.h"
#include "shell/startup/IScoresHolder.h"

namespace Vitrel::Gameplay {

class IScoreController;
class WorldData;
class WorldProgressController;

class TargetScore {
public:
    static constexpr int32_t BATCH_LENGTH = 100;

    TargetScore() = default;
    ~TargetScore();
    TargetScore(const TargetScore&) = delete;
    TargetScore& operator=(const TargetScore&) = delete;

    // Show (true) or hide (false) the target.
    Base::Event<bool> OnShowHide;
    // The pages loaded with success.
    Base::Event<> OnDataLoaded;

    // Binds the world's services; loads (or waits for the network) unless
    // disabled or in boss rush, where it disables itself.
    void Init(IScoreController* scoreController, WorldProgressController* progressController,
              IScoresHolder* leaderboardsService);
    void Disable();
    void ShowHide(bool show);

    TargetEntry GetNameAndScore(bool isTarget, bool isWorld, int64_t currentScore);
    // The row of the next score above currentScore, walking up from the held
    // target or the row above the player; -1 when none.
    int FindNextTarget(const std::vector<ScoresPageRow>& scores, int64_t currentScore, int userScoreIndex);
    static bool IsNetworkConnected();
    // A view switch: the held target and the high-score mark are forgotten.
    void OnScoreViewTypeChanged();

    bool Enabled() const { return m_enabled; }
    // False also hides the target.
    void SetEnabled(bool enabled);
    bool DataLoading() const { return m_dataLoading; }
    bool LoadingFailed() const { return m_loadingFailed; }
    bool UserHasHighScore() const { return m_userHasHighScore; }

    // Started in the background; nobody waits for it.
    Base::Task<> LoadScores();

private:
    enum class Fetch { Loaded, Failed, Cancelled };

    Base::Task<Fetch> FetchWorldScores(const WorldData& worldData, Base::CancellationToken token);
    Base::Task<Fetch> FetchModeScores(const WorldData& worldData, Base::CancellationToken token);
    Base::Task<Fetch> FetchPage(ScoresSection section, bool isWorld, Base::CancellationToken token);
    void OnEmptyData();
    void OnNetworkStateChanged(Corvane::Core::NetworkState::Status status);
    void SubscribeNetworkStateChange();
    void Unsubscribe();
    void CancelLoad();

    IScoreController* m_scoreController = nullptr;
    WorldProgressController* m_progressController = nullptr;
    IScoresHolder* m_leaderboardsService = nullptr;
    std::vector<ScoresPageRow> m_scoresMode;
    std::vector<ScoresPageRow> m_scoresWorld;
    bool m_enabled = true;
    bool m_dataLoading = false;
    bool m_loadingFailed = false;
    int m_userScoreIndexMode = -1;
    int m_userScoreIndexWorld = -1;
    bool m_userHasHighScore = false;
    std::unique_ptr<Base::CancellationTokenSource> m_loadScoresCancellation;
    int m_targetIndex = -1;
};

}  // namespace Vitrel::Gameplay
