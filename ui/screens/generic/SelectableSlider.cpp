#include "ui/screens/generic/SelectableSlider.h"

#include "engine/ui/EventSystem.h"
#include "shell/audio/AudioController.h"

namespace Vitrel::UI {

SelectableSlider::SelectableSlider(const SelectableSlider& other)
    : Cloneable(other),
      m_slider(other.m_slider),
      m_selectedState(other.m_selectedState),
      m_selectionAudio(other.m_selectionAudio),
      m_slideAudio(other.m_slideAudio) {}

void SelectableSlider::SetUp() {
    SelectionGroupHandler::SetUp();
    if (m_selectedState) m_selectedState->SetActive(false);
    if (m_slider) m_slider->onValueChanged().Add({this, &SelectableSlider::RaiseValueChanged});
}

void SelectableSlider::OnDestroy() {
    if (m_slider) m_slider->onValueChanged().Remove({this, &SelectableSlider::RaiseValueChanged});
}

void SelectableSlider::SetAudioController(Audio::IAudioController* controller) {
    m_audioController = dynamic_cast<Audio::AudioController*>(controller) ? controller : nullptr;
}

void SelectableSlider::Play(Audio::AudioEventId id) {
    if (m_audioController) m_audioController->PlayEvent(id, false, 1.0f);
}

void SelectableSlider::Reset(float minValue, float maxValue, float startValue) {
    if (!m_slider) return;
    m_slider->SetMinValue(minValue);
    m_slider->SetMaxValue(maxValue);
    m_slider->SetValueWithoutNotify(startValue);
}

bool SelectableSlider::Slide(float delta) {
    if (m_selectedState && m_selectedState->activeSelf()) {
        if (m_slider) m_slider->SetValue(m_slider->value() + delta);
        Play(m_slideAudio);
    } else {
        SelectThis();
    }
    return true;
}

void SelectableSlider::SelectThis() {
    if (Engine::EventSystem* es = Engine::EventSystem::current()) es->SetSelectedGameObject(gameObject(), nullptr);
}

void SelectableSlider::SetSelectionActive(bool active) {
    SelectionGroupHandler::SetSelectionActive(active);
    if (active) SelectThis();
}

void SelectableSlider::OnSelect(Engine::BaseEventData&) {
    Play(m_selectionAudio);
    if (m_selectedState) m_selectedState->SetActive(true);
}

void SelectableSlider::OnDeselect(Engine::BaseEventData&) {
    if (m_selectedState) m_selectedState->SetActive(false);
}

}  // namespace Vitrel::UI
