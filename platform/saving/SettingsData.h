#pragma once
// The settings document: sound-effect and music mute and volume, and the
// language number of the dormant locale layer (the live language choice is
// the localisation manager's). The audio controller reads the volumes
// through Audio::IVolumeSettings. Every set stores the value and then
// raises Changed, also when the value did not change; nothing is written
// until the settings saver saves.
#include <cstdint>

#include "platform/saving/ObservableDocument.h"
#include "shell/audio/IVolumeSettings.h"

namespace Vitrel::Saving {

class SettingsData final : public ObservableDocument, public Audio::IVolumeSettings {
public:
    bool SFXMute() const override { return _sfxMute; }
    void SetSFXMute(bool value) override { Store(_sfxMute, value); }
    float SFXVolume() const override { return _sfxVolume; }
    void SetSFXVolume(float value) override { Store(_sfxVolume, value); }
    bool MusicMute() const override { return _musicMute; }
    void SetMusicMute(bool value) override { Store(_musicMute, value); }
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float value) override { Store(_musicVolume, value); }
    int32_t Language() const { return _language; }
    void SetLanguage(int32_t value) { Store(_language, value); }

    // Unmuted, full volumes, language 0; Changed is not raised.
    void ToDefault() override;

    // "Vitrel.Saving.SettingsData" with its five saved fields.
    static void RegisterSavedType();

private:
    bool _sfxMute = false;
    float _sfxVolume = 1.0f;
    bool _musicMute = false;
    float _musicVolume = 1.0f;
    int32_t _language = 0;
};

}  // namespace Vitrel::Saving
