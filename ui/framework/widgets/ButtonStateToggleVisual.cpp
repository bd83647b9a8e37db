/*
 * Applies each selection change to every authored target still present; ExplicitOff wins when the
 * flags match both masks, and flags of None hide the target.
 */
#include "ui/framework/widgets/ButtonStateToggleVisual.h"

namespace Corvane::UI::SuperButtonVisuals {

void ButtonStateToggleVisual::OnSelectionStateChanged(SuperButtonSelectionState state, int, bool) {
    for (const ToggleStateSet& set : m_toggleStateSet) {
        Engine::GameObject* target = set.Target.get();
        if (!target) continue;
        target->SetActive(Any(state & set.State) && !Any(state & set.ExplicitOff));
    }
}

}  // namespace Corvane::UI::SuperButtonVisuals
