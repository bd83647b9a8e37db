#pragma once
// Makes its object unselectable in effect: as soon as it is selected, the
// object's own deselect handlers run, so buttons on it never show or keep
// the selected state. Place it after the object's selectable, which hears
// the select first.
#include "engine/runtime/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Vitrel::UI {

class ButtonSelectionDisabler : public Engine::Cloneable<ButtonSelectionDisabler, Engine::Behaviour>,
                                public Engine::ISelectHandler {
public:
    void OnSelect(Engine::BaseEventData& eventData) override;
};

}  // namespace Vitrel::UI
