#include "backend/services/liveops/UserMessageRequest.h"

namespace Corvane::Zephron::Services {

std::shared_ptr<RequestManager::Request> MakeUserMessageRequest(std::string url, const char* expiryKey,
                                                                const UserMessageSend& send) {
    using RequestManager::Request;
    auto request = std::make_shared<Request>(std::move(url), Request::Options::RequireAuth);
    request->SetArgument("content", send.Content);
    request->SetArgument("type", send.MessageType);
    request->SetArgument("user_id", send.DestinationUserId);
    request->SetArgument(expiryKey, send.Expiry);
    if (!send.PushTitle.empty() && !send.PushMessage.empty()) {
        Core::JSONObject push;
        push.Set("title", send.PushTitle);
        push.Set("message", send.PushMessage);
        if (!send.PushDeeplink.empty()) push.Set("deeplink", send.PushDeeplink);
        request->SetArgument("push_notification", std::move(push));
    }
    return request;
}

}  // namespace Corvane::Zephron::Services
