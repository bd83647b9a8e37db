#pragma once
// How a focusable widget finds its neighbours: by searching its group in a
// direction (Horizontal, Vertical, Automatic), through authored neighbours
// (Explicit) or not at all (None). Wrapping applies only to the one-axis
// modes.
#include <cstdint>

#include "engine/runtime/Ref.h"

namespace Vitrel::UI {

class SelectableWidgetBase;

enum class NavigationMode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

const char* ToString(NavigationMode mode);

struct SelectableWidgetNavigation {
    NavigationMode Mode = NavigationMode::Automatic;
    bool WrapAround = false;
    Engine::Ref<SelectableWidgetBase> Left;
    Engine::Ref<SelectableWidgetBase> Right;
    Engine::Ref<SelectableWidgetBase> Up;
    Engine::Ref<SelectableWidgetBase> Down;

    static SelectableWidgetNavigation DefaultNavigation() { return {}; }
};

}  // namespace Vitrel::UI
