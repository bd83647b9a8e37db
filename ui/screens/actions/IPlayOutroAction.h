#pragma once
// The outro cinematic as the results flow waits for it: Stopped carries
// whether the player left the cinematic for the menus (nothing follows).
#include "base/Event.h"

namespace Vitrel::UI::Actions {

class IPlayOutroAction {
public:
    virtual ~IPlayOutroAction() = default;
    virtual Base::Event<bool>& OutroStopped() = 0;
};

}  // namespace Vitrel::UI::Actions
