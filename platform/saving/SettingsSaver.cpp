#include "platform/saving/SettingsSaver.h"

#include "engine/runtime/Debug.h"
#include "gameplay/data/GameplayConfig.h"
#include "platform/saving/DataSaver.h"

namespace Vitrel::Saving {

namespace {
std::function<void(bool)>& HideSticksSwitch() {
    static std::function<void(bool)> hideSticks;
    return hideSticks;
}
}  // namespace

void SettingsSaver::SetHideSticksSwitch(std::function<void(bool)> hideSticks) {
    HideSticksSwitch() = std::move(hideSticks);
}

SettingsSaver::SettingsSaver(IDataKeeper& dataKeeper, ISerializer& serializer)
    : _dataKeeper(&dataKeeper), _serializer(&serializer), m_onChange([this] { OnChange(); }) {
    Load();
    OnChange();
}

SettingsSaver::~SettingsSaver() {
    _controlsData->Changed -= m_onChange;
    // Bat steering must not read the speeds of a saver that is gone.
    if (&Gameplay::GameplayConfig::SteeringSpeeds() == this) Gameplay::GameplayConfig::SetSteeringSpeeds(nullptr);
}

// A reload makes new documents: the switch follows the new controls.
void SettingsSaver::Load() {
    DataSaver::Load(_settingsData, DataType::Settings, *_dataKeeper, *_serializer);
    if (_controlsData) _controlsData->Changed -= m_onChange;
    DataSaver::Load(_controlsData, DataType::Controls, *_dataKeeper, *_serializer);
    _controlsData->Changed += m_onChange;
}

void SettingsSaver::SaveSettings() { DataSaver::Save(*_settingsData, DataType::Settings, *_dataKeeper, *_serializer); }

void SettingsSaver::SaveControls() { DataSaver::Save(*_controlsData, DataType::Controls, *_dataKeeper, *_serializer); }

void SettingsSaver::Overwrite(IDataKeeper&, ISerializer&) { Engine::Debug::Log("Overwrite Settings"); }

void SettingsSaver::OnChange() {
    if (const auto& hideSticks = HideSticksSwitch()) hideSticks(_controlsData->HideJoysticks());
}

}  // namespace Vitrel::Saving
