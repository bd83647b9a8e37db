/*
 * Carries the cache's loads and uploads to the backend's leaderboard service and turns the rows it
 * answers with into score notes. One request brings the leaders and the rows around the player;
 * UserScoresToScoreNotes converts each list, and two CacheScores calls store them before the load
 * completes with true. Services are looked up on every call, so a missing one makes a load answer
 * false and an upload throw.
 */
#include "ui/leaderboards/RemoteScoreOperatorZephron.h"

#include <algorithm>

#include "backend/CoreObjectManager.h"
#include "backend/services/UserService.h"
#include "backend/services/leaderboard/LeaderboardService.h"
#include "core/Log.h"
#include "core/collections/ListPool.h"
#include "ui/menus/widgets/LogID.h"

namespace Vitrel::UI::Leaderboards {

using Corvane::Zephron::CoreObjectManager;
using Corvane::Zephron::Services::UserService;
using Corvane::Zephron::Services::Leaderboard::LeaderboardService;
using Corvane::Zephron::Services::Leaderboard::LeaderboardSizeType;
using Corvane::Zephron::Services::Leaderboard::ScoreRequestType;
using Pool = Corvane::Core::ListPool<ScoreNotePtr>;

namespace {

// Null until there is a service manager, so callers check the result before use.
template <typename T>
T* FindService() {
    return CoreObjectManager::ServiceManager ? CoreObjectManager::ServiceManager->GetService<T>() : nullptr;
}

}  // namespace

RemoteScoreOperatorZephron::RemoteScoreOperatorZephron(std::function<bool()> isAvailable)
    : m_isAvailable(std::move(isAvailable)) {}

// An empty m_isAvailable counts as unavailable; calling it would throw std::bad_function_call.
bool RemoteScoreOperatorZephron::IsAvailable() { return m_isAvailable && m_isAvailable(); }

Base::Task<bool> RemoteScoreOperatorZephron::Login(bool) { return Base::Task<bool>::FromResult(true); }

int32_t RemoteScoreOperatorZephron::UserScoresToScoreNotes(
    const Corvane::Zephron::Services::Leaderboard::UserScoreList& userScores, ScoreNoteList& scoreNotes) {
    const UserService* users = FindService<UserService>();
    const Corvane::Zephron::User* player = users ? users->CurrentUser() : nullptr;
    int32_t position = -1;
    for (const auto& row : userScores) {
        // A row the models could not read, or one without its rank, cannot
        // be placed on the board.
        if (!row || !row->Rank) continue;
        const int32_t rank = *row->Rank;
        // The position is the place in the list, taken before the row is appended, and not the
        // rank. If ranks 41, 42 and 43 go into an empty list and the player holds 42, the answer
        // is 1, while that row has Index 41 and Rating 42.
        if (player && row->UserId == player->ZephronID) position = static_cast<int32_t>(scoreNotes.size());
        scoreNotes.push_back(std::make_shared<ScoreNote>(rank - 1, static_cast<uint32_t>(rank), row->UserAlias,
                                                         row->Score));
    }
    return position;
}

Base::Task<bool> RemoteScoreOperatorZephron::LoadScoresAsync(ScoresSection boardType, ScoresFilter filter,
                                                             int32_t length, Base::CancellationToken cancellationToken,
                                                             bool) {
    if (filter == ScoresFilter::Friends) co_return false;
    LeaderboardService* service = FindService<LeaderboardService>();
    if (service == nullptr) co_return false;
    const std::weak_ptr<bool> alive = m_alive;
    // A length of 3 asks for 4 rows, but the cache is still told 3, the length its caller
    // requested.
    const auto result = co_await service->GetScoresStatic(ScoreRequestType::LeadersAndAroundMe, BoardName(boardType),
                                                          std::nullopt, false, true, true,
                                                          std::max(length, kMinimumResults), LeaderboardSizeType::None);
    // alive is tested first because m_scoresCacher belongs to the operator and cannot be read once
    // that is destroyed. Leaving here keeps the cached pages as they were.
    if (alive.expired() || !result || cancellationToken.IsCancellationRequested() || !m_scoresCacher) co_return false;

    ScoreNoteListPtr top = Pool::Get();
    const int32_t topIndex = UserScoresToScoreNotes(result->Scores, *top);
    m_scoresCacher->CacheScores(boardType, ScoresFilter::Overall, std::move(top), topIndex, length);
    ScoreNoteListPtr aroundMe = Pool::Get();
    int32_t aroundIndex = -1;
    if (result->AroundMeScores) aroundIndex = UserScoresToScoreNotes(*result->AroundMeScores, *aroundMe);
    m_scoresCacher->CacheScores(boardType, ScoresFilter::User, std::move(aroundMe), aroundIndex, length);
    co_return true;
}

Base::Task<Gameplay::Scorecount::ScoreUploadResult> RemoteScoreOperatorZephron::UploadScoresAsync(
    ScoresSection section, int64_t scoreCount, Base::CancellationToken cancellationToken, bool) {
    LeaderboardService* service = FindService<LeaderboardService>();
    std::shared_ptr<Corvane::Zephron::Services::Leaderboard::SubmissionResult> result;
    // The token is not passed on, so cancelling does not stop a submission already sent; it only
    // makes the task fail once the answer is in. No member is used after the wait, so m_alive is
    // not needed here.
    if (service != nullptr) result = co_await service->SubmitStatic(scoreCount, BoardName(section), std::nullopt, "");
    if (!result || cancellationToken.IsCancellationRequested()) {
        Corvane::Core::Log::Error(LogID::Leaderboards(), "UploadScores error");
        throw Base::OperationCanceledException("Upload scores failed");
    }
    co_return Gameplay::Scorecount::ScoreUploadResult{result->Rank, result->Score};
}

}  // namespace Vitrel::UI::Leaderboards
