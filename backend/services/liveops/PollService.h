#pragma once
// The client of the backend's polls (questionnaires run as events): lists
// the polls, casts the player's vote, and reads the overall results and one
// user's responses.
//
// Each call empties its list before it sends, refills it from a usable
// answer and answers that same list; an entry that cannot be read is a
// null in its place. An answer of the wrong shape fails the call.
//
//   auto polls = co_await pollService.GetAll();
//   for (const auto& entry : *polls) if (entry) ...
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/OnlineService.h"
#include "backend/services/liveops/PollServiceModel.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

class UserService;

class PollService : public OnlineService {
public:
    using PollList = std::vector<std::shared_ptr<PollServiceModel::PollAndEvent>>;
    using ResultList = std::vector<std::shared_ptr<PollServiceModel::QuestionAndResult>>;
    using ListPtr = std::shared_ptr<PollList>;
    using ResultListPtr = std::shared_ptr<ResultList>;
    // The vote: names to numbers, sent in this order.
    using VoteResponse = std::vector<std::pair<std::string, int32_t>>;

    std::optional<std::string> ServiceURLName() const override { return "poll"; }
    std::optional<std::string> ServiceVersionString() const override { return "v1.2"; }
    // Keeps the request manager and the user service.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    Base::Task<ListPtr> GetAll();
    Base::Task<ResultListPtr> Vote(int32_t eventId, VoteResponse response);
    Base::Task<ResultListPtr> GetResult(int32_t eventId);
    // A userId below 1 asks for the current backend user; without one the
    // call fails with Base::InvalidOperationException before sending.
    Base::Task<ResultListPtr> GetUserResponse(int32_t eventId, int32_t userId);

    const ListPtr& AllPolls() const { return m_allPolls; }
    void SetAllPolls(ListPtr list) { m_allPolls = std::move(list); }
    const ResultListPtr& VoteResults() const { return m_voteResults; }
    void SetVoteResults(ResultListPtr list) { m_voteResults = std::move(list); }
    const ResultListPtr& PollResults() const { return m_pollResults; }
    void SetPollResults(ResultListPtr list) { m_pollResults = std::move(list); }
    const ResultListPtr& UserResponse() const { return m_userResponse; }
    void SetUserResponse(ResultListPtr list) { m_userResponse = std::move(list); }

private:
    // Empties `list`, sends, and fills it from every member list of the
    // answer object, in member order.
    Base::Task<ResultListPtr> FetchResults(ResultListPtr list, std::shared_ptr<RequestManager::Request> request);

    ListPtr m_allPolls = std::make_shared<PollList>();
    ResultListPtr m_voteResults = std::make_shared<ResultList>();
    ResultListPtr m_pollResults = std::make_shared<ResultList>();
    ResultListPtr m_userResponse = std::make_shared<ResultList>();
    UserService* m_userService = nullptr;
};

}  // namespace Corvane::Zephron::Services
