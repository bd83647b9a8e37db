/*
 * Carries out the settings actions that act on a service instead of a row: two pass a save request
 * to the settings saver, one switches the input mode. Each checks the platform gate first, then
 * resolves its service by a Require helper, and keeps no state between runs. The volume actions
 * have their Do in the header, so only their content registration is here.
 */
#include "ui/screens/actions/SettingsSaveActions.h"

#include "engine/content/ContentType.h"
#include "platform/saving/SettingsSaver.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/SettingsServices.h"

namespace Vitrel::UI::Actions {

bool SaveSettingsAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    // True below means the save was requested; nothing about its outcome is passed on.
    RequireSettings(*this, "SaveSettingsAction").SaveSettings();
    return true;
}

bool SaveControlsAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    // Independent of SaveSettings: a list that changes both documents needs both actions.
    RequireSettings(*this, "SaveControlsAction").SaveControls();
    return true;
}

// The direction is fixed by the authored flag, not by the current mode, so running the same
// instance twice does not flip back. Locking and releasing take two instances, one with
// disableInputs true and one with false.
bool ToggleInputModeAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "ToggleInputModeAction";
    IInputManager& input = RequireMember(RequireContext(*this, kName).InputManager(), kName, "input manager");
    if (disableInputs) input.SetMode(InputMode::Disabled);
    else input.SetPreviousMode();
    return true;
}

void SaveSettingsAction::RegisterContentType() {
    Engine::ContentType<SaveSettingsAction>("Vitrel.UI.Actions.SaveSettingsAction").Base<AbstractUIAction>();
}

void SaveControlsAction::RegisterContentType() {
    Engine::ContentType<SaveControlsAction>("Vitrel.UI.Actions.SaveControlsAction").Base<AbstractUIAction>();
}

void ToggleInputModeAction::RegisterContentType() {
    Engine::ContentType<ToggleInputModeAction>("Vitrel.UI.Actions.ToggleInputModeAction")
        .Base<AbstractUIAction>()
        .Field("disableInputs", &ToggleInputModeAction::disableInputs);
}

// _volume is registered and readable through Volume(), though Do does not apply it.
void ChangeVolumeAction::RegisterContentType() {
    Engine::ContentType<ChangeVolumeAction>("Vitrel.UI.Actions.ChangeVolumeAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &ChangeVolumeAction::_audioProvider)
        .Field("_audioType", &ChangeVolumeAction::_audioType)
        .Field("_volume", &ChangeVolumeAction::_volume);
}

void InitializeVolumeAction::RegisterContentType() {
    Engine::ContentType<InitializeVolumeAction>("Vitrel.UI.Actions.InitializeVolumeAction")
        .Base<AbstractUIAction>()
        .Field("_audioProvider", &InitializeVolumeAction::_audioProvider)
        .Field("_audioType", &InitializeVolumeAction::_audioType);
}

}  // namespace Vitrel::UI::Actions
