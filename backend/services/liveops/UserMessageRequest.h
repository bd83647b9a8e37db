#pragma once
// The request that sends an inbox message to another player. The inbox
// versions differ only in its path and in how they name the expiry.
#include <cstdint>
#include <memory>
#include <string>

#include "backend/Request.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

struct UserMessageSend {
    int64_t DestinationUserId = 0;
    Core::JSONObject Content;
    int32_t MessageType = 0;
    int32_t Expiry = 0;
    // A push notification goes with the message only when both the title
    // and the message are given; the deep link is optional.
    std::string PushTitle;
    std::string PushMessage;
    std::string PushDeeplink;
};

// "content", "type", "user_id", then the expiry under `expiryKey`, then
// "push_notification" when asked for.
std::shared_ptr<RequestManager::Request> MakeUserMessageRequest(std::string url, const char* expiryKey,
                                                                const UserMessageSend& send);

}  // namespace Corvane::Zephron::Services
