#pragma once
// The controls screen: the steering speed of the input kind player one
// used last (controller and keyboard edit the controller speed, touch the
// touch speed, each in its configured range), whether the on-screen sticks
// are hidden, and the optional vibration option. Changes go into the
// controls document at once; writing it is left to the content's actions
// and to the focus-loss save while the screen is active.
#include <memory>
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameplayConfig.h"
#include "platform/saving/ControlsData.h"
#include "shell/startup/INativeInputController.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/widgets/SuperToggle.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/generic/AGenericScreen.h"
#include "ui/screens/generic/SelectableOption.h"
#include "ui/screens/generic/SelectableSlider.h"

namespace Vitrel::UI {

class ControlsScreen final
    : public Engine::Cloneable<ControlsScreen, AGenericScreen<Data::Content::GenericContentData>> {
public:
    static constexpr const char* kHide = "Hide";
    static constexpr const char* kDefault = "Default";

    Engine::Ref<SelectableSlider> m_slider;
    Engine::Ref<Corvane::UI::SmartText> m_sliderText;
    Engine::Ref<Corvane::UI::SuperToggle> m_hideJoysticksToggle;
    Engine::Ref<Engine::GameObject> m_hideJoysticksMode;
    Engine::Ref<Engine::GameObject> m_showJoysticksMode;
    Engine::Ref<SelectableOption> m_vibrationOption;

    ControlsScreen() = default;
    ControlsScreen(const ControlsScreen& other);

    void Refresh();
    void ResetSpeedSlider(ActiveInputType inputType);
    void OnSliderValueChanged(float value);
    void Activate() override;
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;
    void OnFocusEvent(bool hasFocus);
    void OnDestroy() override;

protected:
    void OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    void DoAction(const std::string& name) override;

private:
    static ActiveInputType PlayerOneInput();
    void ShowSpeed(float value);
    void UnsubscribeFocus();
    void UnsubscribeInit();

    std::shared_ptr<Saving::ControlsData> m_controlsData;
    std::shared_ptr<Gameplay::GameplayConfig> m_gameplayConfig;
    std::shared_ptr<ISettingsSaver> m_settingsSaver;
    bool m_focusSubscribed = false;
    bool m_initSubscribed = false;
};

}  // namespace Vitrel::UI
