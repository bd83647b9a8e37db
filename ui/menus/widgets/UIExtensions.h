#pragma once
// Small helpers over canvas components that several menus share.
#include <span>

namespace Engine {
class CanvasGroup;
}

namespace Vitrel::UI {

struct UIExtensions {
    // Sets every group's alpha to `value`; empty slots are skipped.
    static void SetCanvasGroupsAlpha(std::span<Engine::CanvasGroup* const> groups, float value);
};

}  // namespace Vitrel::UI
