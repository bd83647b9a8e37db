/*
 * Ties a control's selected look and sound to the event system's selection: SelectThis asks for
 * the selection, and OnSelect and OnDeselect then switch the look. SetUp hides the look first, so
 * it starts off whatever the authored state.
 */
#include "ui/screens/generic/SelectableControl.h"

#include "engine/ui/EventSystem.h"
#include "shell/audio/AudioController.h"

namespace Vitrel::UI {

void SelectableControl::SetUp() {
    SelectionGroupHandler::SetUp();
    if (m_selectedState) m_selectedState->SetActive(false);
}

void SelectableControl::SetAudioController(Audio::IAudioController* controller) {
    // Any controller of another type, or null, is stored as null, which makes Play silent.
    m_audioController = dynamic_cast<Audio::AudioController*>(controller) ? controller : nullptr;
}

void SelectableControl::Play(Audio::AudioEventId id) {
    if (m_audioController) m_audioController->PlayEvent(id, false, 1.0f);
}

void SelectableControl::SelectThis() {
    if (Engine::EventSystem* es = Engine::EventSystem::current()) es->SetSelectedGameObject(gameObject(), nullptr);
}

void SelectableControl::SetSelectionActive(bool active) {
    SelectionGroupHandler::SetSelectionActive(active);
    if (active) SelectThis();
}

void SelectableControl::OnSelect(Engine::BaseEventData&) {
    Play(m_selectionAudio);
    if (m_selectedState) m_selectedState->SetActive(true);
}

void SelectableControl::OnDeselect(Engine::BaseEventData&) {
    if (m_selectedState) m_selectedState->SetActive(false);
}

}  // namespace Vitrel::UI
