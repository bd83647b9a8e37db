#include "backend/services/periphery/PublicUserTextService.h"

#include "backend/Helpers.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/services/UserService.h"
#include "backend/services/periphery/PublicUserText.h"
#include "base/Exceptions.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

template <typename Record>
void PublicUserTextService<Record>::Start(RequestManager::ARequestManager<Error>& requestManager,
                                          IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_userService = serviceManager.GetService<UserService>();
}

template <typename Record>
typename PublicUserTextService<Record>::RecordPtr PublicUserTextService<Record>::Cached(int64_t userID) const {
    auto it = m_states.find(userID);
    return it == m_states.end() ? nullptr : it->second;
}

template <typename Record>
std::optional<int64_t> PublicUserTextService<Record>::CurrentUserID() const {
    const Zephron::User* user = m_userService ? m_userService->CurrentUser() : nullptr;
    if (user == nullptr) return std::nullopt;
    return user->ZephronID;
}

template <typename Record>
typename PublicUserTextService<Record>::RecordPtr PublicUserTextService<Record>::Update(int64_t userID,
                                                                                        std::string text) {
    RecordPtr& record = m_states[userID];
    if (!record) {
        record = std::make_shared<Record>();
        record->UserID = userID;
    }
    record->LastReadTime = Request::RealtimeSinceStartup();
    record->State = std::move(text);
    return record;
}

template <typename Record>
Base::Task<typename PublicUserTextService<Record>::FetchOutcome> PublicUserTextService<Record>::Fetch(
    std::string url, std::vector<int64_t> userIDs) {
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>(std::move(url), Request::Options::None);
    Core::JSONArray users;
    for (int64_t id : userIDs) users.emplace_back(id);
    request->SetArgument("users", std::move(users));
    const ResponsePtr response = co_await PostAsync(std::move(request));

    FetchOutcome outcome;
    if (response) {
        outcome.successful = response->IsSuccessful();
        if (const auto* status = response->Status()) outcome.httpStatus = static_cast<int32_t>(status->HttpStatusCode());
    }
    if (alive.expired() || !IsUsableAnswer(response)) co_return outcome;
    const Core::JSONObject* body = response->ResponseData();
    if (body == nullptr) throw Base::InvalidCastException("The public text answer is not a JSON object.");
    outcome.counted = true;
    const Core::JSONArray* states = nullptr;
    if (!Helpers::TryGetTypedValue(*body, "states", states)) co_return outcome;
    for (const Core::JSONValue& element : *states) {
        if (!element.IsObject()) continue;
        int64_t id = 0;
        std::string text;
        if (Helpers::TryGetTypedValue(element.AsObject(), "id", id) &&
            Helpers::TryGetTypedValue(element.AsObject(), "state", text))
            outcome.records.push_back(Update(id, std::move(text)));
    }
    co_return outcome;
}

template <typename Record>
Base::Task<bool> PublicUserTextService<Record>::WriteCurrent(std::string url, std::string text) {
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>(std::move(url), Request::Options::RequireAuth);
    request->SetArgument("state", text);
    const ResponsePtr response = co_await PostAsync(std::move(request));
    const bool successful = response != nullptr && response->IsSuccessful();
    if (!successful || alive.expired()) co_return successful;
    if (const std::optional<int64_t> id = CurrentUserID()) Update(*id, std::move(text));
    co_return true;
}

template class PublicUserTextService<PublicUserState>;
template class PublicUserTextService<PublicUserStorage>;

}  // namespace Corvane::Zephron::Services
