#pragma once
// The inbox's version 1.1 client. Besides refreshing its own lists, it is
// the read-confirming and sending service of the current inbox client
// (1.2), so every read confirmation and user-to-user send travels over the
// "/inbox/v1.1/..." paths.
//
// A refresh files the answer's "app", "user" and "alliance" lists; an
// unsuccessful one leaves every list as it was.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/OnlineService.h"
#include "backend/services/liveops/IMessageMarkReadService.h"
#include "backend/services/liveops/Message.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {
class UserService;
}

namespace Corvane::Zephron::Services::Deprecated::V1_1 {

class MessagingService : public OnlineService, public IMessageMarkReadService {
public:
    using MessageList = std::vector<std::shared_ptr<Message>>;

    std::optional<std::string> ServiceURLName() const override { return "inbox"; }
    std::optional<std::string> ServiceVersionString() const override { return "v1.1"; }
    // Keeps the request manager and the user service.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // App messages answer false and send nothing.
    Base::Task<bool> MarkMessageRead(const Message& message) override;
    std::weak_ptr<bool> MarkReadAliveToken() const override { return AliveToken(); }

    Base::Task<bool> RefreshMessages();
    Base::Task<bool> SendUserMessageWithPush(int64_t destinationUserId, Core::JSONObject content, int32_t messageType,
                                             int32_t expiryMinutes, std::string pushTitle, std::string pushMessage,
                                             std::string pushDeeplink);

    // Appends a current-form message of every element that makes one to
    // `listToPopulate`, then the whole of that list to AllMessages.
    void ProcessMessageList(const Core::JSONArray& messagesNode, Message::MessageRecipientType recipientType,
                            MessageList& listToPopulate, int64_t recipientId);

    MessageList& AllMessages() { return m_allMessages; }
    MessageList& AppMessages() { return m_appMessages; }
    MessageList& AllianceMessages() { return m_allianceMessages; }
    MessageList& UserMessages() { return m_userMessages; }

private:
    UserService* m_userService = nullptr;
    MessageList m_allMessages;
    MessageList m_appMessages;
    MessageList m_allianceMessages;
    MessageList m_userMessages;
};

}  // namespace Corvane::Zephron::Services::Deprecated::V1_1
