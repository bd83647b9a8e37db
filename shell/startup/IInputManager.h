#pragma once
// The input service as everything else sees it: the provider hands out each
// player's menu and gameplay input; the manager adds the input mode, the
// system lock and single/co-op play on top.
#include "shell/startup/IGameplayInput.h"
#include "shell/startup/INativeInputController.h"
#include "shell/startup/IUIInput.h"

namespace Vitrel {

class IInputProvider {
public:
    virtual ~IInputProvider() = default;
    virtual IUIInput* UIInput1() = 0;
    virtual IUIInput* UIInput2() = 0;
    virtual IGameplayInput* GameplayP1() = 0;
    virtual IGameplayInput* GameplayP2() = 0;
};

class IInputManager : public IInputProvider {
public:
    // While locked every processor stays inactive whatever the mode.
    virtual bool IsLocked() const = 0;
    virtual void SetSystemInputLock(bool lockInput) = 0;
    virtual void SetMode(InputMode mode) = 0;
    // Back to the mode before the last SetMode call.
    virtual void SetPreviousMode() = 0;
    // Both answer false when there is no device layer.
    virtual bool SwitchToCoop() = 0;
    virtual bool SwitchToSingle(bool forceRebind) = 0;
    virtual InputMode GetPreviousMode() const = 0;
    virtual InputMode GetMode() const = 0;

    // The manager is its own provider.
    IInputProvider* InputProvider() { return this; }
};

}  // namespace Vitrel
