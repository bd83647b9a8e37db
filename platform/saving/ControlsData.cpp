/*
 * Supplies the defaults of the controls document and describes its fields to the saved-type
 * registry. ToDefault assigns the fields directly instead of through the setters, which would
 * raise Changed for each one; listeners therefore see the finished set.
 */
#include "platform/saving/ControlsData.h"

#include "core/ConfigManager.h"
#include "engine/runtime/Debug.h"
#include "gameplay/data/GameplayConfig.h"
#include "platform/saving/SavedType.h"

namespace Vitrel::Saving {

void ControlsData::ToDefault() {
    _controllerVibration = 1;
    _hideJoysticks = false;
    std::shared_ptr<Gameplay::GameplayConfig> config;
    // A missing manager and a missing configuration both leave config null and end in the warning
    // below.
    if (auto manager = Corvane::Core::ConfigManager::Instance()) config = manager->GetConfig<Gameplay::GameplayConfig>();
    if (config) {
        _touchSpeed = config->DefaultSpeedScale(ActiveInputType::Pointer);
        _controllerSpeed = config->DefaultSpeedScale(ActiveInputType::Controller);
    } else {
        Engine::Debug::LogWarning("ControlsData: no GameplayConfig is registered; the steering speeds keep their values");
    }
    Changed.Invoke();
}

void ControlsData::RegisterSavedType() {
    // The names are plain strings, so renaming a member does not rename its saved field.
    RegisterRecord<ControlsData>("Vitrel.Saving.ControlsData", GameModule,
                                 {Field<&ControlsData::_controllerVibration>("_controllerVibration"),
                                  Field<&ControlsData::_hideJoysticks>("_hideJoysticks"),
                                  Field<&ControlsData::_touchSpeed>("_touchSpeed"),
                                  Field<&ControlsData::_controllerSpeed>("_controllerSpeed")});
}

}  // namespace Vitrel::Saving
