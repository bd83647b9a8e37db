#pragma once
// A left/right slider in a focus group: while it has the event system's
// selection, left and right move the value by a tenth; it always claims
// horizontal moves, so the group never leaves it sideways.
#include "base/Event.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Slider.h"
#include "shell/audio/AudioEventId.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel::UI {

class SelectableSlider : public Engine::Cloneable<SelectableSlider, SelectionGroupHandler>,
                         public Engine::ISelectHandler,
                         public Engine::IDeselectHandler {
public:
    Base::Event<float> SliderValueChanged;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::GameObject> m_selectedState;
    Audio::AudioEventId m_selectionAudio = Audio::AudioEventId::UIButtonMove;
    Audio::AudioEventId m_slideAudio = Audio::AudioEventId::UIButtonPress;

    SelectableSlider() = default;
    SelectableSlider(const SelectableSlider& other);

    float Value() const { return m_slider ? m_slider->value() : 0.0f; }
    SelectableWidgetBase* SelectedWidget() const override { return nullptr; }
    void SetAudioController(Audio::IAudioController* controller);
    // The range and the value, without a change notification.
    void Reset(float minValue, float maxValue, float startValue);

    bool OnInputNavigationLeft() override { return Slide(-0.1f); }
    bool OnInputNavigationRight() override { return Slide(0.1f); }
    void SetSelectionActive(bool active) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnDestroy() override;

protected:
    void SetUp() override;

private:
    bool Slide(float delta);
    void SelectThis();
    void RaiseValueChanged(float value) { SliderValueChanged.Invoke(value); }
    void Play(Audio::AudioEventId id);

    Audio::IAudioController* m_audioController = nullptr;
};

}  // namespace Vitrel::UI
