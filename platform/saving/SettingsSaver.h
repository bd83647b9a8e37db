#pragma once
// The player's device-side choices: loads the settings and controls
// documents once, hands them out as the live objects that audio, input,
// rumble and the options screens read and change, and writes each one
// when asked (on the player's confirm, or when the app loses focus in a
// menu). Changing a value saves nothing.
//
// It is the audio controller's volume source and bat steering's source of
// the saved speeds, and it keeps the touch layout's hide-sticks switch in
// step with the controls document.
#include <functional>
#include <memory>

#include "gameplay/data/SteeringSources.h"
#include "platform/saving/ControlsData.h"
#include "platform/saving/IDataKeeper.h"
#include "platform/saving/ISerializer.h"
#include "platform/saving/SettingsData.h"

namespace Vitrel::Saving {

class SettingsSaver final : public ISettingsSaver, public Gameplay::ISteeringSpeeds {
public:
    // Where the hidden-sticks setting goes: the touch layout lives above
    // this library, so the game plugs its switch in here before the first
    // saver is made. Unset, the setting reaches no layout.
    static void SetHideSticksSwitch(std::function<void(bool)> hideSticks);

    // Both must outlive the saver. Loads both documents (an unreadable one
    // is kept aside and loads as defaults), then follows the controls.
    SettingsSaver(IDataKeeper& dataKeeper, ISerializer& serializer);
    ~SettingsSaver() override;
    SettingsSaver(const SettingsSaver&) = delete;
    SettingsSaver& operator=(const SettingsSaver&) = delete;

    void Load();
    const std::shared_ptr<Saving::SettingsData>& SettingsData() const { return _settingsData; }
    const std::shared_ptr<Saving::ControlsData>& ControlsData() const { return _controlsData; }

    // The file is written at once.
    void SaveSettings() override;
    void SaveControls() override;
    // Only logs "Overwrite Settings": the documents and the file are left as they are.
    void Overwrite(IDataKeeper& dataKeeper, ISerializer& serializer);
    // Copies HideJoysticks to the touch layout's switch.
    void OnChange();

    // Audio::IVolumeSettings, over the settings document.
    bool SFXMute() const override { return _settingsData->SFXMute(); }
    void SetSFXMute(bool value) override { _settingsData->SetSFXMute(value); }
    float SFXVolume() const override { return _settingsData->SFXVolume(); }
    void SetSFXVolume(float value) override { _settingsData->SetSFXVolume(value); }
    bool MusicMute() const override { return _settingsData->MusicMute(); }
    void SetMusicMute(bool value) override { _settingsData->SetMusicMute(value); }
    float MusicVolume() const override { return _settingsData->MusicVolume(); }
    void SetMusicVolume(float value) override { _settingsData->SetMusicVolume(value); }

    // Gameplay::ISteeringSpeeds, over the controls document.
    float TouchSpeed() const override { return _controlsData->TouchSpeed(); }
    float ControllerSpeed() const override { return _controlsData->ControllerSpeed(); }

private:
    IDataKeeper* _dataKeeper;
    ISerializer* _serializer;
    std::shared_ptr<Saving::SettingsData> _settingsData;
    std::shared_ptr<Saving::ControlsData> _controlsData;
    Base::Event<>::Handler m_onChange;
};

}  // namespace Vitrel::Saving
