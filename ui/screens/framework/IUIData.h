#pragma once
// The authored root of the screens: what opens first and which screen
// template serves each id. It is the same object the start-up sequence
// loads and hands to the manager and the actions context.
#include "shell/startup/ServiceContracts.h"
#include "ui/screens/framework/UIId.h"

namespace Mirel::UI {
class UIControllerBase;
}

namespace Mirel::UI::Data {

class IUIData : public ::Vitrel::IUIData {
public:
    // Runs the authored start of the UI (the first screen opens).
    virtual void Start() = 0;
    // The controller on the root of the screen template for `id`; null when
    // no template serves it.
    virtual UIControllerBase* GetPrefab(UIId id) = 0;
};

}  // namespace Mirel::UI::Data
