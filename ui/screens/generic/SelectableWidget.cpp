#include "ui/screens/generic/SelectableWidget.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Vitrel::UI {

namespace {
bool IsLeftOrNoData(const Engine::PointerEventData& e) {
    return e.isNoEventData() || e.button == Engine::PointerEventData::InputButton::Left;
}
}  // namespace

std::string SelectableWidget::SubmitAction() const {
    return !m_selectable || m_selectable->IsInteractable() ? m_submitAction : std::string();
}

void SelectableWidget::SetSelectionActive(bool active) {
    if (!active) return;
    // Without event data, so that the selection stays (see OnSelect).
    if (Engine::EventSystem* es = Engine::EventSystem::current()) es->SetSelectedGameObject(gameObject(), nullptr);
    if (m_buttonAudio) m_buttonAudio->PlaySelectionAudio();
}

void SelectableWidget::OnSelect(Engine::BaseEventData& eventData) {
    // The engine control's own selected look must not stick: the focus is
    // drawn by the screen, so a selection with data is undone on this object
    // at once.
    if (eventData.isNoEventData()) return;
    Engine::ExecuteEvents::Execute<Engine::IDeselectHandler>(gameObject(), Engine::ExecuteEvents::deselectHandler);
}

void SelectableWidget::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!IsLeftOrNoData(eventData)) return;
    Engine::EventSystem* es = Engine::EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject() && !es->alreadySelecting())
        es->SetSelectedGameObject(nullptr);
}

void SelectableWidget::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!IsLeftOrNoData(eventData)) return;
    for (Engine::GameObject* go = gameObject(); go; go = go->parentObject()) {
        if (auto* handler = go->GetComponent<IWidgetClickHandler>()) {
            handler->OnWidgetClicked(*this);
            break;
        }
    }
    if (m_buttonAudio) m_buttonAudio->PlayPressAudio();
}

}  // namespace Vitrel::UI
