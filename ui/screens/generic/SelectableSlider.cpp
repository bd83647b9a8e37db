/*
 * Listens to the slider and turns directional steps into value changes. Reset sets the range
 * before the start value, which it applies without notifying listeners.
 */
#include "ui/screens/generic/SelectableSlider.h"

namespace Vitrel::UI {

void SelectableSlider::SetUp() {
    SelectableControl::SetUp();
    if (m_slider) m_slider->onValueChanged().Add({this, &SelectableSlider::RaiseValueChanged});
}

void SelectableSlider::OnDestroy() {
    if (m_slider) m_slider->onValueChanged().Remove({this, &SelectableSlider::RaiseValueChanged});
}

void SelectableSlider::Reset(float minValue, float maxValue, float startValue) {
    if (!m_slider) return;
    m_slider->SetMinValue(minValue);
    m_slider->SetMaxValue(maxValue);
    m_slider->SetValueWithoutNotify(startValue);
}

bool SelectableSlider::Slide(float delta) {
    // The first move on an unselected slider only selects it and leaves the value alone; later
    // ones add delta.
    if (SelectedStateShown()) {
        if (m_slider) m_slider->SetValue(m_slider->value() + delta);
        Play(m_slideAudio);
    } else {
        SelectThis();
    }
    return true;
}

}  // namespace Vitrel::UI
