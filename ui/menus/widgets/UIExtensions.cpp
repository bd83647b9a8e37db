/*
 * Fades a set of canvas groups together by writing one alpha value to each non-null entry.
 */
#include "ui/menus/widgets/UIExtensions.h"

#include "engine/ui/CanvasGroup.h"

namespace Vitrel::UI {

void UIExtensions::SetCanvasGroupsAlpha(std::span<Engine::CanvasGroup* const> groups, float value) {
    for (Engine::CanvasGroup* group : groups)
        if (group) group->SetAlpha(value);
}

}  // namespace Vitrel::UI
