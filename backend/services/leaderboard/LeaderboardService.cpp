/*
 * Sends score submissions and score queries to the leaderboard service and turns the answers into
 * models. The public calls choose a path and pass on to SubmitInternal or GetScoresInternal, which
 * both verify the request, build it, await the post and parse the answer. A refused request or
 * unusable response gives null, while an answer of the wrong shape raises. Start must have run
 * first, because verification needs the user service it looks up.
 */
#include "backend/services/leaderboard/LeaderboardService.h"

#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/ZephronLogID.h"
#include "backend/services/UserService.h"
#include "base/Format.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services::Leaderboard {

using RequestManager::Request;

namespace {

// The returned reference points into `answer`, which must stay alive while the array is read. A
// missing key and a member of the wrong kind raise different exceptions.
const Core::JSONArray& RequiredArray(const Core::JSONObject& answer, const char* key) {
    const Core::JSONValue* value = answer.Find(key);
    if (value == nullptr)
        throw Base::KeyNotFoundException(Base::Format("The given key '{0}' was not present in the dictionary.", key));
    if (!value->IsArray()) throw Base::InvalidCastException(Base::Format("\"{0}\" is not an array.", key));
    return value->AsArray();
}

const Core::JSONObject& AnswerObject(const Core::JSONObject* body) {
    if (body == nullptr) throw Base::InvalidCastException("The leaderboard answer holds no JSON object.");
    return *body;
}

}  // namespace

void LeaderboardService::Start(RequestManager::ARequestManager<Error>& requestManager,
                               IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    // Looked up once and kept. If this gives null, Start still succeeds, and each later call is
    // refused by VerifyRequest.
    m_userService = serviceManager.GetService<UserService>();
}

std::string LeaderboardService::GetServiceURL(const std::string& subPart, bool isStatic) const {
    // Event-linked calls live under v1 whatever this service's version.
    if (isStatic) return Base::Format("/{0}/{1}/{2}", *ServiceURLName(), *ServiceVersionString(), subPart);
    return Base::Format("/{0}/v1/{1}", *ServiceURLName(), subPart);
}

// Checks run in dependency order: the service before its user, the user before the arguments. The
// first failure throws, so one reason is reported per request.
void LeaderboardService::VerifyRequest(const std::string& leaderboardName, std::optional<int32_t> eventId) const {
    if (m_userService == nullptr) throw RequestNotVerified("User Service not found.");
    const Zephron::User* user = m_userService->CurrentUser();
    // The user may be null here, so the message falls back to ID 0 and an empty alias.
    if (user == nullptr || !user->IsAuthenticated())
        throw RequestNotVerified(Base::Format("User not authenticated. Zephron ID={0}, alias={1}.",
                                              user ? user->ZephronID : 0, user ? user->Alias : std::string()));
    // Either one is enough to identify a board. The static calls pass no event, so for them the
    // name is mandatory.
    if (leaderboardName.empty() && !eventId) throw RequestNotVerified("Learderboard name nor event ID given.");
}

// Turns the exception from VerifyRequest into a logged false, which lets the coroutines end
// quietly with null. Other exception types are not caught.
bool LeaderboardService::Verified(const std::string& leaderboardName, std::optional<int32_t> eventId) const {
    try {
        VerifyRequest(leaderboardName, eventId);
        return true;
    } catch (const RequestNotVerified& refusal) {
        Core::Log::Error(LogID::ZEPHRON(), refusal.what());
        return false;
    }
}

void LeaderboardService::PopulateScoreList(UserScoreList& scores, const Core::JSONArray& scoresObjectList) {
    // Rows are appended in answer order, and one that cannot be converted is kept as null so that
    // later rows do not shift. A row that is not an object raises from UserScore::Create and ends
    // the whole read.
    for (const Core::JSONValue& row : scoresObjectList) scores.push_back(UserScore::Create(row));
}

// ---- Submitting

Base::Task<std::shared_ptr<SubmissionResult>> LeaderboardService::SubmitStatic(int64_t score,
                                                                               std::string leaderboardName,
                                                                               std::optional<int32_t> partition,
                                                                               std::string scoreMeta) {
    // The missing event ID also selects the versioned URL in SubmitInternal.
    return SubmitInternal("static/score/submit", score, std::move(leaderboardName), std::nullopt, partition,
                          std::move(scoreMeta));
}

Base::Task<std::shared_ptr<SubmissionResult>> LeaderboardService::Submit(int64_t score, std::string leaderboardName,
                                                                         std::optional<int32_t> eventId,
                                                                         std::string scoreMeta) {
    // No partition can be given on this route. With an event ID the request goes under v1, without
    // one under the service's version.
    return SubmitInternal("score/submit", score, std::move(leaderboardName), eventId, std::nullopt,
                          std::move(scoreMeta));
}

Base::Task<std::shared_ptr<SubmissionResult>> LeaderboardService::SubmitInternal(std::string url, int64_t score,
                                                                                 std::string leaderboardName,
                                                                                 std::optional<int32_t> eventId,
                                                                                 std::optional<int32_t> partition,
                                                                                 std::string scoreMeta) {
    // Checked before the request exists, so a refused submission sends nothing. The parameters are
    // taken by value because the coroutine may resume after the caller's own variables are gone.
    if (!Verified(leaderboardName, eventId)) co_return nullptr;
    auto request = std::make_shared<Request>(GetServiceURL(url, !eventId), Request::Options::RequireAuth);
    request->SetArgument("score", score);
    // Unset values are left out of the request rather than sent empty. Verification has made sure
    // that at least one of "lb_name" and "event_id" goes along.
    if (!leaderboardName.empty()) request->SetArgument("lb_name", leaderboardName);
    if (eventId) request->SetArgument("event_id", *eventId);
    if (partition) request->SetArgument("partition", *partition);
    if (!scoreMeta.empty()) request->SetArgument("score_metadata", scoreMeta);

    const ResponsePtr response = co_await PostAsync(request);
    if (!IsUsableAnswer(response)) co_return nullptr;
    const Core::JSONArray& submissions = RequiredArray(AnswerObject(response->ResponseData()), "submissions");
    // An empty list counts as no result and gives null without logging, unlike a missing
    // "submissions", which raises.
    if (submissions.empty()) co_return nullptr;
    if (!submissions.front().IsObject()) throw Base::InvalidCastException("The first submission is not an object.");
    // Only the first entry is read; any further ones are ignored. Null is still possible here,
    // when one of its values has no conversion.
    co_return SubmissionResult::Create(submissions.front());
}

// ---- Reading

Base::Task<std::shared_ptr<GetScoresResult>> LeaderboardService::GetScoresStatic(
    ScoreRequestType requestType, std::string leaderboardName, std::optional<int32_t> rankPartition,
    bool withPublicState, bool withScoreMeta, bool withUserPartition, int32_t numResults,
    LeaderboardSizeType leaderboardSizeType) {
    return GetScoresInternal("static/score/get", requestType, std::move(leaderboardName), std::nullopt, rankPartition,
                             withPublicState, withScoreMeta, withUserPartition, numResults, leaderboardSizeType);
}

Base::Task<std::shared_ptr<GetScoresResult>> LeaderboardService::GetScores(
    ScoreRequestType requestType, std::string leaderboardName, std::optional<int32_t> eventId,
    std::optional<int32_t> rankPartition, bool withPublicState, bool withScoreMeta, bool withUserPartition,
    int32_t numResults, LeaderboardSizeType leaderboardSizeType) {
    return GetScoresInternal("score/get", requestType, std::move(leaderboardName), eventId, rankPartition,
                             withPublicState, withScoreMeta, withUserPartition, numResults, leaderboardSizeType);
}

Base::Task<std::shared_ptr<GetScoresResult>> LeaderboardService::GetScoresInternal(
    std::string url, ScoreRequestType requestType, std::string leaderboardName, std::optional<int32_t> eventId,
    std::optional<int32_t> rankPartition, bool withPublicState, bool withScoreMeta, bool withUserPartition,
    int32_t numResults, LeaderboardSizeType leaderboardSizeType) {
    // This comes before the type check, so an unverified caller with an unknown request type gets
    // null, not an exception.
    if (!Verified(leaderboardName, eventId)) co_return nullptr;
    const std::optional<const char*> lbType = LbTypeText(requestType);
    // An unknown type is refused before anything is sent, since there would be no text for
    // "lb_type".
    if (!lbType)
        throw Base::ArgumentOutOfRangeException(
            Base::Format("Unknown score request type {0}.", static_cast<int32_t>(requestType)));

    auto request = std::make_shared<Request>(GetServiceURL(url, !eventId), Request::Options::RequireAuth);
    request->SetArgument("lb_type", *lbType);
    if (!leaderboardName.empty()) request->SetArgument("lb_name", leaderboardName);
    if (leaderboardSizeType == LeaderboardSizeType::Full) request->SetArgument("leaderboard_size", "full");
    if (leaderboardSizeType == LeaderboardSizeType::SubPartition) request->SetArgument("leaderboard_size", "");
    if (eventId) request->SetArgument("event_id", *eventId);
    if (rankPartition) request->SetArgument("ranks_partition", *rankPartition);
    // These flags and the limit are sent on every call, false and zero included, whereas the
    // optional values above are added only when set.
    request->SetArgument("with_public_user_state", withPublicState);
    request->SetArgument("score_metadata", withScoreMeta);
    request->SetArgument("force_get_partition_data", withUserPartition);
    request->SetArgument("limit_results", numResults);

    const ResponsePtr response = co_await PostAsync(request);
    if (!IsUsableAnswer(response)) co_return nullptr;
    const Core::JSONObject& answer = AnswerObject(response->ResponseData());
    const Core::JSONArray& scores = RequiredArray(answer, "scores");
    const Core::JSONValue* meta = answer.Find("meta");
    if (meta == nullptr) throw Base::KeyNotFoundException("The given key 'meta' was not present in the dictionary.");
    // "meta" has to be present, but a value in it without a conversion only makes `info` null; the
    // score rows are still returned.
    std::shared_ptr<LeaderboardInfo> info = LeaderboardInfo::Create(*meta);

    UserScoreList rows;
    PopulateScoreList(rows, scores);
    std::shared_ptr<UserScoreList> aroundMe;
    // Tested by presence so that the result can tell "no such list" (null) from "list with no
    // rows" (empty). If the member exists but is not an array, RequiredArray raises.
    if (answer.Contains("user_scores")) {
        aroundMe = std::make_shared<UserScoreList>();
        PopulateScoreList(*aroundMe, RequiredArray(answer, "user_scores"));
    }
    co_return std::make_shared<GetScoresResult>(std::move(rows), std::move(aroundMe), std::move(info));
}

}  // namespace Corvane::Zephron::Services::Leaderboard
