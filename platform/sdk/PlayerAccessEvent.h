#pragma once
// Who has access to the platform account: the player before and after an
// access change. The kind of change follows from which sides are present.
#include <cstdint>
#include <memory>
#include <string>

namespace Lumora::Games::Player::Access {

enum class PlayerAccessEventType : int32_t { AccessLost = 0, AccessGained = 1, PlayerSwitched = 2 };

const char* ToString(PlayerAccessEventType type);

class PlayerAccessInfo {
public:
    explicit PlayerAccessInfo(std::string playerId) : PlayerId(std::move(playerId)) {}

    std::string PlayerId;
};

class PlayerAccessEvent {
public:
    // Absent sides are null.
    PlayerAccessEvent(std::shared_ptr<const PlayerAccessInfo> current, std::shared_ptr<const PlayerAccessInfo> previous)
        : Previous(std::move(previous)), Current(std::move(current)) {}

    // No current player: lost, whatever came before; a current player and
    // none before: gained; both: switched (also when the ids are the same).
    PlayerAccessEventType EventType() const {
        if (!Current) return PlayerAccessEventType::AccessLost;
        return Previous ? PlayerAccessEventType::PlayerSwitched : PlayerAccessEventType::AccessGained;
    }

    std::shared_ptr<const PlayerAccessInfo> Previous;
    std::shared_ptr<const PlayerAccessInfo> Current;
};

}  // namespace Lumora::Games::Player::Access
