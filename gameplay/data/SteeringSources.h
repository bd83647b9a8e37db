#pragma once
// What the bat-steering configuration reads from outside the level data:
// each player's last input kind (the input service's per-player record)
// and the player's saved steering speeds (the saved control settings).
// The in-memory defaults stand in until those are plugged in.
#include <array>

#include "shell/startup/INativeInputController.h"

namespace Vitrel::Gameplay {

class IPlayerInputTypes {
public:
    virtual ~IPlayerInputTypes() = default;
    // Throws Base::ArgumentOutOfRangeException for a player it does not know.
    virtual ActiveInputType LastActiveInputType(int playerIndex) const = 0;
};

class ISteeringSpeeds {
public:
    virtual ~ISteeringSpeeds() = default;
    virtual float TouchSpeed() const = 0;
    virtual float ControllerSpeed() const = 0;
};

// Both players start on a pointer, as the menu processors record them.
class InMemoryPlayerInputTypes final : public IPlayerInputTypes {
public:
    ActiveInputType LastActiveInputType(int playerIndex) const override;
    void Set(int playerIndex, ActiveInputType type);

private:
    std::array<ActiveInputType, 2> m_types{ActiveInputType::Pointer, ActiveInputType::Pointer};
};

class InMemorySteeringSpeeds final : public ISteeringSpeeds {
public:
    float TouchSpeed() const override { return m_touchSpeed; }
    float ControllerSpeed() const override { return m_controllerSpeed; }
    void SetTouchSpeed(float value) { m_touchSpeed = value; }
    void SetControllerSpeed(float value) { m_controllerSpeed = value; }

private:
    float m_touchSpeed = 1.0f;
    float m_controllerSpeed = 1.0f;
};

}  // namespace Vitrel::Gameplay
