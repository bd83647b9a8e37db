/*
 * Talks to the inbox under fixed paths and keeps what it reads in a single list. Each call builds
 * a request, waits for the posted answer and reduces it to a success flag, and RefreshMessages
 * also reads the body. Start comes first, because it gives the base class the request manager.
 */
#include "backend/services/liveops/MessagingServiceV1.h"

#include "backend/Helpers.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/services/UserService.h"
#include "backend/services/liveops/UserMessageRequest.h"

namespace Corvane::Zephron::Services::Deprecated::V1 {

using RequestManager::Request;

void MessagingService::Start(RequestManager::ARequestManager<Error>& requestManager,
                             IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_userService = serviceManager.GetService<UserService>();
}

Base::Task<bool> MessagingService::MarkMessageRead(const Message& message) {
    if (message.RecipientType != Message::MessageRecipientType::User) co_return false;
    auto request = std::make_shared<Request>("/inbox/set_message_read", Request::Options::RequireAuth);
    request->SetArgument("id", message.TypedMessageID);
    const ResponsePtr response = co_await PostAsync(request);
    // Getting no response at all counts as a failure, just like an unsuccessful one.
    co_return response && response->IsSuccessful();
}

Base::Task<bool> MessagingService::SendUserMessageWithPush(int64_t destinationUserId, Core::JSONObject content,
                                                           int32_t messageType, int32_t expiryDays,
                                                           std::string pushTitle, std::string pushMessage,
                                                           std::string pushDeeplink) {
    // The expiry is named in days here but in minutes by the 1.1 client, so one day is 1 here and
    // 1440 there.
    auto request = MakeUserMessageRequest(
        "/inbox/user_send_user_message", "expiry_days",
        {destinationUserId, std::move(content), messageType, expiryDays, std::move(pushTitle), std::move(pushMessage),
         std::move(pushDeeplink)});
    const ResponsePtr response = co_await PostAsync(request);
    co_return response && response->IsSuccessful();
}

Base::Task<bool> MessagingService::RefreshMessages() {
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>("/inbox/get", Request::Options::RequireAuth);
    const ResponsePtr response = co_await PostAsync(request);
    const bool successful = response && response->IsSuccessful();
    // The token is tested first, because m_messages may not be touched once the service is gone.
    // An unusable answer leaves the old list in place.
    if (alive.expired() || !IsUsableAnswer(response)) co_return successful;

    // Clearing comes before the lookup, so a usable answer in which no "messages" list is found
    // empties the inbox and still answers true.
    m_messages.clear();
    const Core::JSONArray* list = nullptr;
    if (!Helpers::TryGetTypedValue(response->ResponseData(), "messages", list)) co_return true;
    for (const Core::JSONValue& element : *list) {
        const Core::JSONObject* dataTree = element.IsObject() ? &element.AsObject() : nullptr;
        // Elements that make no message are left out, so the list can be shorter than the
        // answer's.
        if (auto message = Message::CreateFromDataTree(this, dataTree)) m_messages.push_back(std::move(message));
    }
    co_return true;
}

}  // namespace Corvane::Zephron::Services::Deprecated::V1
