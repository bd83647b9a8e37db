#pragma once
// A left/right slider in a focus group: while it has the event system's
// selection, left and right move the value by a tenth; it always claims
// horizontal moves, so the group never leaves it sideways.
#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Slider.h"
#include "ui/screens/generic/SelectableControl.h"

namespace Vitrel::UI {

class SelectableSlider : public Engine::Cloneable<SelectableSlider, SelectableControl> {
public:
    Base::Event<float> SliderValueChanged;
    Engine::Ref<Engine::Slider> m_slider;
    Audio::AudioEventId m_slideAudio = Audio::AudioEventId::UIButtonPress;

    SelectableSlider() = default;
    SelectableSlider(const SelectableSlider& other)
        : Cloneable(other), m_slider(other.m_slider), m_slideAudio(other.m_slideAudio) {}

    float Value() const { return m_slider ? m_slider->value() : 0.0f; }
    SelectableWidgetBase* SelectedWidget() const override { return nullptr; }
    // The range and the value, without a change notification.
    void Reset(float minValue, float maxValue, float startValue);

    bool OnInputNavigationLeft() override { return Slide(-0.1f); }
    bool OnInputNavigationRight() override { return Slide(0.1f); }
    void OnDestroy() override;

protected:
    void SetUp() override;

private:
    bool Slide(float delta);
    void RaiseValueChanged(float value) { SliderValueChanged.Invoke(value); }
};

}  // namespace Vitrel::UI
