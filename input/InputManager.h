#pragma once
// The input service's program-wide registry of what each player last used:
// read by bat steering, glyphs and menus, written by the processors. So far
// the class holds the registry; the service itself (modes, processors)
// builds on it.
#include <map>
#include <string>

#include "base/Event.h"
#include "shell/startup/INativeInputController.h"

namespace Vitrel::Input {

class InputManager {
public:
    using ActiveInputType = Vitrel::ActiveInputType;

    static inline std::map<int, IInputVariant*> ActiveInputVariants;
    static inline std::map<int, ActiveInputType> LastActiveInputType;
    static inline std::map<int, std::string> LastActiveDeviceLayout;
    static inline Base::Event<ActiveInputType> OnActiveInputTypeChanged;
    static inline Base::Event<InputMode> OnInputModeChanged;
};

}  // namespace Vitrel::Input
