#pragma once
// Gamepad rumble as play asks for it: a pattern for one player, or for all
// with -1. The input service implements it.
#include <cstdint>

namespace Vitrel::Gameplay {

enum class RumblePattern : int32_t {
    First = 0,
    BossDamage = 0,
    BatBrickCollision = 1,
    BallBrickCollision = 2,
    ShardStorm = 3,
    BallLost = 4,
    LevelComplete = 5,
    BonusBallLost = 6,
    BonusBallContact = 7,
    BallLaunch = 8,
    BatPickupCollision = 9,
    BatBallCollision = 10,
    Settings = 11,
    Count = 12,  // the number of patterns, not a pattern
};

class IRumbleController {
public:
    virtual ~IRumbleController() = default;
    virtual void StartRumble(int playerIndex, RumblePattern pattern) = 0;
    virtual void StopRumble(int playerIndex, RumblePattern pattern) = 0;
};

}  // namespace Vitrel::Gameplay
