#pragma once
// The selection state a SuperButton tells its visuals, as flags: the canvas
// selectable's state s (normal 0 to disabled 4) is 1 << s, and a toggle
// adds ToggleOn while it is on.
#include <cstdint>

#include "base/Flags.h"

namespace Corvane::UI {

enum class SuperButtonSelectionState : int32_t {
    None = 0,
    Normal = 1,
    Highlighted = 2,
    Pressed = 4,
    Selected = 8,
    Disabled = 16,
    ToggleOn = 32,
};
VITREL_FLAGS(SuperButtonSelectionState)

}  // namespace Corvane::UI
