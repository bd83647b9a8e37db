/*
 * Fetches the inbox, files its messages in one list per recipient kind, and joins those lists into
 * a single one. Start must run first, since it finds the user service that supplies the player's
 * id and the 1.1 client that carries read confirmations and sends. RefreshMessages posts the
 * request and has SetMessages turn each list of the answer into Message objects. Confirming and
 * sending keep no state here: they pass on the 1.1 client's answer.
 */
#include "backend/services/liveops/MessagingService.h"

#include "backend/CoreObjectManager.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/ZephronLogID.h"
#include "backend/services/UserService.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Exceptions.h"
#include "core/Log.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

// SetMessages looks the kind up with at(), which throws for a missing key, so a new kind needs an
// entry here. It must also join the loops in the constructor and in RefreshMessages.
const std::map<MessagingService::RecipientType, const char*> MessagingService::RECIPIENT_TYPE = {
    {RecipientType::App, "app"}, {RecipientType::User, "user"}, {RecipientType::Alliance, "alliance"}};

MessagingService::MessagingService() {
    // Indexing creates an empty list for each kind. The header's accessors use at(), which would
    // throw before the first refresh if the key were missing.
    for (RecipientType type : {RecipientType::App, RecipientType::User, RecipientType::Alliance}) m_messages[type];
}

void MessagingService::Start(RequestManager::ARequestManager<Error>& requestManager,
                             IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_userService = serviceManager.GetService<UserService>();
    // The 1.1 client comes from the global manager, not from the one passed in, so it is null when
    // no global manager is set at this moment.
    IOnlineServiceManager* backend = CoreObjectManager::ServiceManager;
    m_messageMarkReadService = backend ? backend->GetService<Deprecated::V1_1::MessagingService>() : nullptr;
}

Base::Task<bool> MessagingService::RefreshMessages(std::function<void(bool)> callbackOnServiceCompleted,
                                                   std::optional<std::string> platform) {
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>(GetServiceURL("get"), Request::Options::RequireAuth);
    if (platform) request->SetArgument("platform", *platform);
    const ResponsePtr response = co_await PostAsync(request);
    const bool successful = response && response->IsSuccessful();
    // Once the service is gone no member may be touched, so this returns before the lists and
    // before the callback, which is then not called.
    if (alive.expired()) co_return successful;

    // An unusable answer skips the rebuild and keeps the earlier messages, but the callback below
    // still runs.
    if (IsUsableAnswer(response)) {
        const Core::JSONObject* answer = response->ResponseData();
        if (answer == nullptr) throw Base::InvalidCastException("The inbox answer is not a JSON object.");
        for (RecipientType type : {RecipientType::App, RecipientType::User, RecipientType::Alliance})
            SetMessages(m_messages, type, *answer);
        // The joined list is built from the three finished ones: two app, one user and three
        // alliance messages give six entries in that order. Both places share the same Message
        // objects.
        m_allMessages.clear();
        for (RecipientType type : {RecipientType::App, RecipientType::User, RecipientType::Alliance})
            m_allMessages.insert(m_allMessages.end(), m_messages[type].begin(), m_messages[type].end());
    }
    if (callbackOnServiceCompleted) callbackOnServiceCompleted(successful);
    co_return successful;
}

void MessagingService::SetMessages(std::map<RecipientType, MessageList>& messages, RecipientType recipientType,
                                   const Core::JSONObject& rawData) {
    const Zephron::User* user = m_userService ? m_userService->CurrentUser() : nullptr;
    // Only user messages carry a recipient id. App and alliance messages get 0, and so do user
    // messages while no current user is known.
    const int64_t recipientId = recipientType == RecipientType::User && user ? user->ZephronID : 0;
    MessageList& list = messages[recipientType];
    list.clear();
    const Core::JSONArray& elements =
        Auth::Model::AnswerValue::RequiredList(&rawData, RECIPIENT_TYPE.at(recipientType));
    for (const Core::JSONValue& element : elements) {
        const Core::JSONObject* dataTree = element.IsObject() ? &element.AsObject() : nullptr;
        // An element that makes no message is logged and skipped, so three elements with an
        // unreadable second one give a list of two.
        if (auto message = Message::CreateFromDataTree(*this, dataTree, recipientType, recipientId)) {
            list.push_back(std::move(message));
            continue;
        }
        Core::Log::Warning(LogID::ZEPHRON(), "Can't parse message. Data: {0}",
                           dataTree ? Core::JSON::Serialise(element) : std::string("null"));
    }
}

Base::Task<bool> MessagingService::MarkMessageRead(const Message& message) {
    if (m_messageMarkReadService == nullptr) {
        Core::Log::Warning(LogID::ZEPHRON(), "No inbox 1.1 service to confirm the read of {0}.", message.GUID);
        co_return false;
    }
    co_return co_await m_messageMarkReadService->MarkMessageRead(message);
}

// This is no coroutine: it hands back the task of SendUserMessageWithPush, so the check for the
// 1.1 client stays in one place.
Base::Task<bool> MessagingService::SendUserMessage(int64_t destinationUserId, Core::JSONObject content,
                                                   int32_t messageType, int32_t messageLengthInMinutes) {
    return SendUserMessageWithPush(destinationUserId, std::move(content), messageType, messageLengthInMinutes, "", "",
                                   "");
}

Base::Task<bool> MessagingService::SendUserMessageWithPush(int64_t destinationUserId, Core::JSONObject content,
                                                           int32_t messageType, int32_t messageLengthInMinutes,
                                                           std::string pushTitle, std::string pushMessage,
                                                           std::string pushDeeplink) {
    if (m_messageMarkReadService == nullptr) {
        Core::Log::Warning(LogID::ZEPHRON(), "No inbox 1.1 service to send a message to {0}.", destinationUserId);
        co_return false;
    }
    co_return co_await m_messageMarkReadService->SendUserMessageWithPush(
        destinationUserId, std::move(content), messageType, messageLengthInMinutes, std::move(pushTitle),
        std::move(pushMessage), std::move(pushDeeplink));
}

}  // namespace Corvane::Zephron::Services
