/*
 * Loads the friends pages for the running world and searches them for the next score to beat.
 * LoadScores runs the fetches one after the other under a single token, and FetchPage stores the
 * rows and the player's index for either the world or the mode. GetNameAndScore picks one of these
 * pages and lets FindNextTarget walk up it, from high row numbers to low. The row found is held in
 * m_targetIndex between calls, so a load or a view switch has to reset it.
 */
#include "gameplay/levels/TargetScore.h"

#include <algorithm>

#include "gameplay/data/WorldData.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/ScoresSectionUtil.h"

namespace Vitrel::Gameplay {

// Removes the handler from the score controller, which must therefore still exist here if one was
// bound. The base destructor then cancels the load.
TargetScore::~TargetScore() { Unsubscribe(); }

void TargetScore::Init(IScoreController* scoreController, WorldProgressController* progressController,
                       IScoresHolder* leaderboardsService) {
    m_scoreController = scoreController;
    m_progressController = progressController;
    m_leaderboardsService = leaderboardsService;
    const WorldData* world = m_progressController ? m_progressController->CurrentWorldData() : nullptr;
    if (!m_enabled || !world || world->GameMode() == GameMode::BossRush) {
        // Also ends what an earlier Init may have started: the subscriptions, the wait for the
        // network and the load in flight.
        Disable();
        return;
    }
    if (m_scoreController) {
        // Init runs twice at construction: one subscription only.
        const IScoreController::ScoreViewTypeChangedHandler handler(this, &TargetScore::OnScoreViewTypeChanged);
        m_scoreController->RemoveScoreViewTypeChanged(handler);
        m_scoreController->AddScoreViewTypeChanged(handler);
    }
    LoadOrWaitForNetwork();
}

void TargetScore::Disable() {
    Unsubscribe();
    StopLoading();
}

void TargetScore::OnScoreViewTypeChanged() {
    // The held row number belongs to the page shown until now and would point at an unrelated row
    // in the other one.
    m_targetIndex = -1;
    m_userHasHighScore = false;
}

Base::Task<> TargetScore::LoadScores() {
    const Base::CancellationToken token = BeginLoad();
    m_dataLoading = true;
    m_loadingFailed = false;
    m_targetIndex = -1;
    const WorldData* world = m_progressController ? m_progressController->CurrentWorldData() : nullptr;
    if (!world) {
        m_dataLoading = false;
        m_loadingFailed = true;
        EndLoad();
        OnEmptyData();
        co_return;
    }
    // The world data outlives the world's targets, which cancel their load
    // before they go; after a cancelled wait nothing of this object is touched.
    Fetch fetched = Fetch::Loaded;
    // Only classic has a world page besides the mode page. If it fails, the mode page is not
    // requested and the whole load counts as failed.
    if (world->GameMode() == GameMode::Classic) fetched = co_await FetchWorldScores(*world, token);
    // The loading flag is left alone here, because a newer load may already own it. After Disable
    // it stays true, and GetNameAndScore answers nothing until a later load ends.
    if (fetched == Fetch::Cancelled || token.IsCancellationRequested()) co_return;
    if (fetched == Fetch::Loaded) fetched = co_await FetchModeScores(*world, token);
    if (fetched == Fetch::Cancelled || token.IsCancellationRequested()) co_return;
    if (fetched == Fetch::Failed) m_loadingFailed = true;

    EndLoad();
    // Cleared before the events, since a handler that asks for the target while the flag is set
    // would get the empty answer.
    m_dataLoading = false;
    if (m_loadingFailed)
        OnEmptyData();
    else
        OnDataLoaded.Invoke();
}

Base::Task<TargetScore::Fetch> TargetScore::FetchWorldScores(const WorldData& worldData,
                                                              Base::CancellationToken token) {
    return FetchPage(ScoresSectionUtil::GetScoresSectionByWorld(worldData.WorldIndex()), true, std::move(token));
}

Base::Task<TargetScore::Fetch> TargetScore::FetchModeScores(const WorldData& worldData, Base::CancellationToken token) {
    return FetchPage(ScoresSectionUtil::GetScoresSectionByGameMode(worldData.GameMode()), false, std::move(token));
}

Base::Task<TargetScore::Fetch> TargetScore::FetchPage(ScoresSection section, bool isWorld,
                                                       Base::CancellationToken token) {
    if (!IsNetworkConnected() || !m_leaderboardsService) co_return Fetch::Failed;
    ScoresPagePtr page;
    try {
        page = co_await m_leaderboardsService->GetFriendsScores(section, BATCH_LENGTH, token);
    } catch (...) {
        // A read that threw is a page that did not come.
    }
    // Tested before any member is used, as the target may be gone by now. The page is local to
    // this coroutine and still has to be disposed.
    if (token.IsCancellationRequested()) {
        if (page) page->Dispose();
        co_return Fetch::Cancelled;
    }
    std::vector<ScoresPageRow> rows;
    if (page) rows = page->Rows();
    // The network is checked again after the wait, so a page that arrives once the device is
    // offline counts as failed and the load is retried later. The player's index must name one of
    // the rows: with 100 rows, 0 to 99.
    const bool failed = !IsNetworkConnected() || !page || rows.empty() || page->UserIndex() < 0 ||
                        page->UserIndex() >= static_cast<int32_t>(rows.size());
    if (!failed) {
        (isWorld ? m_scoresWorld : m_scoresMode) = std::move(rows);
        (isWorld ? m_userScoreIndexWorld : m_userScoreIndexMode) = page->UserIndex();
    }
    if (page) page->Dispose();
    co_return failed ? Fetch::Failed : Fetch::Loaded;
}

int TargetScore::FindNextTarget(const std::vector<ScoresPageRow>& scores, int64_t currentScore, int userScoreIndex) {
    const int count = static_cast<int>(scores.size());
    // With scores 900, 700, 500, 300, the player in row 3 and a current score of 550, the search
    // starts at row 2, passes 500 and holds row 1 (700). At 720 it resumes from row 1 and moves on
    // to row 0 (900). A player in row 0 starts at -1 and skips the loop.
    int start = m_targetIndex >= 0 ? m_targetIndex : userScoreIndex - 1;
    // The held row may lie past the end of a shorter page; an empty page gives -1.
    start = std::min(start, count - 1);
    for (int row = start; row >= 0; --row) {
        if (scores[static_cast<size_t>(row)].Scores > currentScore) {
            m_targetIndex = row;
            return row;
        }
    }
    // Nobody on the page is ahead. That makes the player the leader only if the page begins at
    // rating 1.
    m_userHasHighScore = count > 0 && scores.front().Rating == 1;
    // A page that does not start at the top: the friends above it are
    // fetched again.
    if (count > 0 && !m_userHasHighScore) (void)LoadScores();
    return -1;
}

TargetEntry TargetScore::GetNameAndScore(bool isTarget, bool isWorld, int64_t currentScore) {
    if (!m_enabled || m_dataLoading || m_loadingFailed) return {};
    auto page = [&]() -> const std::vector<ScoresPageRow>& { return isWorld ? m_scoresWorld : m_scoresMode; };
    const int userRow = isWorld ? m_userScoreIndexWorld : m_userScoreIndexMode;
    // Covers a page that was never stored, whose index is still -1, such as the world page outside
    // classic.
    if (userRow < 0 || userRow >= static_cast<int>(page().size())) return {};

    // Without a running target the search starts afresh from the row above the player.
    if (!isTarget) m_targetIndex = -1;
    const int target = FindNextTarget(page(), currentScore, userRow);
    // A reload started by the search leaves the pages as they are until it
    // ends, but the answer waits for it.
    if (m_dataLoading) return {};
    if (isTarget) {
        if (m_userHasHighScore) {
            const ScoresPageRow& own = page()[static_cast<size_t>(userRow)];
            // The running score replaces the recorded one as soon as it is higher: 1200 against a
            // recorded 1000 shows 1200.
            return {own.Name, std::max(currentScore, own.Scores)};
        }
    } else if (userRow == 0) {
        return {};
    }
    if (target < 0) return {};
    const ScoresPageRow& row = page()[static_cast<size_t>(target)];
    return {row.Name, row.Scores};
}

void TargetScore::Unsubscribe() {
    if (m_scoreController)
        m_scoreController->RemoveScoreViewTypeChanged(
            IScoreController::ScoreViewTypeChangedHandler(this, &TargetScore::OnScoreViewTypeChanged));
    UnsubscribeNetworkStateChange();
}

}  // namespace Vitrel::Gameplay
