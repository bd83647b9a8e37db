/*
 * Builds inbox messages from JSON elements and passes read confirmations on to the service they
 * came from. The current form runs Initialise, then SetLocalisation, then works out the times, and
 * turns an exception on the way into a warning and a null result. The legacy form fills its fewer
 * fields directly. Both share the helpers for identity, payload and data, and both store the
 * service with its alive token, which MarkMessageRead consults before calling.
 */
#include "backend/services/liveops/Message.h"

#include "backend/Helpers.h"
#include "backend/ZephronLogID.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "backend/services/liveops/IMessageMarkReadService.h"
#include "backend/services/liveops/MessagingService.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/Log.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron::Services {

namespace {

// A payload the lookup does not deliver gives null, and the message is still built without it.
std::shared_ptr<Zephron::PayloadDescription> PayloadOf(const Core::JSONObject& dataTree) {
    const Core::JSONObject* payload = nullptr;
    if (!Helpers::TryGetTypedValue(dataTree, "payload", payload)) return nullptr;
    return Zephron::PayloadDescription::CreateFromDataTree(*payload);
}

// Copies the object, so the message holds its own data instead of a pointer into the answer.
std::optional<Core::JSONObject> DataOf(const Core::JSONObject& dataTree) {
    const Core::JSONObject* data = nullptr;
    if (!Helpers::TryGetTypedValue(dataTree, "data", data)) return std::nullopt;
    return *data;
}

// Both forms need the "guid" text and the "type" number.
bool ReadIdentity(const Core::JSONObject* dataTree, std::string& guid, int32_t& type) {
    // The null test must come first, as the lookup dereferences the tree. When "type" fails, guid
    // is already written, which is why both callers read into locals.
    if (dataTree == nullptr || !Helpers::TryGetTypedValue(*dataTree, "guid", guid)) return false;
    // Read at 64 bits so that a large number is still accepted; after narrowing, 4294967301
    // becomes 5.
    int64_t wideType = 0;
    if (!Helpers::TryGetTypedValue(*dataTree, "type", wideType)) return false;
    // The server's type is narrowed to the field's 32 bits as it stands.
    type = static_cast<int32_t>(wideType);
    return true;
}

}  // namespace

const char* RecipientTypeName(Message::MessageRecipientType type) {
    switch (type) {
        case Message::MessageRecipientType::App: return "App";
        case Message::MessageRecipientType::User: return "User";
        case Message::MessageRecipientType::Alliance: return "Alliance";
    }
    // Reached only by a value outside the enumeration, such as one cast from another number.
    return "Unknown";
}

// The pointer is not owned. Pointer and token are set together here so that they speak of the same
// service; without a service the empty token counts as expired.
void Message::SetMarkReadService(IMessageMarkReadService* service) {
    m_markReadService = service;
    m_markReadServiceAlive = service ? service->MarkReadAliveToken() : std::weak_ptr<bool>();
}

std::shared_ptr<Message> Message::CreateFromDataTree(IMessageMarkReadService* messageService,
                                                     const Core::JSONObject* dataTree,
                                                     MessageRecipientType recipientType, int64_t recipientId) {
    // The try covers each step, so a failure in a late one, such as a malformed "localisation",
    // drops the whole message and not just that field.
    try {
        auto message = std::make_shared<Message>();
        // Initialise throws without data, so the tree is there below.
        message->Initialise(messageService, dataTree, recipientType, recipientId);
        message->SetLocalisation(*dataTree);
        message->ExpireAt = TimestampToDatetime(message->ExpiryTime);
        // Without "starts" both start fields keep their defaults. ExpireAt above is computed
        // regardless, so an ExpiryTime of 0 gives 1970-01-01 00:00:00.
        if (const Core::JSONValue* starts = dataTree->Find("starts")) {
            message->StartingTime = Auth::Model::AnswerValue::ToInt64(*starts, "starts");
            message->StartAt = TimestampToDatetime(message->StartingTime);
        }
        return message;
    } catch (const std::exception& e) {
        Core::Log::Warning(LogID::ZEPHRON(), "{0}", std::string(e.what()));
        return nullptr;
    }
}

std::shared_ptr<Message> Message::CreateFromDataTree(const MessagingService& messageService,
                                                     const Core::JSONObject* dataTree,
                                                     MessageRecipientType recipientType, int64_t recipientId) {
    return CreateFromDataTree(messageService.MessageMarkReadService(), dataTree, recipientType, recipientId);
}

std::shared_ptr<Message> Message::CreateFromDataTree(IMessageMarkReadService* markReadService,
                                                     const Core::JSONObject* dataTree) {
    // This form reads the id from "msg_id" instead of "id" and does take the "read" flag.
    // ExpireAt, the start fields, EventID, RecipientID and the localisation keep their defaults.
    // Nothing is caught here, so an exception from a step would reach the caller.
    std::string guid;
    int32_t type = 0;
    if (!ReadIdentity(dataTree, guid, type)) return nullptr;
    auto message = std::make_shared<Message>();
    message->SetMarkReadService(markReadService);
    message->GUID = std::move(guid);
    Helpers::TryGetTypedValue(*dataTree, "expires", int64_t{0}, message->ExpiryTime);
    message->PayloadDescription = PayloadOf(*dataTree);
    message->Data = DataOf(*dataTree);
    Helpers::TryGetTypedValue(*dataTree, "read", false, message->IsRead);
    Helpers::TryGetTypedValue(*dataTree, "msg_id", int32_t{-1}, message->TypedMessageID);
    message->Type = type;
    // An id of 42 makes a User message, while 0 or the default -1 makes an App message; this form
    // never yields Alliance.
    message->RecipientType = message->TypedMessageID > 0 ? MessageRecipientType::User : MessageRecipientType::App;
    return message;
}

void Message::Initialise(IMessageMarkReadService* markReadService, const Core::JSONObject* dataTree,
                         MessageRecipientType recipientType, int64_t recipientId) {
    std::string guid;
    int32_t type = 0;
    if (!ReadIdentity(dataTree, guid, type)) throw Base::ArgumentException("GUID or type not given.");

    // The element is read into locals before a field is assigned, so an exception while reading
    // leaves the message as it was.
    int64_t expires = 0;
    int32_t id = -1;
    int32_t eventId = 0;
    Helpers::TryGetTypedValue(*dataTree, "expires", int64_t{0}, expires);
    Helpers::TryGetTypedValue(*dataTree, "id", int32_t{-1}, id);
    std::optional<Core::JSONObject> data = DataOf(*dataTree);
    Helpers::TryGetTypedValue(*dataTree, "event_id", int32_t{0}, eventId);
    std::shared_ptr<Zephron::PayloadDescription> payload = PayloadOf(*dataTree);
    // An alliance message takes its id from the element; the default handed over is 0, not the
    // caller's recipientId.
    if (recipientType == MessageRecipientType::Alliance)
        Helpers::TryGetTypedValue(*dataTree, "alliance_id", int64_t{0}, recipientId);

    SetMarkReadService(markReadService);
    GUID = std::move(guid);
    ExpiryTime = expires;
    PayloadDescription = std::move(payload);
    IsRead = false;  // the current form never takes a read flag from the server
    Data = std::move(data);
    TypedMessageID = id;
    Type = type;
    RecipientID = recipientId;
    RecipientType = recipientType;
    EventID = eventId;
}

void Message::SetLocalisation(const Core::JSONObject& dataTree) {
    const Core::JSONValue* localisation = dataTree.Find("localisation");
    if (localisation == nullptr || localisation->IsNull()) return;
    if (!localisation->IsArray()) throw Base::InvalidCastException("\"localisation\" is not a list.");
    // Entries are appended, so a second call would add to the list. Entries before a bad one stay
    // in it when this throws.
    for (const Core::JSONValue& entry : localisation->AsArray()) {
        if (!entry.IsObject()) throw Base::InvalidCastException("An entry of \"localisation\" is not an object.");
        Core::JSONObject texts;
        // The language key is kept even when its value is no text: {"en": "Hi", "fr": 5} becomes
        // {"en": "Hi", "fr": null}.
        for (const auto& [language, text] : entry.AsObject())
            texts.Set(language, text.IsString() ? text : Core::JSONValue());
        m_localisation.push_back(std::move(texts));
    }
}

Base::DateTime Message::TimestampToDatetime(int64_t timestamp) {
    // For example, 86400 gives 1970-01-02 00:00:00, and a negative timestamp gives a time before
    // 1970.
    return Base::DateTime(1970, 1, 1).AddSeconds(static_cast<double>(timestamp));
}

Base::Task<bool> Message::MarkMessageRead() {
    IsRead = true;
    // An expired token means the raw pointer may dangle, so it must be tested before the pointer
    // is used. The token only observes; it does not keep the service alive.
    if (m_markReadService == nullptr || m_markReadServiceAlive.expired()) co_return false;
    // No member is touched after this wait, so the message may be gone by the time the answer
    // arrives.
    co_return co_await m_markReadService->MarkMessageRead(*this);
}

std::string Message::ToString() const {
    // A copy, so that it can be moved into the JSON value below while the message keeps its texts.
    // Data and EventID do not appear in the result.
    Core::JSONArray localisation(m_localisation.begin(), m_localisation.end());
    return Base::Format(
               "[Message: GUID={0}, TypedMessageID={1}, RecipientType={2}, Type={3}, ExpiryTime={4}, ExpireAt={5}, ",
               GUID, TypedMessageID, RecipientTypeName(RecipientType), Type, ExpiryTime, ExpireAt.ToString()) +
           Base::Format("StartingTime={0}, StartAt={1}, PayloadDescription={2}, IsRead={3}, RecipientID={4}, ",
                        StartingTime, StartAt.ToString(), PayloadDescription ? PayloadDescription->ToString() : "",
                        IsRead ? "True" : "False", RecipientID) +
           Base::Format("Localisation={0}]", Core::JSON::Serialise(Core::JSONValue(std::move(localisation))));
}

}  // namespace Corvane::Zephron::Services
