/*
 * Sends the poll calls and turns their answers into records. GetAll reads the one "polls" list
 * itself, while the other three calls build a request and leave emptying, sending and reading to
 * FetchResults, each with a list of its own. The lists are shared pointers, so a holder of an
 * earlier answer sees the next call empty and refill it. Start must run first, as it supplies the
 * request manager and the user service.
 */
#include "backend/services/liveops/PollService.h"

#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/services/UserService.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services {

using Auth::Model::AnswerValue;
using RequestManager::Request;

namespace {

// A null makes the creation of the record fail, so an entry that is not an object ends as a null
// in its place instead of stopping the whole read.
const Core::JSONObject* ObjectOrNull(const Core::JSONValue& value) {
    return value.IsObject() ? &value.AsObject() : nullptr;
}

// The result refers to the body itself, not to a copy, so the caller has to hold the response
// while it reads.
const Core::JSONObject& AnswerObject(const Core::JSONObject* body) {
    if (body == nullptr) throw Base::InvalidCastException("The poll answer is not a JSON object.");
    return *body;
}

}  // namespace

void PollService::Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_userService = serviceManager.GetService<UserService>();
}

Base::Task<PollService::ListPtr> PollService::GetAll() {
    // The coroutine keeps the list, so it can answer it even when the
    // service went while the call was out.
    const ListPtr list = m_allPolls;
    list->clear();
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>(GetServiceURL("all"), Request::Options::RequireAuth);
    const ResponsePtr response = co_await PostAsync(std::move(request));
    if (alive.expired() || !IsUsableAnswer(response)) co_return list;

    const Core::JSONObject& answer = AnswerObject(response->ResponseData());
    for (const Core::JSONValue& element : AnswerValue::RequiredList(&answer, "polls"))
        list->push_back(PollServiceModel::PollAndEvent::CreateFromDataTree(ObjectOrNull(element)));
    co_return list;
}

Base::Task<PollService::ResultListPtr> PollService::Vote(int32_t eventId, VoteResponse response) {
    auto request = std::make_shared<Request>(GetServiceURL("user/vote"), Request::Options::RequireAuth);
    request->SetArgument("event_id", eventId);
    Core::JSONObject votes;
    // Each pair becomes a member of one object, so the pairs a=2 and b=1 go out as {"a": 2, "b":
    // 1}.
    for (auto& [name, value] : response) votes.Set(name, value);
    request->SetArgument("response", std::move(votes));
    return FetchResults(m_voteResults, std::move(request));
}

Base::Task<PollService::ResultListPtr> PollService::GetResult(int32_t eventId) {
    auto request = std::make_shared<Request>(GetServiceURL("results"), Request::Options::RequireAuth);
    request->SetArgument("event_id", eventId);
    return FetchResults(m_pollResults, std::move(request));
}

Base::Task<PollService::ResultListPtr> PollService::GetUserResponse(int32_t eventId, int32_t userId) {
    auto request = std::make_shared<Request>(GetServiceURL("user/status"), Request::Options::RequireAuth);
    request->SetArgument("event_id", eventId);
    // A userId of 7 is sent as it is, while 0 or -1 is replaced by the current user's id.
    if (userId >= 1) {
        request->SetArgument("user_id", userId);
    } else {
        const Zephron::User* user = m_userService ? m_userService->CurrentUser() : nullptr;
        if (user == nullptr) {
            // This path does not reach FetchResults, which does the emptying otherwise, so the
            // list is cleared here to keep old responses from outliving a failed call.
            m_userResponse->clear();
            throw Base::InvalidOperationException("No current backend user to read the poll responses of.");
        }
        request->SetArgument("user_id", user->ZephronID);
    }
    co_return co_await FetchResults(m_userResponse, std::move(request));
}

// The list is taken by value, so the coroutine holds its own share and can answer it after the
// service is gone or a setter has put another list in the member.
Base::Task<PollService::ResultListPtr> PollService::FetchResults(ResultListPtr list,
                                                                 std::shared_ptr<Request> request) {
    list->clear();
    const std::weak_ptr<bool> alive = AliveToken();
    const ResponsePtr response = co_await PostAsync(std::move(request));
    if (alive.expired() || !IsUsableAnswer(response)) co_return list;

    // Member names serve only the error text, and all entries run into one list: {"a": [x, y],
    // "b": [z]} gives x, y, z.
    for (const auto& [name, member] : AnswerObject(response->ResponseData())) {
        if (!member.IsArray())
            throw Base::InvalidCastException(Base::Format("The poll answer's \"{0}\" is not a list.", name));
        for (const Core::JSONValue& element : member.AsArray())
            list->push_back(PollServiceModel::QuestionAndResult::CreateFromDataTree(ObjectOrNull(element)));
    }
    co_return list;
}

}  // namespace Corvane::Zephron::Services
