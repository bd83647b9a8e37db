#pragma once
// Gamepad rumble as play, the UI actions and the options ask for it: a
// pattern for one player, or for every player with -1, at the strength the
// controls settings chose. The input service implements it; start-up keeps
// it in the services bag.
#include <cstdint>

namespace Vitrel {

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
    // The strength index 0 (off) to 3 (high).
    virtual void SetRumbleStrength(int straight) = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
};

// Where no rumble is wanted.
class NullRumbleController : public IRumbleController {
public:
    void StartRumble(int, RumblePattern) override {}
    void StopRumble(int, RumblePattern) override {}
    void SetRumbleStrength(int) override {}
    void Pause() override {}
    void Unpause() override {}
};

}  // namespace Vitrel
