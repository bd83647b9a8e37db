#pragma once
// Shows and hides objects by the button's selection flags: an object is
// active exactly when the flags share a bit with its State and none with
// its ExplicitOff (a highlight frame, a pressed shade, a tick for toggles).
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButtonHandlers.h"

namespace Corvane::UI::SuperButtonVisuals {

class ButtonStateToggleVisual : public Engine::Cloneable<ButtonStateToggleVisual, SuperButtonVisualHandler> {
public:
    struct ToggleStateSet {
        SuperButtonSelectionState State = SuperButtonSelectionState::None;
        SuperButtonSelectionState ExplicitOff = SuperButtonSelectionState::None;
        Engine::Ref<Engine::GameObject> Target;
    };

    std::vector<ToggleStateSet> m_toggleStateSet;

    void OnSelectionStateChanged(SuperButtonSelectionState state, int buttonType, bool immediate) override;
};

}  // namespace Corvane::UI::SuperButtonVisuals
