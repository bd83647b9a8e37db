#pragma once
// The time still within reach in boss rush: the fastest time on the
// player's friends page of the BossRush board that the running clock has
// not reached yet, and after the run the next faster time than the
// player's. Loads like TargetScore; a target that never loaded answers
// (none, -1).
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

class WorldProgressController;

class TargetTime final : public TargetBase {
public:
    static constexpr int32_t BATCH_LENGTH = 100;

    TargetTime() = default;
    ~TargetTime() override = default;

    // Loads (or waits for the network) in boss rush only; elsewhere, or
    // when disabled, disables itself.
    void Init(WorldProgressController* progressController, IScoresHolder* leaderboardsService);
    void Disable();

    // The target for a running time; isTarget false answers the same.
    TargetEntry GetNameAndTime(bool isTarget, int64_t userTime);
    // The next time faster than the player's best of userTime and the page.
    TargetEntry GetNextFastestNameAndTime(int64_t userTime);
    int FindNextTarget(int64_t userTime);
    int FindNextFastestTime(int64_t userScore);

    bool DataLoading() const { return m_dataLoading; }
    bool LoadingFailed() const { return m_loadingFailed; }

    Base::Task<> LoadScores() override;

private:
    // True when the load went on to its end (not cancelled).
    Base::Task<bool> FetchScores(ScoresSection section, Base::CancellationToken token);
    bool Answerable() const { return m_enabled && !m_dataLoading && !m_loadingFailed && !m_scores.empty(); }

    WorldProgressController* m_progressController = nullptr;
    IScoresHolder* m_leaderboardsService = nullptr;
    bool m_dataLoading = false;
    // Nothing loaded yet answers nothing.
    bool m_loadingFailed = true;
    std::vector<ScoresPageRow> m_scores;
    int m_userScoreIndex = -1;
    int m_targetIndex = -1;
};

}  // namespace Vitrel::Gameplay
