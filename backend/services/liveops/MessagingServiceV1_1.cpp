/*
 * Confirms reads, sends user messages and refreshes four lists: one per recipient kind and one
 * with everything. The paths come from GetServiceURL, and each call ends in a success flag.
 * RefreshMessages empties the lists and calls ProcessMessageList once per kind, and that call
 * order fixes the order of the joined list. Start must have run before, as it supplies the request
 * manager and the user service.
 */
#include "backend/services/liveops/MessagingServiceV1_1.h"

#include "backend/Helpers.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/services/UserService.h"
#include "backend/services/liveops/UserMessageRequest.h"
#include "base/Exceptions.h"

namespace Corvane::Zephron::Services::Deprecated::V1_1 {

using RequestManager::Request;
using RecipientType = Message::MessageRecipientType;

void MessagingService::Start(RequestManager::ARequestManager<Error>& requestManager,
                             IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_userService = serviceManager.GetService<UserService>();
}

Base::Task<bool> MessagingService::MarkMessageRead(const Message& message) {
    if (message.RecipientType == RecipientType::App) co_return false;
    // With app messages ruled out above, whatever is not a user message takes the alliance path. A
    // new recipient kind would go there too unless it gets its own case.
    const char* path = message.RecipientType == RecipientType::User ? "set_read/user" : "set_read/alliance";
    auto request = std::make_shared<Request>(GetServiceURL(path), Request::Options::RequireAuth);
    request->SetArgument("id", message.TypedMessageID);
    const ResponsePtr response = co_await PostAsync(request);
    co_return response && response->IsSuccessful();
}

Base::Task<bool> MessagingService::SendUserMessageWithPush(int64_t destinationUserId, Core::JSONObject content,
                                                           int32_t messageType, int32_t expiryMinutes,
                                                           std::string pushTitle, std::string pushMessage,
                                                           std::string pushDeeplink) {
    auto request = MakeUserMessageRequest(
        GetServiceURL("send_message/user"), "expiry_mins",
        {destinationUserId, std::move(content), messageType, expiryMinutes, std::move(pushTitle),
         std::move(pushMessage), std::move(pushDeeplink)});
    const ResponsePtr response = co_await PostAsync(request);
    co_return response && response->IsSuccessful();
}

Base::Task<bool> MessagingService::RefreshMessages() {
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>(GetServiceURL("get"), Request::Options::RequireAuth);
    const ResponsePtr response = co_await PostAsync(request);
    const bool successful = response && response->IsSuccessful();
    // Nothing below may run after the service is gone, because it all works on members. The flag
    // is a local, so a successful call still answers true in that case.
    if (alive.expired() || !successful) co_return successful;

    // The four lists are emptied together because m_allMessages repeats the entries of the other
    // three, and ProcessMessageList only appends.
    m_allMessages.clear();
    m_appMessages.clear();
    m_userMessages.clear();
    m_allianceMessages.clear();
    const Core::JSONObject* answer = response->ResponseData();
    if (answer == nullptr) throw Base::InvalidCastException("The inbox answer is not a JSON object.");

    const Zephron::User* user = m_userService ? m_userService->CurrentUser() : nullptr;
    const Core::JSONArray* list = nullptr;
    // Each kind is optional here: when the lookup fails, its list stays empty and the refresh goes
    // on. The pointer is shared by the three lookups, so it is read only after one succeeds.
    if (Helpers::TryGetTypedValue(*answer, "app", list))
        ProcessMessageList(*list, RecipientType::App, m_appMessages, 0);
    // User messages are given the current player's id, or 0 when no current user is known; the
    // other kinds are given 0.
    if (Helpers::TryGetTypedValue(*answer, "user", list))
        ProcessMessageList(*list, RecipientType::User, m_userMessages, user ? user->ZephronID : 0);
    if (Helpers::TryGetTypedValue(*answer, "alliance", list))
        ProcessMessageList(*list, RecipientType::Alliance, m_allianceMessages, 0);
    co_return true;
}

void MessagingService::ProcessMessageList(const Core::JSONArray& messagesNode,
                                          Message::MessageRecipientType recipientType, MessageList& listToPopulate,
                                          int64_t recipientId) {
    for (const Core::JSONValue& element : messagesNode) {
        const Core::JSONObject* dataTree = element.IsObject() ? &element.AsObject() : nullptr;
        if (auto message = Message::CreateFromDataTree(this, dataTree, recipientType, recipientId))
            listToPopulate.push_back(std::move(message));
    }
    // The whole list is appended, not just the new entries, so it should be empty on entry. With
    // two old entries and one new one, three would be added here, the old two for a second time.
    m_allMessages.insert(m_allMessages.end(), listToPopulate.begin(), listToPopulate.end());
}

}  // namespace Corvane::Zephron::Services::Deprecated::V1_1
