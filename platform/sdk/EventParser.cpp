#include "platform/sdk/EventParser.h"

#include "platform/sdk/JsonRecord.h"
#include "platform/sdk/LmLog.h"

namespace Lumora::Games::Player::Access {
namespace {

std::optional<EventParser::PlayerAccessInfo> ReadSide(const nlohmann::json& message, const char* name) {
    auto it = message.find(name);
    if (it == message.end() || !it->is_object()) return std::nullopt;
    return EventParser::PlayerAccessInfo{JsonRecord::Text(*it, "playerId").value_or("")};
}

std::shared_ptr<const Access::PlayerAccessInfo> Info(const std::optional<EventParser::PlayerAccessInfo>& side) {
    return side ? std::make_shared<const Access::PlayerAccessInfo>(side->playerId) : nullptr;
}

}  // namespace

const char* ToString(PlayerAccessEventType type) {
    switch (type) {
        case PlayerAccessEventType::AccessLost: return "AccessLost";
        case PlayerAccessEventType::AccessGained: return "AccessGained";
        case PlayerAccessEventType::PlayerSwitched: return "PlayerSwitched";
    }
    return "Unknown";
}

EventParser::LumoraEvent EventParser::ReadLumoraEvent(std::string_view text) {
    nlohmann::json root = JsonRecord::ReadObject(text);
    return LumoraEvent{JsonRecord::Text(root, "eventId").value_or(""), JsonRecord::Text(root, "eventMsg").value_or("")};
}

void EventParser::FixEmptyObjects(PlayerAccessEvent& event) {
    if (event.current && event.current->playerId.empty()) event.current.reset();
    if (event.previous && event.previous->playerId.empty()) event.previous.reset();
}

std::shared_ptr<const Access::PlayerAccessEvent> EventParser::EventFromString(std::string_view message) {
    nlohmann::json root = JsonRecord::ReadObject(message);
    PlayerAccessEvent event{ReadSide(root, "current"), ReadSide(root, "previous")};
    FixEmptyObjects(event);
    LmLog::Log("  currentPlayerId=" + (event.current ? event.current->playerId : std::string("null")));
    LmLog::Log("  previousPlayerId=" + (event.previous ? event.previous->playerId : std::string("null")));
    return std::make_shared<const Access::PlayerAccessEvent>(Info(event.current), Info(event.previous));
}

}  // namespace Lumora::Games::Player::Access
