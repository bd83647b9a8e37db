#pragma once
// Reads the platform's event texts. Every event is one JSON object
// {"eventId", "eventMsg"}; the message of "onUserStateChange" is a second
// JSON document {"current", "previous"}, each {"playerId"}. Members are
// read by name: others are ignored, and a missing one (or one that is not a
// text) leaves its field empty. Text that is not a JSON object fails the
// read with Base::FormatException.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/PlayerAccessEvent.h"

namespace Lumora::Games::Player::Access {

class EventParser {
public:
    static constexpr const char* ON_USER_STATE_CHANGE = "onUserStateChange";
    static constexpr const char* ON_LUMORA_UI_VISIBLE = "onLumoraUiVisible";
    static constexpr const char* ON_LUMORA_UI_HIDDEN = "onLumoraUiHidden";

    struct LumoraEvent {
        std::string eventId;
        std::string eventMsg;
    };
    struct PlayerAccessInfo {
        std::string playerId;
    };
    struct PlayerAccessEvent {
        std::optional<PlayerAccessInfo> current;
        std::optional<PlayerAccessInfo> previous;
    };

    static LumoraEvent ReadLumoraEvent(std::string_view text);
    // The access event of a "onUserStateChange" message; a side whose id is
    // missing or empty is absent. Logs both ids.
    static std::shared_ptr<const Access::PlayerAccessEvent> EventFromString(std::string_view message);

private:
    static void FixEmptyObjects(PlayerAccessEvent& event);
};

}  // namespace Lumora::Games::Player::Access
