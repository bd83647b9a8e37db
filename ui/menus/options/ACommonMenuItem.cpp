/*
 * Ties a row's focus to the event system's selection. ApplySelection selects the row's object
 * without event data, and OnSelect takes that absence as the sign that the list asked for it; only
 * then does the frame show.
 */
#include "ui/menus/options/ACommonMenuItem.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Vitrel::UI {

void ACommonMenuItem::OnPointerDown(Engine::PointerEventData&) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (events && events->currentSelectedGameObject() == gameObject()) events->SetSelectedGameObject(nullptr, nullptr);
}

bool ACommonMenuItem::OnInputNavigationLeft() {
    SelectOwnObject();
    return false;
}

bool ACommonMenuItem::OnInputNavigationRight() {
    SelectOwnObject();
    return false;
}

void ACommonMenuItem::OnSelect(Engine::BaseEventData& eventData) {
    if (!eventData.isNoEventData()) {
        // Sends the row its own deselect event, which in a framed row hides the frame again.
        Engine::ExecuteEvents::Execute<Engine::IDeselectHandler>(gameObject(), eventData,
                                                                 &Engine::ExecuteEvents::deselectHandler);
        return;
    }
    ShowSelectedState(true);
}

void ACommonMenuItem::ApplySelection(bool selected) {
    // Only the step from unselected to selected touches the event system; populating a selected
    // row again, or deselecting it, just stores the flag.
    const bool gained = selected && !m_selected;
    m_selected = selected;
    if (gained) SelectOwnObject();
}

void ACommonMenuItem::SelectOwnObject() {
    if (Engine::EventSystem* events = Engine::EventSystem::current()) events->SetSelectedGameObject(gameObject(), nullptr);
}

void ACommonMenuFramedItem::Awake() {
    ACommonMenuItem::Awake();
    // Hides a frame that was left visible in the authored object.
    ShowSelectedState(false);
}

void ACommonMenuFramedItem::OnDeselect(Engine::BaseEventData&) { ShowSelectedState(false); }

bool ACommonMenuFramedItem::SelectedStateShown() const {
    const Engine::GameObject* frame = m_selectedState.get();
    return frame && frame->activeSelf();
}

void ACommonMenuFramedItem::ShowSelectedState(bool shown) {
    if (Engine::GameObject* frame = m_selectedState.get()) frame->SetActive(shown);
}

}  // namespace Vitrel::UI
