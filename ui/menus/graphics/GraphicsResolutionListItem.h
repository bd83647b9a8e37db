#pragma once
// One screen resolution of the desktop graphics settings. Not available on
// this platform: every event it takes reports that it is not implemented.
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "shell/audio/ButtonAudioComponent.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/framework/widgets/SuperToggle.h"

namespace Vitrel::UI {

class GraphicsResolutionListItem final
    : public Engine::Cloneable<GraphicsResolutionListItem, Corvane::UI::ScrollGridObject>,
      public Engine::ISelectHandler,
      public Engine::IDeselectHandler,
      public Engine::IPointerDownHandler {
public:
    Engine::Ref<Corvane::UI::SuperToggle> m_toggle;
    Engine::Ref<Audio::ButtonAudioComponent> m_buttonAudio;

    GraphicsResolutionListItem() = default;
    GraphicsResolutionListItem(const GraphicsResolutionListItem& other)
        : Cloneable(other), m_toggle(other.m_toggle), m_buttonAudio(other.m_buttonAudio) {}

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
};

}  // namespace Vitrel::UI
