/*
 * Ties a volume item to a slider and a mute button. A drag arrives through OnSliderChanged and a
 * directional press through Nudge; both write the volume, play the slide sound and submit the
 * item. The mute button and a submit of the row share Submit. Refresh draws the state back from
 * the item and sets the slider without notification, so drawing never counts as a user change.
 */
#include "ui/menus/options/CommonMenuSlider.h"

#include <algorithm>
#include <cmath>

#include "ui/framework/widgets/SuperButtonContent.h"

namespace Vitrel::UI {

// For example 0.25 gives 2.5 and so step 2, while 0.75 gives 7.5 and so step 8.
int CommonMenuSlider::StepOf(float volume) {
    // nearbyint follows the default rounding mode: halves go to even.
    return static_cast<int>(std::nearbyint(volume * static_cast<float>(kSteps)));
}

void CommonMenuSlider::Awake() {
    ACommonMenuFramedItem::Awake();
    if (Corvane::UI::SuperButton* mute = m_muteButton.get()) mute->onClick().Add({this, &CommonMenuSlider::OnMuteClicked});
    if (Engine::Slider* slider = m_volumeSlider.get())
        slider->onValueChanged().Add({this, &CommonMenuSlider::OnSliderChanged});
}

void CommonMenuSlider::OnDestroy() {
    if (Corvane::UI::SuperButton* mute = m_muteButton.get())
        mute->onClick().Remove({this, &CommonMenuSlider::OnMuteClicked});
    if (Engine::Slider* slider = m_volumeSlider.get())
        slider->onValueChanged().Remove({this, &CommonMenuSlider::OnSliderChanged});
    ACommonMenuFramedItem::OnDestroy();
}

void CommonMenuSlider::Populate(const std::shared_ptr<Data::UIItemData>& data, bool selected) {
    auto volume = std::dynamic_pointer_cast<Data::UIVolumeItemData>(data);
    // Repopulating with the same item, as a focus redraw does, only updates the selection. Data of
    // another type becomes null, and Submit then returns false.
    if (volume != m_data) {
        m_data = std::move(volume);
        Refresh();
        if (Corvane::UI::SuperButton* mute = m_muteButton.get()) mute->ForceVisualUpdate();
    }
    ApplySelection(selected);
}

void CommonMenuSlider::Refresh() {
    if (!m_data) return;
    const bool muted = m_data->Mute();
    if (Engine::Slider* slider = m_volumeSlider.get()) {
        slider->SetValueWithoutNotify(static_cast<float>(StepOf(m_data->Volume())));
        slider->SetInteractable(!muted);
    }
    if (Engine::GameObject* thumb = m_sliderThumbDisabled.get()) thumb->SetActive(muted);
    for (Engine::CanvasGroup* fill : {m_sliderFill.get(), m_fakeSliderFill.get()})
        if (fill) fill->SetAlpha(muted ? kMutedAlpha : 1.0f);
    if (Corvane::UI::SuperButton* mute = m_muteButton.get())
        mute->SetContent(std::make_shared<Corvane::UI::SuperButtonImage>(muted ? m_data->MuteSprite()
                                                                               : m_data->UnmuteSprite()));
}

bool CommonMenuSlider::Submit() {
    if (!m_data) return false;
    // The flag flips before the item is submitted, so its actions see the new state.
    m_data->SetMute(!m_data->Mute());
    m_data->PlayPressAudio();
    m_data->Submit();
    Refresh();
    return true;
}

bool CommonMenuSlider::OnInputNavigationLeft() { return Nudge(-1); }
bool CommonMenuSlider::OnInputNavigationRight() { return Nudge(1); }

bool CommonMenuSlider::Nudge(int by) {
    // On a row not yet shown as selected, the first press only selects it and leaves the volume
    // alone.
    if (!SelectedStateShown()) {
        SelectOwnObject();
        return true;
    }
    Engine::Slider* slider = m_volumeSlider.get();
    if (!m_data || !slider || m_data->Mute()) return false;
    const int current = static_cast<int>(std::lround(slider->value()));
    const int next = std::clamp(current + by, 0, kSteps);
    // At step 10 a press to the right clamps 11 back to 10 and is reported as not handled, without
    // sound or submit.
    if (next == current) return false;
    m_data->SetVolume(static_cast<float>(next) / kSteps);
    m_data->PlaySlideAudio();
    m_data->Submit();
    // Set quietly: a notification would enter OnSliderChanged and submit the same change a second
    // time.
    slider->SetValueWithoutNotify(static_cast<float>(next));
    return true;
}

void CommonMenuSlider::OnSliderChanged(float value) {
    if (!m_data) return;
    // The slider counts in steps, so position 3 is stored as volume 0.3.
    m_data->SetVolume(value / kSteps);
    m_data->PlaySlideAudio();
    m_data->Submit();
    Refresh();
}

}  // namespace Vitrel::UI
