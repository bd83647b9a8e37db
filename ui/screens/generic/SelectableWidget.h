#pragma once
// The clickable leaf of a focus group: it names the action set its screen
// runs when it is pressed, takes the event system's selection when its focus
// is shown, and reports clicks to the nearest click handler above it.
#include <string>

#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "shell/audio/ButtonAudioComponent.h"
#include "ui/screens/generic/SelectableWidgetBase.h"

namespace Vitrel::UI {

class SelectableWidget : public Engine::Cloneable<SelectableWidget, SelectableWidgetBase>,
                         public Engine::ISelectHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerClickHandler {
public:
    std::string m_submitAction;
    Engine::Ref<Audio::ButtonAudioComponent> m_buttonAudio;

    std::string SubmitAction() const override;
    SelectableWidgetBase* SelectedWidgetLeaf() override { return this; }
    void SetSelectionActive(bool active) override;

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace Vitrel::UI
