#include "ui/menus/widgets/ButtonSelectionDisabler.h"

#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"

namespace Vitrel::UI {

void ButtonSelectionDisabler::OnSelect(Engine::BaseEventData&) {
    // The deselect is our own, not the event system's: it carries no event
    // system, so handlers cannot mistake it for a change of selection there.
    Engine::BaseEventData none(nullptr);
    Engine::ExecuteEvents::Execute<Engine::IDeselectHandler>(gameObject(), none,
                                                             Engine::ExecuteEvents::deselectHandler);
}

}  // namespace Vitrel::UI
