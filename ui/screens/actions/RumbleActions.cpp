/*
 * Keeps the controller vibration setting, the rumble controller and the option row in step. The
 * initialiser shows the saved strength and then follows the row's changes, the set action applies
 * one authored strength, and the third action hands the saved strength to the controller. A
 * changed strength goes through ApplyStrength, which stores it and plays a sample.
 */
#include "ui/screens/actions/RumbleActions.h"

#include "engine/content/ContentType.h"
#include "platform/saving/SettingsSaver.h"
#include "shell/startup/IRumbleController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/SettingsServices.h"
#include "ui/screens/data/UISelectItemData.h"

namespace Vitrel::UI::Actions {

namespace {

// Stores the strength in the controls settings, then passes it to the live controller. The order
// matters for the sample: the strength is set before the pattern starts, so the player feels the
// new value.
void ApplyStrength(Saving::ControlsData& controls, IRumbleController& rumble, int strength) {
    controls.SetControllerVibration(strength);
    rumble.SetRumbleStrength(strength);
    // Stopping first makes the sample begin afresh when the player steps quickly through the
    // options.
    rumble.StopRumble(-1, RumblePattern::Settings);
    rumble.StartRumble(-1, RumblePattern::Settings);
}

IRumbleController& RequireRumble(const AbstractUIAction& action, const char* actionName) {
    return RequireMember(RequireContext(action, actionName).RumbleController(), actionName, "rumble controller");
}

}  // namespace

bool InitializeRumbleAction::Do(const std::shared_ptr<Data::IUIItemData>& data) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "InitializeRumbleAction";
    const std::shared_ptr<Data::UISelectItemData> item = SelectItemOf(data);
    if (!item) return false;
    Saving::SettingsSaver& settings = RequireSettings(*this, kName);
    // The result is not used; the call makes a missing controller show up now, since the handler
    // below would pass over it silently.
    RequireRumble(*this, kName);
    // Set before the handler is added, so showing the saved value neither stores it again nor sets
    // off a sample. The strength doubles as the row index: a saved 2 selects the third option.
    item->SetCurrentIndex(settings.ControlsData()->ControllerVibration());
    // The handler looks the services up again when the row changes: the
    // context may be rewired (a new run) while the row lives on.
    std::weak_ptr<UIActionsContext> context = Context();
    // Captures only a weak reference to the context and not this action, so the row may outlive
    // both.
    item->IndexChanged.Add([context](int index) {
        const std::shared_ptr<UIActionsContext> live = context.lock();
        if (!live) return;
        auto* settingsSaver = dynamic_cast<Saving::SettingsSaver*>(live->SettingsSaver());
        IRumbleController* rumble = live->RumbleController();
        // A change made while either service is missing is dropped, neither stored nor felt.
        if (settingsSaver && rumble) ApplyStrength(*settingsSaver->ControlsData(), *rumble, index);
    });
    return true;
}

bool SetVibrationAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "SetVibrationAction";
    Saving::ControlsData& controls = *RequireSettings(*this, kName).ControlsData();
    const int strength = static_cast<int>(m_strength);
    // Choosing the strength already saved does nothing, so there is no sample and the rumble
    // controller is not even asked for.
    if (controls.ControllerVibration() != strength) ApplyStrength(controls, RequireRumble(*this, kName), strength);
    return true;
}

// Applies the saved strength silently: the setting is only read and no sample plays.
bool SetSavedRumbleSettingsAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "SetSavedRumbleSettingsAction";
    const int strength = RequireSettings(*this, kName).ControlsData()->ControllerVibration();
    RequireRumble(*this, kName).SetRumbleStrength(strength);
    return true;
}

void InitializeRumbleAction::RegisterContentType() {
    Engine::ContentType<InitializeRumbleAction>("Vitrel.UI.Actions.InitializeRumbleAction").Base<AbstractUIAction>();
}

void SetVibrationAction::RegisterContentType() {
    Engine::ContentType<SetVibrationAction>("Vitrel.UI.Actions.SetVibrationAction")
        .Base<AbstractUIAction>()
        .Field("m_strength", &SetVibrationAction::m_strength);
}

void SetSavedRumbleSettingsAction::RegisterContentType() {
    Engine::ContentType<SetSavedRumbleSettingsAction>("Vitrel.UI.Actions.SetSavedRumbleSettingsAction")
        .Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
