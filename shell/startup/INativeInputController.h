#pragma once
// The device layer under the input service, as the service, pairing and
// start-up see it: one input variant per player turning that player's
// devices into plain values, and the native controller that owns both,
// switches their action maps with the input mode, and drives their rumble.
#include <cstdint>
#include <string>

#include "base/Flags.h"
#include "engine/runtime/Vector2.h"
#include "shell/startup/IRumbleController.h"

namespace Vitrel {

enum class InputMode : int32_t { Disabled = 0, UI = 1, Game = 2 };

// What a player last used, as bits: the processors report Pointer or
// Controller; readers test bits.
enum class ActiveInputType : int32_t { None = 0, Pointer = 1, Controller = 2, Keyboard = 4 };
VITREL_FLAGS(ActiveInputType)

// A variant's platform kind; this build only makes InputGeneric.
enum class InputType : int32_t { Undefined = 0, InputPC = 1, InputNintendoSwitch = 2, InputPS4 = 3, InputGeneric = 4 };

// Buttons answer whether they were pressed in the current frame; with no
// devices every value is zero or false.
class IInputVariant {
public:
    virtual ~IInputVariant() = default;
    virtual Vitrel::InputType InputType() const = 0;
    virtual bool IsKeyboard() const = 0;
    virtual bool IsPhysicalController() const = 0;
    virtual bool AllowInputEvents() const = 0;
    virtual std::string PhysicalDeviceLayoutName() const = 0;
    // Input-system seconds of the last device's latest input; -1 without one.
    virtual double LastActiveTime() const = 0;
    virtual bool IsValid() const = 0;
    virtual Engine::Vector2 InputMouseDeltaValue() const = 0;
    virtual Engine::Vector2 InputAxisValue() const = 0;
    virtual Engine::Vector2 InputUIAxisValue() const = 0;
    virtual float Gust() const = 0;
    virtual float Vortex() const = 0;
    virtual bool Score() const = 0;
    virtual bool Shield() const = 0;
    virtual bool Pause() const = 0;
    virtual bool LaunchBall() const = 0;
    virtual bool ShardStorm() const = 0;
    virtual bool Restart() const = 0;
    virtual bool Submit() const = 0;
    virtual bool Cancel() const = 0;
    virtual bool PageDown() const = 0;
    virtual bool PageUp() const = 0;
    virtual bool TabLeft() const = 0;
    virtual bool TabRight() const = 0;
    virtual bool Detail() const = 0;
    virtual bool UIPause() const = 0;
};

class INativeInputController : public IRumbleController {
public:
    // Throws Base::ArgumentOutOfRangeException outside the players.
    virtual IInputVariant* GetInputVariant(int playerIndex) = 0;
    virtual bool SwitchToCoop() = 0;
    virtual bool SwitchToSingle(bool forceRebind) = 0;
    virtual void SetInputMode(InputMode mode) = 0;
};

}  // namespace Vitrel
