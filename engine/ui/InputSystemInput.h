#pragma once
// The input modules' default input: at the start of every event-system
// update it copies the running input system's mouse (position, buttons,
// scroll), the touch screen's primary touch and the input method's
// composition into the state the modules read. Without an input system it
// copies nothing, so whatever its setters wrote stays.
#include "engine/ui/BaseInput.h"

namespace Engine {

class InputSystem;

class InputSystemInput : public BaseInput {
public:
    void BeginUpdate() override;

private:
    void ReadMouse(const InputSystem& system);
    void ReadTouch(const InputSystem& system);
};

}  // namespace Engine
