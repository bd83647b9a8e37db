#pragma once
// One inbox message: sent to every player of the app, to this player or to
// the player's alliance, with its ids, type, times, optional payload and
// free-form data, and its texts per language.
//
// Two readers build one from an answer element: the current form (inbox
// 1.2 and 1.1), which takes the recipient kind from the list the element
// came in, and the legacy form (inbox 1.0), which takes it from "msg_id".
//
//   auto message = Message::CreateFromDataTree(&readService, element, Message::MessageRecipientType::User, 77);
//   if (message) co_await message->MarkMessageRead();
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/PayloadDescription.h"
#include "base/DateTime.h"
#include "base/Task.h"
#include "core/json/JSONValue.h"

namespace Corvane::Zephron::Services {

class IMessageMarkReadService;
class MessagingService;

class Message {
public:
    enum class MessageRecipientType : int32_t { App = 0, User = 1, Alliance = 2 };

    std::string GUID;
    // -1 when the server gave none; the id a read confirmation names.
    int32_t TypedMessageID = 0;
    int32_t Type = 0;
    // Unix seconds; 0 when the server gave none.
    int64_t ExpiryTime = 0;
    std::shared_ptr<Zephron::PayloadDescription> PayloadDescription;
    std::optional<Core::JSONObject> Data;
    bool IsRead = false;
    MessageRecipientType RecipientType = MessageRecipientType::App;
    // The limited-time event the message belongs to; 0 when none.
    int32_t EventID = 0;
    // User: the current user's backend id; Alliance: the alliance; App: 0.
    int64_t RecipientID = 0;
    Base::DateTime ExpireAt;
    int64_t StartingTime = 0;
    // The zero date-time when the server gave no start.
    Base::DateTime StartAt;

    // One object per list entry, members in the answer's order; each value
    // is a text, or null where the server sent something else.
    std::vector<Core::JSONObject>& Localisation() { return m_localisation; }
    const std::vector<Core::JSONObject>& Localisation() const { return m_localisation; }

    int32_t UserMessageID() const { return TypedMessageID; }
    bool IsUserMessage() const { return RecipientType == MessageRecipientType::User; }
    bool LinkedToEvent() const { return EventID > 0; }

    // The current form: null (after a warning with the reason) when the
    // element is missing, lacks "guid" or "type", or holds a value that
    // does not fit its field.
    static std::shared_ptr<Message> CreateFromDataTree(IMessageMarkReadService* messageService,
                                                       const Core::JSONObject* dataTree,
                                                       MessageRecipientType recipientType, int64_t recipientId);
    // The same, confirming reads through the given 1.2 service's read service.
    static std::shared_ptr<Message> CreateFromDataTree(const MessagingService& messageService,
                                                       const Core::JSONObject* dataTree,
                                                       MessageRecipientType recipientType, int64_t recipientId);
    // The legacy form: null without the "guid" text or the "type" number.
    static std::shared_ptr<Message> CreateFromDataTree(IMessageMarkReadService* markReadService,
                                                       const Core::JSONObject* dataTree);

    // Fills the fields the current form reads; throws
    // Base::ArgumentException "GUID or type not given." without them.
    void Initialise(IMessageMarkReadService* markReadService, const Core::JSONObject* dataTree,
                    MessageRecipientType recipientType, int64_t recipientId);
    // Appends one map per "localisation" entry; nothing for an absent or
    // null member, an error for a member that is not a list of objects.
    void SetLocalisation(const Core::JSONObject& dataTree);

    // 1970-01-01 00:00:00 with no time-zone kind, plus the seconds.
    static Base::DateTime TimestampToDatetime(int64_t timestamp);

    // Sets IsRead at once (it stays set when the confirmation fails) and
    // answers whether the server confirmed; false without a live service.
    Base::Task<bool> MarkMessageRead();

    std::string ToString() const;

private:
    void SetMarkReadService(IMessageMarkReadService* service);

    IMessageMarkReadService* m_markReadService = nullptr;
    std::weak_ptr<bool> m_markReadServiceAlive;
    std::vector<Core::JSONObject> m_localisation;
};

const char* RecipientTypeName(Message::MessageRecipientType type);

}  // namespace Corvane::Zephron::Services
