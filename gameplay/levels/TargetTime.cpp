/*
 * Loads the friends page of the boss rush board and answers two questions from it: which time the
 * running clock can still beat, and which faster time comes next after the run. FetchScores
 * replaces the stored rows and the player's index only when the page is usable. Both searches rely
 * on the fastest time being in row 0; one walks down towards slower times, the other up towards
 * faster ones. Both record their row in m_targetIndex, where the running search resumes.
 */
#include "gameplay/levels/TargetTime.h"

#include <algorithm>

#include "gameplay/data/WorldData.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/WorldProgressController.h"

namespace Vitrel::Gameplay {

void TargetTime::Init(WorldProgressController* progressController, IScoresHolder* leaderboardsService) {
    m_progressController = progressController;
    m_leaderboardsService = leaderboardsService;
    // The running level's mode; before the first level exists, the world's.
    GameMode mode = GameMode::Classic;
    if (const Gameplay::LevelController* level = m_progressController ? m_progressController->LevelController() : nullptr)
        mode = level->GameMode();
    else if (const WorldData* world = m_progressController ? m_progressController->CurrentWorldData() : nullptr)
        mode = world->GameMode();
    if (!m_enabled || mode != GameMode::BossRush) {
        Disable();
        return;
    }
    LoadOrWaitForNetwork();
}

void TargetTime::Disable() {
    StopLoading();
}

Base::Task<> TargetTime::LoadScores() {
    const Base::CancellationToken token = BeginLoad();
    m_dataLoading = true;
    m_loadingFailed = false;
    // The held row refers to the page about to be replaced.
    m_targetIndex = -1;
    // After a cancelled wait nothing of this object is touched: the
    // cancelling load owns the source now, or the target is gone.
    (void)co_await FetchScores(ScoresSection::BossRush, token);
}

Base::Task<bool> TargetTime::FetchScores(ScoresSection section, Base::CancellationToken token) {
    // Nothing has been awaited yet, so this load is still the current one and closes itself.
    // Offline, OnEmptyData arranges another try; online without a service it only hides the
    // target.
    if (!IsNetworkConnected() || !m_leaderboardsService) {
        EndLoad();
        m_loadingFailed = true;
        m_dataLoading = false;
        OnEmptyData();
        co_return true;
    }
    ScoresPagePtr page;
    try {
        page = co_await m_leaderboardsService->GetFriendsScores(section, BATCH_LENGTH, token);
    } catch (...) {
        // A read that threw is a page that did not come.
    }
    // Comes before any use of a member, because the target may no longer exist. The page is
    // disposed on this path too.
    if (token.IsCancellationRequested()) {
        if (page) page->Dispose();
        co_return false;
    }
    std::vector<ScoresPageRow> rows;
    if (page) rows = page->Rows();
    // The index and the rows are read out before Dispose, and only these copies are used
    // afterwards.
    const int32_t userIndex = page ? page->UserIndex() : -1;
    if (page) page->Dispose();
    const bool failed = !IsNetworkConnected() || !page || rows.empty() || userIndex < 0 ||
                        userIndex >= static_cast<int32_t>(rows.size());
    // The source and the flag are cleared before the events, so a handler can read the new target
    // or start another load.
    EndLoad();
    m_dataLoading = false;
    if (failed) {
        // Rows from an earlier load stay stored, but this flag keeps Answerable from using them.
        m_loadingFailed = true;
        OnEmptyData();
    } else {
        m_userScoreIndex = userIndex;
        m_scores = std::move(rows);
        OnDataLoaded.Invoke();
    }
    co_return true;
}

int TargetTime::FindNextTarget(int64_t userTime) {
    const int count = static_cast<int>(m_scores.size());
    // With times 100, 120, 150 and the clock at 110, row 0 is passed and row 1 (120) is held. At
    // 125 the search resumes from row 1 and finds row 2 (150). Rows already passed are not looked
    // at again, which suits a clock that only rises.
    for (int row = std::max(m_targetIndex, 0); row < count; ++row) {
        if (m_scores[static_cast<size_t>(row)].Scores > userTime) {
            m_targetIndex = row;
            return row;
        }
    }
    // Slower friends may sit beyond the page.
    if (count > 0 && m_scores.back().Rating > 1) (void)LoadScores();
    return -1;
}

int TargetTime::FindNextFastestTime(int64_t userScore) {
    const int count = static_cast<int>(m_scores.size());
    if (count == 0) return -1;
    int start = count - 1;
    int64_t best = userScore;
    if (m_userScoreIndex >= 0 && m_userScoreIndex < count) {
        start = m_userScoreIndex;
        // The faster of this run and the recorded time is the one to improve on. With times 100,
        // 120, 150, the player in row 2 and a run of 130, best is 130 and row 1 (120) is the
        // answer; a run of 160 leaves best at 150, with the same answer.
        best = std::min(userScore, m_scores[static_cast<size_t>(start)].Scores);
    }
    for (int row = start; row >= 0; --row) {
        // The strict comparison keeps the player's own row from being answered, since best is
        // never above its time.
        if (m_scores[static_cast<size_t>(row)].Scores < best) {
            m_targetIndex = row;
            return row;
        }
    }
    return -1;
}

TargetEntry TargetTime::GetNameAndTime(bool, int64_t userTime) {
    if (!Answerable()) return {};
    const int row = FindNextTarget(userTime);
    if (row < 0 || m_dataLoading) return {};
    const ScoresPageRow& target = m_scores[static_cast<size_t>(row)];
    return {target.Name, target.Scores};
}

TargetEntry TargetTime::GetNextFastestNameAndTime(int64_t userTime) {
    if (!Answerable()) return {};
    const int row = FindNextFastestTime(userTime);
    if (row < 0) return {};
    const ScoresPageRow& target = m_scores[static_cast<size_t>(row)];
    return {target.Name, target.Scores};
}

}  // namespace Vitrel::Gameplay
