#pragma once
// The current inbox client (1.2): fetches the inbox and keeps its messages
// grouped by recipient kind (the app's, the player's, the alliance's).
// Read confirmations and sends go through the 1.1 client, which it finds
// through the backend manager and hands to every message it builds.
//
// A refresh that is unsuccessful leaves every list; an answer of the wrong
// shape fails the refresh with its error.
//
//   bool ok = co_await inbox.RefreshMessages(nullptr, std::nullopt);
//   for (const auto& message : inbox.AllMessages()) ...
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/OnlineService.h"
#include "backend/services/liveops/Message.h"
#include "backend/services/liveops/MessagingServiceV1_1.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

class UserService;

class MessagingService : public OnlineService {
public:
    using MessageList = std::vector<std::shared_ptr<Message>>;
    using RecipientType = Message::MessageRecipientType;

    // The answer member of each kind's list.
    static const std::map<RecipientType, const char*> RECIPIENT_TYPE;

    MessagingService();

    std::optional<std::string> ServiceURLName() const override { return "inbox"; }
    std::optional<std::string> ServiceVersionString() const override { return "v1.2"; }
    // Keeps the request manager, the user service and the 1.1 client (none
    // of either when the service list lacks it).
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // Sends "platform" when one is given (an empty text counts). The
    // callback, when given, hears the response's success flag.
    Base::Task<bool> RefreshMessages(std::function<void(bool)> callbackOnServiceCompleted,
                                     std::optional<std::string> platform);
    // Both answer the 1.1 client's answer; false without one.
    Base::Task<bool> MarkMessageRead(const Message& message);
    Base::Task<bool> SendUserMessage(int64_t destinationUserId, Core::JSONObject content, int32_t messageType,
                                     int32_t messageLengthInMinutes);
    Base::Task<bool> SendUserMessageWithPush(int64_t destinationUserId, Core::JSONObject content, int32_t messageType,
                                             int32_t messageLengthInMinutes, std::string pushTitle,
                                             std::string pushMessage, std::string pushDeeplink);

    // Rebuilds one kind's list from the answer; throws when the answer
    // lacks the kind's member or it is not a list.
    void SetMessages(std::map<RecipientType, MessageList>& messages, RecipientType recipientType,
                     const Core::JSONObject& rawData);

    MessageList& AllMessages() { return m_allMessages; }
    MessageList& AppMessages() { return m_messages.at(RecipientType::App); }
    MessageList& UserMessages() { return m_messages.at(RecipientType::User); }
    MessageList& AllianceMessages() { return m_messages.at(RecipientType::Alliance); }
    Deprecated::V1_1::MessagingService* MessageMarkReadService() const { return m_messageMarkReadService; }
    void SetMessageMarkReadService(Deprecated::V1_1::MessagingService* service) { m_messageMarkReadService = service; }

private:
    Deprecated::V1_1::MessagingService* m_messageMarkReadService = nullptr;
    UserService* m_userService = nullptr;
    MessageList m_allMessages;
    std::map<RecipientType, MessageList> m_messages;
};

}  // namespace Corvane::Zephron::Services
