#pragma once
// The inbox's first client, under fixed paths ("/inbox/get" and the rest).
// It keeps one list of legacy-form messages; only user messages can be
// marked read. Kept for service lists that still name it.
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

namespace Corvane::Zephron::Services::Deprecated::V1 {

class MessagingService : public OnlineService, public IMessageMarkReadService {
public:
    using MessageList = std::vector<std::shared_ptr<Message>>;

    // Keeps the request manager and the user service.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // Anything but a user message answers false and sends nothing.
    Base::Task<bool> MarkMessageRead(const Message& message) override;
    std::weak_ptr<bool> MarkReadAliveToken() const override { return AliveToken(); }

    Base::Task<bool> RefreshMessages();
    Base::Task<bool> SendUserMessageWithPush(int64_t destinationUserId, Core::JSONObject content, int32_t messageType,
                                             int32_t expiryDays, std::string pushTitle, std::string pushMessage,
                                             std::string pushDeeplink);

    const MessageList& Messages() const { return m_messages; }

private:
    UserService* m_userService = nullptr;
    MessageList m_messages;
};

}  // namespace Corvane::Zephron::Services::Deprecated::V1
