/*
 * Edits the controls document through a speed slider, a joystick toggle and a vibration option.
 * OnIniting fetches the document and subscribes to the slider and to input type changes; Refresh
 * then draws every control from the document. User changes are written to it straight away, and
 * the label or the whole screen is redrawn. Focus handling is separate: it is subscribed in
 * Activate, dropped in Deactivate, and uses the saver taken in OnSetContext.
 */
#include "ui/menus/options/ControlsScreen.h"

#include "base/Format.h"
#include "base/Unicode.h"
#include "core/ConfigManager.h"
#include "core/Log.h"
#include "input/AppFocusListener.h"
#include "input/InputManager.h"
#include "platform/saving/SettingsSaver.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI {

// Documents, saver and both subscription flags are left out. The copy has no handlers registered,
// and a copied flag would make its Activate skip the focus subscription.
ControlsScreen::ControlsScreen(const ControlsScreen& other)
    : Cloneable(other),
      m_slider(other.m_slider),
      m_sliderText(other.m_sliderText),
      m_hideJoysticksToggle(other.m_hideJoysticksToggle),
      m_hideJoysticksMode(other.m_hideJoysticksMode),
      m_showJoysticksMode(other.m_showJoysticksMode),
      m_vibrationOption(other.m_vibrationOption) {}

ActiveInputType ControlsScreen::PlayerOneInput() {
    const auto& last = Input::InputManager::LastActiveInputType;
    auto it = last.find(0);
    // Before player one has used any input there is no entry, and the answer is None.
    return it == last.end() ? ActiveInputType::None : it->second;
}

void ControlsScreen::OnIniting(std::shared_ptr<Data::Content::GenericContentData> data) {
    AGenericScreen::OnIniting(data);
    const Actions::UIActionsContext* actions = m_contentData ? m_contentData->UIContext().get() : nullptr;
    // Without content data both pointers stay null. Past the check below a saver implies a
    // context, which is why actions is used there without another test.
    auto* saver = actions ? dynamic_cast<Saving::SettingsSaver*>(actions->SettingsSaver()) : nullptr;
    if (!saver) {
        // Nothing to edit: the screen shows, its controls do nothing.
        Corvane::Core::Log::Error(LogID::UI(), "ControlsScreen: the actions context has no settings saver");
        return;
    }
    m_controlsData = saver->ControlsData();
    // If no configuration is found, ResetSpeedSlider returns early and the speed slider keeps its
    // state; the other controls still work.
    if (auto config = Corvane::Core::ConfigManager::Instance()) m_gameplayConfig = config->GetConfig<Gameplay::GameplayConfig>();
    Audio::IAudioController* audio = actions->AudioController();
    if (SelectableSlider* slider = m_slider.get()) {
        slider->SetAudioController(audio);
        slider->SliderValueChanged.Add({this, &ControlsScreen::OnSliderValueChanged});
    }
    if (SelectableOption* vibration = m_vibrationOption.get()) vibration->SetAudioController(audio);
    // This event is static and not tied to the screen's lifetime, so the handler has to be removed
    // before the screen goes. The flag set next tells UnsubscribeInit that there is something to
    // remove.
    Input::InputManager::OnActiveInputTypeChanged.Add({this, &ControlsScreen::ResetSpeedSlider});
    m_initSubscribed = true;
    Refresh();
}

void ControlsScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    AGenericScreen::OnSetContext(context);
    // A null context, or one without services, leaves the saver taken earlier in place.
    if (!context) return;
    if (std::shared_ptr<Vitrel::Services> services = context->Services()) m_settingsSaver = services->SettingsSaver;
}

void ControlsScreen::Refresh() {
    if (!m_controlsData) return;
    ResetSpeedSlider(PlayerOneInput());
    const bool hidden = m_controlsData->HideJoysticks();
    // Set without notification, because this shows the stored flag and is no user change.
    if (Corvane::UI::SuperToggle* toggle = m_hideJoysticksToggle.get()) toggle->SetIsOnWithoutNotify(hidden);
    if (Engine::GameObject* mode = m_hideJoysticksMode.get()) mode->SetActive(hidden);
    if (Engine::GameObject* mode = m_showJoysticksMode.get()) mode->SetActive(!hidden);
    if (SelectableOption* vibration = m_vibrationOption.get()) vibration->Reset(m_controlsData->ControllerVibration());
}

void ControlsScreen::ResetSpeedSlider(ActiveInputType inputType) {
    SelectableSlider* slider = m_slider.get();
    if (!slider || !m_controlsData || !m_gameplayConfig) return;
    // Range and value must come from the same input kind, since controller and touch speeds are
    // stored apart. Runs again whenever the active input type changes, so the slider switches to
    // the other speed.
    const bool controller = Gameplay::GameplayConfig::UsesControllerSettings(inputType);
    slider->Reset(m_gameplayConfig->MinSpeedScale(inputType), m_gameplayConfig->MaxSpeedScale(inputType),
                  controller ? m_controlsData->ControllerSpeed() : m_controlsData->TouchSpeed());
    // Reads the value back from the slider, so the label shows what it holds after the reset.
    ShowSpeed(slider->Value());
}

void ControlsScreen::OnSliderValueChanged(float value) {
    if (!m_controlsData) return;
    // The input kind is looked up at the moment of the change and decides which of the two speeds
    // is written; the other one stays as it was.
    if (Gameplay::GameplayConfig::UsesControllerSettings(PlayerOneInput())) m_controlsData->SetControllerSpeed(value);
    else m_controlsData->SetTouchSpeed(value);
    ShowSpeed(m_slider ? m_slider->Value() : value);
}

void ControlsScreen::ShowSpeed(float value) {
    if (Corvane::UI::SmartText* text = m_sliderText.get()) text->SetTextUtf8(Base::Format("{0:0.0}", value));
}

void ControlsScreen::DoAction(const std::string& name) {
    if (!m_controlsData) return;
    if (name == kHide) {
        // Flips the stored flag instead of reading the toggle; Refresh then brings the toggle and
        // the two mode objects in line with it.
        m_controlsData->SetHideJoysticks(!m_controlsData->HideJoysticks());
        Refresh();
    } else if (name == kDefault) {
        m_controlsData->ToDefault();
        Refresh();
    }
}

void ControlsScreen::Activate() {
    AGenericScreen::Activate();
    // The save on focus loss runs only while this screen is active, and it
    // writes the controls as well: they are what this screen changes.
    if (m_focusSubscribed || !Input::AppFocusListener::Exists()) return;
    Input::AppFocusListener::Instance()->OnFocusEvent.Add({this, &ControlsScreen::OnFocusEvent});
    m_focusSubscribed = true;
}

// Only the focus handler goes here. The slider and input type handlers stay until OnDestroy, so a
// deactivated screen still follows input changes.
void ControlsScreen::Deactivate(Mirel::UI::Data::DeactivateMode mode) {
    AGenericScreen::Deactivate(mode);
    UnsubscribeFocus();
}

void ControlsScreen::OnFocusEvent(bool hasFocus) {
    // Gaining the focus saves nothing.
    if (hasFocus || !m_settingsSaver) return;
    m_settingsSaver->SaveSettings();
    m_settingsSaver->SaveControls();
}

void ControlsScreen::UnsubscribeFocus() {
    if (!m_focusSubscribed) return;
    // Cleared even when the listener is already gone, so a later call does nothing and a new
    // Activate can subscribe again.
    m_focusSubscribed = false;
    if (Input::AppFocusListener::Exists())
        Input::AppFocusListener::Instance()->OnFocusEvent.Remove({this, &ControlsScreen::OnFocusEvent});
}

void ControlsScreen::UnsubscribeInit() {
    // OnIniting may have returned before subscribing; then there is nothing to undo.
    if (!m_initSubscribed) return;
    m_initSubscribed = false;
    Input::InputManager::OnActiveInputTypeChanged.Remove({this, &ControlsScreen::ResetSpeedSlider});
    if (SelectableSlider* slider = m_slider.get())
        slider->SliderValueChanged.Remove({this, &ControlsScreen::OnSliderValueChanged});
}

void ControlsScreen::OnDestroy() {
    // Covers a screen destroyed while still active. If Deactivate already ran, the flag makes this
    // call do nothing.
    UnsubscribeFocus();
    UnsubscribeInit();
    AGenericScreen::OnDestroy();
}

}  // namespace Vitrel::UI
