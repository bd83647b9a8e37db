#pragma once
// One player's menu input: discrete navigation events with key repeat, a
// scroll direction, and which kind of input the player last used. Screens
// subscribe to the events; the gameplay processor forwards a pause press.
#include "base/Event.h"
#include "engine/runtime/Vector2.h"
#include "shell/startup/INativeInputController.h"

namespace Vitrel {

class IUIInput {
public:
    virtual ~IUIInput() = default;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;

    Base::Event<> NextV, PrevV, NextH, PrevH, Submit, Cancel, Pause, Score, Restart, PageDown, PageUp, TabLeft,
        TabRight, Detail;
    Base::Event<ActiveInputType> OnActiveInputTypeChanged;

    virtual Engine::Vector2 Direction() const = 0;
    virtual IInputVariant* ActiveInputVariant() const = 0;
    virtual ActiveInputType LastActiveInputType() = 0;
    // Raise Cancel and Pause as a press would.
    void CancelAction() { Cancel.Invoke(); }
    void PauseAction() { Pause.Invoke(); }
};

}  // namespace Vitrel
