#pragma once
// The client of the backend's v2 leaderboards: submits a player's score to
// a named board and reads a board (the top rows, the rows around the
// player, given ranks, the player with friends). The static calls go to
// "/leaderboard/v2/static/...", the event-linked ones to
// "/leaderboard/v1/...".
//
// Every call completes with a new result, with none (refused before
// sending, an unsuccessful answer, no submission), or fails with an error
// for an answer of the wrong shape. A refusal is logged and sends nothing.
// The service keeps nothing between calls; lower-is-better boards are the
// game's business, the server orders the rows.
//
//   auto result = co_await service.GetScoresStatic(ScoreRequestType::LeadersAndAroundMe, "Endless", std::nullopt,
//                                                  false, true, true, 4, LeaderboardSizeType::None);
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/OnlineService.h"
#include "backend/services/leaderboard/LeaderboardModels.h"
#include "backend/services/leaderboard/ScoreRequestType.h"
#include "base/Exceptions.h"
#include "base/Task.h"

namespace Corvane::Zephron::Services {
class UserService;
}

namespace Corvane::Zephron::Services::Leaderboard {

class LeaderboardService : public OnlineService {
public:
    // Why a call may not go out.
    class RequestNotVerified : public Base::Exception {
    public:
        using Base::Exception::Exception;
    };

    std::optional<std::string> ServiceURLName() const override { return "leaderboard"; }
    std::optional<std::string> ServiceVersionString() const override { return "v2"; }
    // Keeps the request manager and finds the user service (none is kept
    // when there is none; every call is then refused).
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    Base::Task<std::shared_ptr<SubmissionResult>> SubmitStatic(int64_t score, std::string leaderboardName,
                                                               std::optional<int32_t> partition,
                                                               std::string scoreMeta);
    Base::Task<std::shared_ptr<SubmissionResult>> Submit(int64_t score, std::string leaderboardName,
                                                         std::optional<int32_t> eventId, std::string scoreMeta);
    Base::Task<std::shared_ptr<GetScoresResult>> GetScoresStatic(ScoreRequestType requestType,
                                                                 std::string leaderboardName,
                                                                 std::optional<int32_t> rankPartition,
                                                                 bool withPublicState, bool withScoreMeta,
                                                                 bool withUserPartition, int32_t numResults,
                                                                 LeaderboardSizeType leaderboardSizeType);
    Base::Task<std::shared_ptr<GetScoresResult>> GetScores(ScoreRequestType requestType, std::string leaderboardName,
                                                           std::optional<int32_t> eventId,
                                                           std::optional<int32_t> rankPartition, bool withPublicState,
                                                           bool withScoreMeta, bool withUserPartition,
                                                           int32_t numResults,
                                                           LeaderboardSizeType leaderboardSizeType);

    // "/leaderboard/v2/<subPart>" when static, else "/leaderboard/v1/<subPart>".
    std::string GetServiceURL(const std::string& subPart, bool isStatic) const;
    // Returns when the call may go out, else raises RequestNotVerified.
    void VerifyRequest(const std::string& leaderboardName, std::optional<int32_t> eventId) const;
    // Appends UserScore::Create of every element of the array, in order.
    static void PopulateScoreList(UserScoreList& scores, const Core::JSONArray& scoresObjectList);

private:
    Base::Task<std::shared_ptr<SubmissionResult>> SubmitInternal(std::string url, int64_t score,
                                                                 std::string leaderboardName,
                                                                 std::optional<int32_t> eventId,
                                                                 std::optional<int32_t> partition,
                                                                 std::string scoreMeta);
    Base::Task<std::shared_ptr<GetScoresResult>> GetScoresInternal(
        std::string url, ScoreRequestType requestType, std::string leaderboardName, std::optional<int32_t> eventId,
        std::optional<int32_t> rankPartition, bool withPublicState, bool withScoreMeta, bool withUserPartition,
        int32_t numResults, LeaderboardSizeType leaderboardSizeType);
    // Logs a refusal and answers false.
    bool Verified(const std::string& leaderboardName, std::optional<int32_t> eventId) const;

    UserService* m_userService = nullptr;
};

}  // namespace Corvane::Zephron::Services::Leaderboard
