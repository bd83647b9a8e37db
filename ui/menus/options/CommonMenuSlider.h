#pragma once
// A volume row: a slider in whole steps 0..10 (one step is 0.1 of volume)
// and a mute button. While muted the slider cannot be used and is dimmed;
// submitting the row toggles the mute.
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/menus/options/ACommonMenuItem.h"
#include "ui/screens/data/UIVolumeItemData.h"

namespace Vitrel::UI {

class CommonMenuSlider : public Engine::Cloneable<CommonMenuSlider, ACommonMenuFramedItem> {
public:
    static constexpr int kSteps = 10;
    static constexpr float kMutedAlpha = 0.25f;

    Engine::Ref<Corvane::UI::SuperButton> m_muteButton;
    Engine::Ref<Engine::Slider> m_volumeSlider;
    Engine::Ref<Engine::GameObject> m_sliderThumbDisabled;
    Engine::Ref<Engine::CanvasGroup> m_sliderFill;
    Engine::Ref<Engine::CanvasGroup> m_fakeSliderFill;

    // The slider position of a volume: volume × 10, halves to even.
    static int StepOf(float volume);

    void Awake() override;
    void OnDestroy() override;
    void Populate(const std::shared_ptr<Data::UIItemData>& data, bool selected) override;
    void Refresh();
    // Toggles the mute, plays the press sound, runs the item's actions.
    bool Submit() override;
    // One step down or up; not handled when muted or already at the end.
    bool OnInputNavigationLeft() override;
    bool OnInputNavigationRight() override;
    // A user change of the slider.
    void OnSliderChanged(float value);

private:
    bool Nudge(int by);
    void OnMuteClicked() { Submit(); }

    std::shared_ptr<Data::UIVolumeItemData> m_data;
};

}  // namespace Vitrel::UI
